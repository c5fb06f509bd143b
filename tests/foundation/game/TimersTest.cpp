/*
 * Checks day timers, the special mission, the free-coin cooldown and the advertisement delays. The
 * fixture is itself the timers' display, so texts and notices land in its members. Two kinds of
 * time are involved: m_Clock moves the wall clock that saved dates are compared with, while Wait
 * lets the game run so that its timers can react. Calling StartOnTheMap again acts as a restart on
 * the same save.
 */
#include "foundation/GameFixture.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"

namespace crumbtrail {
namespace {

using namespace std::chrono;

class TimersTest : public GameFixture, public TimerDisplay {
protected:
    void ShowMissionTime(const std::string& text) override { m_MissionText = text; }
    void ShowFreeCoinTime(const std::string& text) override { m_FreeCoinText = text; }
    void ShowFreeCoinReady() override { ++m_ReadyCount; }
    void HideMissionIcon() override { m_IconHidden = true; }

    void StartOnTheMap() {
        StartGame();
        // The display and the advertisement check must be in place before Init(), since tests read
        // texts right after it without waiting.
        Timers().m_Display = this;
        Timers().m_IsRewardedAdReady = [this] { return m_AdReady; };
        Timers().Init();
    }

    void Skip(seconds time) {
        m_Clock->Skip(time);
        // The jump of the clock alone shows nothing; the timers need some running time to notice
        // it.
        Wait(1.1f);
    }

    static TimeManager& Timers() { return *TimeManager::Instance(); }

    std::string m_MissionText, m_FreeCoinText;
    int m_ReadyCount = 0;
    bool m_IconHidden = false;
    bool m_AdReady = true;
};

TEST_F(TimersTest, TimesAreWrittenInLocalTimeAndSavedAsTicks) {
    m_Clock->Set(sys_days(2028y / February / 28) + 20h);
    m_Clock->SetUtcOffset(9h);
    TimeManager::DailySetting();
    // 20:00 UTC on 28 February plus nine hours is 05:00 on the 29th, as 2028 is a leap year. One
    // day later is 1 March.
    EXPECT_EQ(Store().GetString("dailyRewardDate"), "2028/03/01 05:00:00");
    // Ticks are units of 100 ns since the start of year 1; this is the well-known count for 1970.
    EXPECT_EQ(DateTime::StartOfYear(1970).Ticks(), 621355968000000000);

    EXPECT_EQ(TimeManager::MakeTimeFromSecond(59), "00:59");
    EXPECT_EQ(TimeManager::MakeTimeFromSecond(3599), "59:59");
    EXPECT_EQ(TimeManager::MakeTimeFromSecond(3600), "01:00:00");
}

TEST_F(TimersTest, ADayTimerIsDueWhenItsTimeHasPassedOrCannotBeRead) {
    // Nothing has been saved yet, and an absent date counts as due.
    EXPECT_TRUE(TimeManager::SuperSaleDayChk());
    TimeManager::SuperSaleDaySetting();
    m_Clock->Skip(days(5));
    // Exactly five days on, the timer is not yet due; one second later it is.
    EXPECT_FALSE(TimeManager::SuperSaleDayChk());
    m_Clock->Skip(1s);
    EXPECT_TRUE(TimeManager::SuperSaleDayChk());

    // A word, a day that does not exist, a missing time and trailing text. The years lie far
    // ahead, so a lenient reader would take the date as still to come and fail the check.
    for (const char* text : {"soon", "2999/02/31 00:00:00", "2999/01/01", "2999/01/01 00:00:00 or so"}) {
        Store().SetString("SuperSaleDay", text);
        EXPECT_TRUE(TimeManager::SuperSaleDayChk()) << text;
    }
}

TEST_F(TimersTest, TheSpecialMissionOpensForADayEveryThreeDays) {
    StartOnTheMap();
    EXPECT_FALSE(Timers().missiontimechk || Game().m_addfreedisplaychk);
    // Progress left from before, to show that opening the mission sets it back to 0.
    Data().Set(&GameData::NowMissionLevel, 4);

    m_Clock->Skip(days(2));
    StartOnTheMap();
    EXPECT_FALSE(Timers().missiontimechk);
    EXPECT_TRUE(Game().m_addfreedisplaychk);

    m_Clock->Skip(days(1) + 1s);
    StartOnTheMap();
    // Three days and one second after the first start, the mission has been open for one second of
    // its 24 hours.
    EXPECT_EQ(m_MissionText, "23:59:59");
    EXPECT_EQ(Data().NowMissionLevel, 0);

    Data().Set(&GameData::NowMissionLevel, 2);
    Skip(days(1));
    EXPECT_TRUE(m_IconHidden);
    // Closing also begins the next wait, so the mission is not due again at once.
    EXPECT_FALSE(Timers().missiontimechk || TimeManager::MissionDayChk());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("nowmissionlevel", -1), 0);
}

TEST_F(TimersTest, TheFreeCoinCooldownOutlastsARestartAndThenAdvancesTheReward) {
    StartOnTheMap();
    Timers().StartFreeCoinCooldown(310);
    StartOnTheMap();
    // 310 s is 05:10. The second start must go on from the saved end and not begin the count
    // afresh.
    EXPECT_EQ(m_FreeCoinText, "05:09");
    Skip(310s);
    // Time beyond the end, to show that readiness is reported once and the reward advances by one.
    Skip(10s);
    EXPECT_EQ(m_ReadyCount, 1);
    EXPECT_EQ(Data().FreeRewardnowindex, 1);

    // An open pop-up is told in place of the buttons; with no advertisement ready, nobody is.
    int popUpCalls = 0;
    TimeManager::FreeCoinDisplay = Action([&popUpCalls] { ++popUpCalls; });
    for (const bool ready : {true, false}) {
        m_AdReady = ready;
        // Puts the index on the last reward, so that advancing has to wrap round to 0. This
        // happens with or without an advertisement ready.
        Data().FreeRewardnowindex =
            static_cast<int>(TableDataManager::Instance()->m_FreeRewardlist.size()) - 1;
        Timers().StartFreeCoinCooldown(60);
        Skip(60s);
        EXPECT_EQ(Data().FreeRewardnowindex, 0);
        // The default of -1 tells a stored 0, meaning no cooldown, from an entry that is absent.
        EXPECT_EQ(SecurityPlayerPrefs::GetLong("FreeCoinTime", -1), 0);
    }
    EXPECT_EQ(popUpCalls, 1);
    EXPECT_EQ(m_ReadyCount, 1);
}

TEST_F(TimersTest, TheAdvertisementTimersRunUnlessAdvertisementsWereRemoved) {
    StartGame();
    // Checks at about 59 s and 61 s enclose the first delay of a minute; those at 179 s and 181 s
    // enclose the second of three minutes.
    Wait(59);
    EXPECT_FALSE(Game().m_add_displaychk);
    Wait(2);
    EXPECT_TRUE(Game().m_add_displaychk);
    Wait(118);
    EXPECT_FALSE(Game().m_gameresult_add_displaychk);
    Wait(2);
    EXPECT_TRUE(Game().m_gameresult_add_displaychk);

    Data().Set(&GameData::AdsFreeChk, true);
    StartGame();
    Wait(181);
    EXPECT_FALSE(Game().m_add_displaychk || Game().m_gameresult_add_displaychk);
}

}  // namespace
}  // namespace crumbtrail
