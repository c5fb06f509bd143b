/*
 * Runs the special mission's progress pop-up and the pop-up that pays for the finished series. The
 * first reads NowMissionLevel to light its stars, and its buttons set or clear the two mission
 * flags before the pop-up closes. The second works out gold and boosters in Init and keeps them,
 * so RewardClick pays what was shown and must come after Init.
 */
#include "screens/popups/missions/SpecialMissionPops.h"

#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/system/Log.h"
#include "screens/kit/Look.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"

namespace crumbtrail {
namespace {

constexpr float kBlinkTime = 0.5f;

GameManager& Game() {
    return *GameManager::Instance;
}

}  // namespace

void SpecialMissionPop::Init() {
    const int level = Game().m_GameData.NowMissionLevel;
    for (int index = 0; index < kLevels; ++index) missionlevel[index]->SetActive(index < level);
    // At level 3, stars 0 to 2 are lit and star 3 blinks. At level 5 all are lit and the check
    // keeps Co_Blink from indexing past the array.
    if (level >= 0 && level < kLevels) StartRoutine(Co_Blink(level));
}

Routine SpecialMissionPop::Co_Blink(int level) {
    // Has no end of its own. Init has already hidden this star, so the first pass at half a second
    // changes nothing and the star first lights after a full second.
    for (bool lit = false;; lit = !lit) {
        co_await Seconds{kBlinkTime};
        missionlevel[level]->SetActive(lit);
    }
}

void SpecialMissionPop::PlayButtonClick() {
    Game().m_specialmissionchk = Game().m_specialmissionstart = true;
    ParentPop().ComeBackGame();
}

void SpecialMissionPop::ExitButtonClick() {
    Game().m_specialmissionchk = Game().m_specialmissionstart = false;
    ParentPop().MoveToBottom();
}

void MissionRewardPop::Init() {
    GameData& data = Game().m_GameData;
    data.Set(&GameData::NowMissionLevel, data.NowMissionLevel);

    const std::vector<MissionGold>& rows = TableDataManager::Instance()->m_missiongold;
    const int part = StageItemManager::Instance->CurrentPart;
    // A part beyond the end of the table gets a default row instead of a read out of bounds.
    const MissionGold row = part < std::ssize(rows) ? rows[part] : MissionGold();
    rewardgold = row.rewardgold;
    goldtxt->SetText(std::to_string(rewardgold));

    List_Item.clear();
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        if (row.item[booster] > 0) List_Item.push_back(booster);
    }
    // Logs once per listed booster when the row does not hold exactly two; an empty list logs
    // nothing.
    for (std::size_t entry = 0; entry < List_Item.size() && List_Item.size() != List_ItemSprite.size();
         ++entry) {
        LogError("보상 아이템을 UI에 맞춰서 무조껀 2가지만 주기로 했는데 테이블에 문제가 있다!");
    }
    // Boosters beyond the second are dropped here, so they are neither shown nor paid; with fewer
    // than two, the loop below blanks the spare picture.
    List_Item.resize(std::min(List_Item.size(), List_ItemSprite.size()));
    for (std::size_t entry = 0; entry < List_ItemSprite.size(); ++entry) {
        List_ItemSprite[entry]->m_Sprite =
            entry < List_Item.size() ? BoosterPicture(List_Item[entry]) : Sprite();
    }
}

void MissionRewardPop::RewardClick() {
    GameData& data = Game().m_GameData;
    ParentPop().MoveToBottom();
    TimeManager::Instance()->m_missionremaintime = 0;
    data.Set(&GameData::NowMissionLevel, 0);
    WorldMapUI::instance->GoldSetting(rewardgold);
    for (const int booster : List_Item) data.AddBoosters(booster, 1);
}

}  // namespace crumbtrail
