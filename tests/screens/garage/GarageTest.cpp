/*
 * Checks the garage as it is reached from the map: its buttons and pop-ups, the banner behind
 * them, and carrying a truck about. Each visit stores a place on the map, starts the program anew
 * and goes in through the map's button, so what the garage offers can depend on that place.
 * Pop-ups are closed with the back key, which leaves for the map when none is open.
 */
#include "screens/garage/CarPortManager.h"
#include "screens/garage/CarPortTruck.h"
#include "screens/garage/CursorManager.h"
#include "screens/map/MapTest.h"

namespace crumbtrail {
namespace {

class Garage : public MapTest {
protected:
    /// The third part of the map begins with the stage of index 100.
    void Visit(int part, int stageInPart) {
        // Both numbers count from zero: (2, 0) is the first stage of the third part.
        SavePlayer([=](GameData& data) { data.SetMapPosition(part, stageInPart); });
        EnterMap();
        Tap("Garage");
        Wait(0.5f);
        ASSERT_EQ(Game().GetGameState(), GAMESTATE::CarPort);
    }
};

TEST_F(Garage, ItsButtonsOpenTheirPopupsAndItLeadsBackToTheMap) {
    // Place 49 of part 1 is index 99, one stage short of the third part, where the truck shop is
    // on offer.
    Visit(1, 49);
    EXPECT_FALSE(Shown("TruckShop"));
    Picture("garage_early");
    Tap("ToMap");
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);

    Visit(2, 0);
    Picture("garage");
    const std::pair<const char*, int> kButtons[] = {{"Album", Popup::TruckAlbum},
                                                    {"Best", Popup::BestTruck},
                                                    {"Sale", Popup::GarageSale},
                                                    {"TruckShop", Popup::TruckPackages}};
    for (const auto& [button, popup] : kButtons) {
        // Each opens as the pause pop-up does, which counts a return from the background as a chance for an
        // advertisement.
        Game().OnResumechk = Game().m_add_displaychk = true;
        const int chances = Game().m_fulladdisplaycnt;
        Tap(button);
        ASSERT_TRUE(WaitForPopup(popup, 2)) << button;
        // Album, Best and Sale use up the resume flag and add one chance; the truck shop leaves
        // both as they were.
        EXPECT_EQ(Game().m_fulladdisplaycnt, chances + (popup == Popup::TruckPackages ? 0 : 1)) << button;
        EXPECT_EQ(Game().OnResumechk, popup == Popup::TruckPackages) << button;
        PressKey(Key::Back);
        ASSERT_TRUE(WaitForPopup(-1, 2)) << button;
        EXPECT_EQ(Game().GetGameState(), GAMESTATE::CarPort);
    }
    PressKey(Key::Back);
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
    Wait(1);
    Tap("Options");
    EXPECT_TRUE(WaitForPopup(Popup::Options, 2));
}

TEST_F(Garage, ItsPopupsKeepTheBannerAwayWhileTheyAreOpen) {
    Visit(2, 0);
    for (const int popup :
         {Popup::GarageSale, Popup::TruckAlbum, Popup::TruckReward, Popup::BestTruck, Popup::TruckTutorial}) {
        // Visit stores no ad-free purchase, so this really turns the banner on; each pop-up then
        // has to hide it and bring it back.
        m_Ads->ShowBannerAd();
        Popups().Popup_Push(popup);
        ASSERT_TRUE(WaitForPopup(popup, 2)) << popup;
        EXPECT_FALSE(m_Ads->bannerShown) << popup;
        PressKey(Key::Back);
        ASSERT_TRUE(WaitForPopup(-1, 2)) << popup;
        EXPECT_TRUE(m_Ads->bannerShown) << popup;
    }
}

TEST_F(Garage, ADraggedTruckIsPutDownOnFreeFloorOnlyAndEveryReleaseClicks) {
    Visit(0, 3);
    const auto& trucks = CarPortManager::Instance->m_MyFoodTruckList;
    CursorManager& cursor = *CursorManager::instance;
    Press(ScreenPosition(trucks[0]->Object()));
    // The state of a carried truck is set by hand here instead of being brought about by the
    // pointer.
    trucks[0]->m_isFoodTruckMove = true;
    CursorManager::Set("1");

    const Vec2 taken = ScreenPosition(trucks[1]->Object());
    MovePointer(taken);
    // Another truck stands here, so the release leaves the carried one in hand.
    Release(taken);
    EXPECT_EQ(cursor.m_truckindex, 1);
    EXPECT_TRUE(cursor.IsShown() && trucks[0]->m_isFoodTruckMove);

    Press(taken);
    MovePointer({-350, 600});
    Release({-350, 600});
    EXPECT_FALSE(cursor.IsShown() || trucks[0]->m_isFoodTruckMove);
    EXPECT_EQ(Vec2(trucks[0]->Object().LocalPosition()), Vec2(-252, 294));

    CursorManager::Set("1");
    // No truck is being moved now, so the press alone hides the cursor.
    Press({0, 300});
    EXPECT_FALSE(cursor.IsShown());
    Release({0, 300});

    // Hidden, the cursor still answers a release with a click, which is the album button's only sound.
    const int clicks = m_Audio->Count("button_click");
    Tap("Album");
    EXPECT_EQ(m_Audio->Count("button_click"), clicks + 1);
    EXPECT_FALSE(cursor.IsShown());
}

}  // namespace
}  // namespace crumbtrail
