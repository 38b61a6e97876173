/*
 * Loads the Game scene and checks the skin list that comes with it: its length, and that every
 * record has an icon, a valid texture, positive tiling and a price that is not negative.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/graphics/Texture.h"
#include "race/Var.h"
#include "skins/ControllerSkin.h"
#include "support/GameHarness.h"

namespace {

TEST(SkinRecordsTest, ElevenDistinctSkinsWithTheirPricesPicturesAndTiling) {
    GameHarness game;
    game.LoadGame();
    ASSERT_TRUE(ControllerSkin::instance);
    const auto& skins = ControllerSkin::instance->skinsData;
    ASSERT_EQ(static_cast<int>(skins.size()), Var::COUNT_SKINS);
    std::set<const Texture*> textures;
    for (size_t i = 0; i < skins.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(skins[i]);
        ASSERT_TRUE(skins[i]->Icon());
        ASSERT_TRUE(skins[i]->Texture());
        EXPECT_TRUE(skins[i]->Texture()->isValid());
        EXPECT_GT(skins[i]->TextureScale().x, 0.0f);
        EXPECT_GT(skins[i]->TextureScale().y, 0.0f);
        EXPECT_GE(skins[i]->Price(), 0);
        // Two skins sharing a texture would collapse into one entry and leave the set smaller than
        // the list.
        textures.insert(skins[i]->Texture().get());
    }
    EXPECT_EQ(textures.size(), skins.size()) << "every skin looks different";
    EXPECT_EQ(skins[0]->Price(), 0) << "the first skin is free";
}

}  // namespace
