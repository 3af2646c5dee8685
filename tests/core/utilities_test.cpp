/*
 * Checks small helpers on their own: range mapping, shuffling, the singleton base class and the
 * tiling of stretched sprites.
 */
#include "core/utilities/math_utils.h"
#include "core/utilities/mono_base.h"
#include "core/utilities/random_utils.h"
#include "core/utilities/texture_script.h"
#include "engine/graphics/sprite.h"
#include "support/engine_test.h"

#include <set>

namespace {

using Utilities = testing_support::EngineTest;

TEST_F(Utilities, OnlyOneOfTheTwoMapsClamps) {
    EXPECT_EQ(core::MyMathf::Remap(5, 0, 10, -1, 1), 0);
    EXPECT_EQ(core::MyMathf::Remap(20, 0, 10, -1, 1), 1);
    // Without clamping, 20 maps to 20 / 10 * 2 - 1 = 3, where the other map stops at 1.
    EXPECT_EQ(core::ExtensionMethods::Remap(20, 0, 10, -1, 1), 3);
    std::array numbers{1, 2, 3};
    EXPECT_THAT(core::MyMathf::moveArrayBackwards(numbers), testing::ElementsAre(2, 3, 3));
}

// Three items have six orders. With fair shuffles, the chance that 200 of them miss one is about 1
// in 10^15.
TEST_F(Utilities, ShufflingReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3};
        core::RandomUtils::ShuffleList(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Utilities, TheLatestSingletonWinsAndTakesItsRegisteredObjectsWithIt) {
    struct Boss : core::MonoSingleton<Boss> {};
    create().add<Boss>();
    auto& latest = create().add<Boss>();
    runFrames();
    EXPECT_EQ(Boss::Instance.get(), &latest);

    // The failed lookup is remembered too, so a sprite added afterwards is still not found.
    EXPECT_EQ(latest.cached<engine::Sprite>(), nullptr);
    latest.object().add<engine::Sprite>();
    EXPECT_EQ(latest.cached<engine::Sprite>(), nullptr);

    const engine::Handle taken(create()), spared(create());
    latest.RegisterForDestruction(*taken);
    latest.RegisterForDestruction(*spared);
    latest.UnregisterForDestruction(*spared);
    latest.object().destroy();
    runFrames();
    EXPECT_TRUE(!taken && spared);
}

TEST_F(Utilities, AStretchedSpriteBecomesUnstretchedTiles) {
    // The tile count is the height rounded with halves going to the even number: 4.5 gives 4 and
    // 5.5 gives 6. Tiles undo the parent's stretch and keep a world scale of 1.
    for (const auto& [height, tiles] : {std::pair(4.5f, 4u), std::pair(5.5f, 6u)}) {
        engine::Object& wall = create();
        wall.setLocalScale({1, height, 1});
        wall.add<engine::Sprite>();
        wall.add<core::textureScript>();
        runFrames();
        ASSERT_EQ(wall.childCount(), tiles);
        EXPECT_NEAR(wall.child(3).position().y, -3, 1e-4);
        EXPECT_NEAR(wall.child(3).worldScale().y, 1, 1e-4);
    }
}

} // namespace
