// What the server's answers do to the real screens. The exchange itself is tested in services/server.

#include <fmt/core.h>

#include "foundation/json/Json.h"
#include "foundation/tables/TableDataManager.h"
#include "screens/map/MapTest.h"
#include "screens/startup/Loading.h"
#include "services/server/Backup.h"
#include "services/server/NetWorkManager.h"

namespace crumbtrail {
namespace {

constexpr int kCouponAnswer = 3;
constexpr int kBackupAnswer = 4;
constexpr int kRestoreAnswer = 5;

class ServerAnswers : public MapTest {
protected:
    void SetUp() override { EnterMapAt(3); }

    // Hands the answer straight to the handler, so no request has to go out first.
    static void Answer(int id, const std::string& json) { NetWorkManager::instance->Ack_Result(id, json); }
};

TEST_F(ServerAnswers, ACouponIsRefusedInItsFieldOrPaidAsTheOptionsClose) {
    Tap("Options");
    ASSERT_TRUE(WaitForPopup(Popup::Options));
    Answer(kCouponAnswer, R"({"detail":2})");
    Step();
    EXPECT_TRUE(Says(LocalText(189)));

    // The gold is read after the refused coupon and before the paid one, so the difference is the
    // 300 alone.
    const int gold = Data().MyGold;
    Answer(kCouponAnswer, R"({"detail":0,"item":"300"})");
    ASSERT_TRUE(WaitForPopup(-1));
    Wait(5);
    EXPECT_EQ(Data().MyGold, gold + 300);
}

TEST_F(ServerAnswers, ABackupEndsTheWaitWithANotice) {
    // The waiting sign is put up by hand, so that finding it gone proves the answer removed it.
    Loading::Instance->SetShow(true, LoadingType::Circle);
    Answer(kBackupAnswer, R"({"success":false})");
    ASSERT_TRUE(WaitForPopup(Popup::Notice));
    EXPECT_FALSE(Loading::Instance->m_isShow);
    EXPECT_TRUE(Says(LocalText(193) + "1013"));
}

TEST_F(ServerAnswers, ARestoreMovesTheMapToTheRestoredPlayer) {
    const std::size_t buttons = Map().TotalStage.size();
    // The numbers agree with each other: 120 stages at two stars make 240 stars, and place 20 in
    // part 2, which begins at index 100, is index 120.
    const GameData saved{.BestStartData = std::string(120, '2'),
                         .MyGold = 4321,
                         .MyStar = 240,
                         .CurrentPart = 2,
                         .CurrentStage = 20,
                         .AdsFreeChk = true};
    // Entering the map stored an ad-free player, so the flag is cleared to let only the restore
    // set it.
    m_Ads->removed = false;
    // Doubled braces come out of the formatting as single ones.
    Answer(kRestoreAnswer, fmt::format(R"({{"success":true,"detail":"{}"}})", *PackBackup(ToJson(saved))));
    ASSERT_TRUE(WaitForPopup(Popup::Notice));
    EXPECT_TRUE(Says(LocalText(195)));
    EXPECT_TRUE(Says("240"));
    EXPECT_TRUE(m_Ads->removed);
    EXPECT_EQ(Map().TotalnowStage, 120);
    EXPECT_EQ(Map().TotalStage.size(), buttons);

    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(-1));
    Picture("map_restored");
    // Counted from one, index 120 is stage 121, the restored player's newest.
    Click(ButtonOf(121).Object());
    EXPECT_TRUE(WaitUntil([] { return Game().GetGameState() == GAMESTATE::ThreeMatch; }));
}

}  // namespace
}  // namespace crumbtrail
