/*
 * Checks how the map shows itself: where it opens, how far it scrolls, and how it reads a stored
 * place. Each test stores a player, starts the program at the map and compares positions in the
 * view or on the screen. Stages are named from one but stored places count from zero, which is
 * where the offsets by one come from.
 */
#include <fmt/core.h>

#include "foundation/save/MapParts.h"
#include "screens/map/MapTest.h"
#include "screens/map/MapView.h"

namespace crumbtrail {
namespace {

using MapViewTest = MapTest;

TEST_F(MapViewTest, EveryPartHasItsStagesAndOpensOnTheTruck) {
    for (int part = 0; part < kMapPartCount; ++part) {
        // The thirteenth stage of the part, which is place 12 from zero; part 1 has 50 stages
        // before it, so there it is stage 63.
        const int stage = StagesBeforePart(part) + 13;
        EnterMapAt(stage);
        EXPECT_EQ(Map().StageCount[part], kMapPartSizes[part] + 1);
        EXPECT_EQ(Map().CurrentPart, part);
        EXPECT_EQ(Map().CurrentStage, 12);
        const Vec2 button = ScreenPosition(ButtonOf(stage).Object());
        EXPECT_LT(std::abs(button.y), 300);
        EXPECT_LT(glm::distance(ScreenPosition(*Map().Character), button + Vec2{13, 96}), 8);
        Wait(3);
        ExpectTextsFit();
        Picture(fmt::format("map_part_{}", part + 1));
    }
}

TEST_F(MapViewTest, ScrollsWithinItsEndsAndOffersTheWayBackToTheTruck) {
    EnterMapAt(1);
    const float start = Map().m_View->Y();
    Picture("map_start");
    // The map opens at its end here, so this drag must leave the view where it was.
    DragPointer({0, -200}, {0, 200});
    Wait(1);
    EXPECT_EQ(Map().m_View->Y(), start);
    EXPECT_FALSE(Shown("ToTruck"));

    // A drag that begins on a button scrolls and does not press it.
    const Vec2 button = ScreenPosition(ButtonOf(1).Object());
    DragPointer(button, button - Vec2{0, 120});
    EXPECT_GT(Map().m_View->Y(), start);
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);

    // More turning than the map is long, so the view has to stop at its other end.
    for (int turn = 0; turn < 400; ++turn) TurnWheel({0, 0}, 20);
    Wait(1);
    EXPECT_LT(std::abs(ScreenPosition(ButtonOf(kMapStageCount).Object()).y), 580);
    EXPECT_TRUE(Says("500"));
    EXPECT_FALSE(Says("1")) << "what is far from the camera is switched off";
    Picture("map_end");

    Tap("ToTruck");
    Wait(0.5f);
    EXPECT_EQ(Map().m_View->Y(), start);
    EXPECT_TRUE(Says("1"));
    EXPECT_FALSE(Shown("ToTruck"));
}

TEST_F(MapViewTest, TheMenuMakesRoomForTheBanner) {
    EnterMapAt(3);
    const float top = ScreenPosition(*Shown("Options")).y;
    m_Ads->ShowBannerAd();
    Step();
    EXPECT_NEAR(ScreenPosition(*Shown("Options")).y, top - m_Ads->BannerHeight(), 0.1f);
}

TEST_F(MapViewTest, AStoredPlacePastItsPartOrTheMapIsPutRight) {
    // The first part holds 50 stages, so place 50 is the first of part 1; 220 is 20 past the 200
    // stages before part 3. A place beyond the map becomes the last stage.
    const struct {
        int part, stage, expectedPart, expectedStage;
    } kCases[] = {{0, 50, 1, 0}, {0, 220, 3, 20}, {9, 0, 6, 99}, {6, 100, 6, 99}};
    for (const auto& stored : kCases) {
        SavePlayer([&](GameData& data) { data.SetMapPosition(stored.part, stored.stage); });
        EnterMap();
        EXPECT_EQ(Map().CurrentPart, stored.expectedPart);
        EXPECT_EQ(Map().CurrentStage, stored.expectedStage);
        Picture(fmt::format("map_place_{}", stored.stage));
    }
}

}  // namespace
}  // namespace crumbtrail
