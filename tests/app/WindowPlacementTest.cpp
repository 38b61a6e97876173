/*
 * Saves a window placement to a temporary folder and loads it back, then checks that a missing or
 * malformed file loads as no placement at all.
 */
#include "platform/app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

namespace {

TEST(WindowPlacementTest, WhatIsSavedComesBack) {
    TempDir dir;
    WindowPlacement placed{120, 80, 720, 1000, true};
    ASSERT_TRUE(placed.Save(dir / "window.json"));
    std::optional<WindowPlacement> read = WindowPlacement::Load(dir / "window.json");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->x, 120);
    EXPECT_EQ(read->y, 80);
    EXPECT_EQ(read->width, 720);
    EXPECT_EQ(read->height, 1000);
    EXPECT_TRUE(read->fullscreen);
    EXPECT_FALSE(std::filesystem::exists(dir / "window.json.new")) << "nothing half written is left";
}

TEST(WindowPlacementTest, NoFileOrADamagedOneOpensTheWindowAsAtFirst) {
    TempDir dir;
    EXPECT_FALSE(WindowPlacement::Load(dir / "missing.json").has_value());
    // After the texts that are no JSON object come missing fields, a width given as a string, a
    // width of 20, a number for fullscreen and an x far out of range. One bad field is enough to
    // reject the whole file.
    for (const char* text : {"", "not json", "[1, 2]", R"({"x": 1, "y": 2, "width": 540})",
                             R"({"x": 1, "y": 2, "width": "540", "height": 960, "fullscreen": false})",
                             R"({"x": 1, "y": 2, "width": 20, "height": 960, "fullscreen": false})",
                             R"({"x": 1, "y": 2, "width": 540, "height": 960, "fullscreen": 1})",
                             R"({"x": 99999999, "y": 2, "width": 540, "height": 960, "fullscreen": false})"}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(dir / "window.json") << text;
        EXPECT_FALSE(WindowPlacement::Load(dir / "window.json").has_value());
    }
}

}  // namespace
