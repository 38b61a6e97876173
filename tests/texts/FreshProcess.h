#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/system/RecordingSystem.h"

// The text languages are chosen once per process, so a case that looks a text up runs in a fresh
// process of its own: the first lookup there is the one under test. The process succeeds when
// body returns true; what body prints to stderr shows up in the failure message.
inline void ExpectInFreshProcess(SystemLanguage language, const std::function<bool(RecordingSystem&)>& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Runtime runtime;
            RecordingSystem system(language);
            runtime.services().Set<SystemService>(&system);
            bool passed = body(system);
            std::fflush(stderr);
            std::_Exit(passed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

inline bool Report(const std::string& got, const std::string& expected) {
    if (got != expected) std::fprintf(stderr, "got \"%s\", expected \"%s\"\n", got.c_str(), expected.c_str());
    return got == expected;
}
