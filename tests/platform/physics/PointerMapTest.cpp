#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/physics/PointerMap.h"

namespace {

struct Counted {
    int value = 0;
};

// Keys are addresses in one array, so they sit as close together as real objects do.
std::array<int, 1000> keys{};

TEST(PointerMapTest, FindsWhatWasAddedAndNothingElse) {
    PointerMap<Counted> map;
    EXPECT_EQ(map.find(&keys[0]), nullptr);
    auto [first, made] = map.try_emplace(&keys[0]);
    EXPECT_TRUE(made);
    first->value = 7;
    auto [again, madeAgain] = map.try_emplace(&keys[0]);
    EXPECT_FALSE(madeAgain);
    EXPECT_EQ(again, first);
    EXPECT_EQ(map.find(&keys[0])->value, 7);
    EXPECT_EQ(map.find(&keys[1]), nullptr);
}

// The table grows many times over a thousand keys; values must stay where they were made.
TEST(PointerMapTest, ValuesKeepTheirPlaceAsTheTableGrowsAndShrinks) {
    PointerMap<Counted> map;
    std::vector<Counted*> made;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Counted* value = map.try_emplace(&keys[i]).first;
        value->value = static_cast<int>(i);
        made.push_back(value);
    }
    map.erase_if([](const Counted& c) { return c.value % 3 == 0; });
    EXPECT_EQ(map.size(), keys.size() - (keys.size() + 2) / 3);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        if (i % 3 == 0) {
            EXPECT_EQ(map.find(&keys[i]), nullptr);
        } else {
            EXPECT_EQ(map.find(&keys[i]), made[i]);
            EXPECT_EQ(made[i]->value, static_cast<int>(i));
        }
    }
    auto [back, madeBack] = map.try_emplace(&keys[0]);
    EXPECT_TRUE(madeBack);
    EXPECT_EQ(back->value, 0);
}

}  // namespace
