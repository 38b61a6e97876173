/*
 * Checks that malformed ad identifiers are reported and well-formed ones are not. Both checkers
 * answer with a message, where an empty string means no problem, and the tests look for the part
 * of the message that names the culprit.
 */
#include "platform/adnet/AdIdentifiers.h"

#include <gtest/gtest.h>

namespace {

// Both share the 16 digits before the separator, which is the publisher. A tilde marks an app and
// a slash a unit, each followed by ten digits.
constexpr const char* kApp = "neta-app-4812016503997325~7713042691";
constexpr const char* kUnit = "neta-app-4812016503997325/0500218364";

TEST(AdIdentifiersTest, NetworkAFormsAndTheirPublisher) {
    struct Case {
        const char* what;
        const char* app;
        const char* banner;
        const char* problem;  // a part of the message; empty when well formed
    };
    const Case cases[] = {
        {"well formed", kApp, kUnit, ""},
        {"no prefix", "4812016503997325~7713042691", kUnit, "application identifier"},
        {"another prefix", "netb-app-4812016503997325~7713042691", kUnit, "application identifier"},
        {"app joined by a slash", "neta-app-4812016503997325/7713042691", kUnit, "application identifier"},
        {"publisher one digit short", "neta-app-481201650399732~7713042691", kUnit, "application identifier"},
        {"app number one digit long", "neta-app-4812016503997325~77130426911", kUnit, "application identifier"},
        {"letter in the app number", "neta-app-4812016503997325~77130x2691", kUnit, "application identifier"},
        {"unit joined by a tilde", kApp, "neta-app-4812016503997325~0500218364", "banner unit"},
        {"unit of another publisher", kApp, "neta-app-4812016503997326/0500218364", "another publisher"},
        {"empty unit", kApp, "", "banner unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last two units stay well formed, so a reported problem can only come from the app or
        // the banner.
        std::string problem = AdIdentifiers::NetworkAProblem(c.app, c.banner, kUnit, kUnit);
        // The well-formed case needs its own branch: searching for an empty string succeeds in any
        // message, so the other check would always pass.
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
    EXPECT_NE(AdIdentifiers::NetworkAProblem(kApp, kUnit, kUnit, "x").find("rewarded video unit"), std::string::npos);
}

TEST(AdIdentifiersTest, NetworkBGameIdIsSevenDigits) {
    for (const char* good : {"7319042", "0000000"}) EXPECT_EQ(AdIdentifiers::NetworkBProblem(good), "") << good;
    // The last two would pass as numbers, but the identifier is judged as text: exactly seven
    // digits, with no space or sign.
    for (const char* bad : {"", "731904", "73190421", "73190x2", " 7319042", "-731904"}) {
        EXPECT_NE(AdIdentifiers::NetworkBProblem(bad), "") << bad;
    }
}

}  // namespace
