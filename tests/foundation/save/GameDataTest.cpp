/*
 * Checks how player data goes into the preferences and comes back. Loaded() fills a new object
 * each time, so what it shows comes from the store and not from memory. Records of single stages
 * lie in entries of their own, such as "SSD_12", next to the general fields, while the best stars
 * are also kept as one text with a digit for each stage.
 */
#include <climits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/GameFixture.h"
#include "foundation/json/Json.h"
#include "foundation/save/SecurityPlayerPrefs.h"

namespace crumbtrail {
namespace {

using Prefs = SecurityPlayerPrefs;
using GameDataTest = GameFixture;

GameData Loaded() {
    GameData data;
    data.LoadData_PlayerPrefs();
    return data;
}

TEST_F(GameDataTest, ANewPlayerHasTheDefaults) {
    const GameData expected{
        .GamePlayFirst = true, .RatePopupStage = 24, .Bg_Snd = true, .Effect_Snd = true, .Notification = 1};
    // Compared as JSON, so that every written field takes part and a difference can be read in the
    // message.
    EXPECT_EQ(ToJson(Loaded()), ToJson(expected));
}

TEST_F(GameDataTest, EveryFieldIsSavedUnderAKeyOfItsOwn) {
    const auto blank = nlohmann::json::parse(ToJson(GameData{}));
    // Changes one field at a time. If two fields shared a key, saving one would disturb the other,
    // and the whole object would no longer match.
    for (const auto& [name, value] : blank.items()) {
        if (!value.is_number() && !value.is_boolean()) continue;
        auto changed = blank;
        changed[name] = value.is_number() ? nlohmann::json(3) : nlohmann::json(true);
        FromJson<GameData>(changed.dump()).SaveData_PlayerPrefs();
        EXPECT_EQ(nlohmann::json::parse(ToJson(Loaded())), changed) << name;
    }
}

TEST_F(GameDataTest, APositionBeyondItsPartIsCarriedOverInMemory) {
    // A part has 50 stages. Stage 50 stays where it is, part 1 stage 51 becomes part 2 stage 1,
    // and stage 120 of part 0 goes two parts on, to stage 20.
    const struct {
        int part, stage, carriedPart, carriedStage;
    } cases[] = {{0, 50, 0, 50}, {1, 51, 2, 1}, {0, 120, 2, 20}};
    for (const auto& [part, stage, carriedPart, carriedStage] : cases) {
        GameData().SetMapPosition(part, stage);
        const GameData data = Loaded();
        EXPECT_EQ(data.CurrentPart, carriedPart);
        EXPECT_EQ(data.CurrentStage, carriedStage);
        // The stored part is still the one that was set; carrying over happens on loading.
        EXPECT_EQ(Prefs::GetInt("CurrenPart", -1), part);
    }
}

TEST_F(GameDataTest, TheStarTextReachesTheNewestStageOfTheWholeMapAndKeepsTheBest) {
    GameData data = Loaded();
    data.SSD_Save(2, {.BestStartCnt = 2});
    data.SetMapPosition(1, 3);
    data.SetBestStarCount(52, 3, false);
    data.SetBestStarCount(52, 1, false);
    // One digit for each stage from 1: the 2 of stage 2 comes from its record, 49 zeros cover
    // stages 3 to 51, then stage 52 has its 3, which the later 1 did not lower.
    EXPECT_EQ(Prefs::GetString("BestStartData", ""), "02" + std::string(49, '0') + "300");
    EXPECT_EQ(Loaded().GetBestStarCount(52), 3);
}

TEST_F(GameDataTest, RestoredStarsReplaceTheOldTextAndRecords) {
    GameData old = Loaded();
    old.SetBestStarCount(2, 1, false);
    old.SSD_Save(2, {.BestScore = 900, .BestStartCnt = 1});

    // Restored text wins over both old sources: the 1 star for stage 2 becomes 2, and its record
    // is replaced whole, losing the score of 900.
    GameData{.BestStartData = "3201"}.SaveData_PlayerPrefs();
    const GameData data = Loaded();
    EXPECT_EQ(data.BestStars, (std::map<int, int>{{1, 3}, {2, 2}, {3, 0}, {4, 1}}));
    EXPECT_EQ(ToJson(data.SSD_GetData(2)), ToJson(SSD{.BestStartCnt = 2}));
}

TEST_F(GameDataTest, StageRecordsCountAndSurviveDamage) {
    const GameData data;
    EXPECT_EQ(data.SSD_TotalClearCnt_Plus(12), 1);
    // Compared as raw text, which fixes the names and the order of the fields in the saved form.
    EXPECT_EQ(Prefs::GetString("SSD_12", ""), R"({"BestScore":0,"BestStartCnt":0,"FailCount":0,)"
                                              R"("TotalPlayCnt":0,"TotalClearCnt":1,"TotalFailCnt":0})");
    EXPECT_TRUE(m_Errors.empty());

    Prefs::SetString("SSD_12", "{broken");
    // A damaged record is reported once and counted from blank, so the first play gives 1.
    EXPECT_EQ(data.SSD_TotalPlayCnt_Plus(12), 1);
    EXPECT_EQ(m_Errors.size(), 1u);

    EXPECT_EQ(data.SSD_TotalFailCnt_Plus(10001), 1);
    EXPECT_EQ(LogCount("Save : 미션스테이지는"), 1);
}

TEST_F(GameDataTest, GoldAndCountsSaturate) {
    GameData data;
    data.SSD_Save(1, {.TotalPlayCnt = INT_MAX});
    EXPECT_EQ(data.SSD_TotalPlayCnt_Plus(1), INT_MAX);
    // The second addition would go past INT_MAX, which is undefined for a signed int; the sum has
    // to be held at the limit.
    for (const int amount : {INT_MAX - 1, 5}) {
        data.AddGold(amount);
        data.AddBoosters(2, amount);
    }
    EXPECT_EQ(Loaded().MyGold, INT_MAX);
    EXPECT_THAT(Loaded().MyItemCnt, testing::ElementsAre(0, 0, INT_MAX));
}

}  // namespace
}  // namespace crumbtrail
