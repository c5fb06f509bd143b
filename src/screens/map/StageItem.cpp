#include "screens/map/StageItem.h"

#include <algorithm>

#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "screens/map/GoldBox.h"
#include "screens/map/MapTemplates.h"
#include "screens/map/StageItemManager.h"

namespace crumbtrail {
namespace {

constexpr float kStarInterval = 0.3f;
constexpr float kStarEntryScale = 2.6f;
constexpr Vec2 kGoldBoxPlace{0, -115};

const char* MissionPicture(MissionType type) {
    switch (type) {
        case MissionType::OrderN:
        case MissionType::OrderS: return "button0";
        case MissionType::Wafer: return "button1";
        case MissionType::Food: return "button2";
        case MissionType::Bear: return "button3";
        case MissionType::IceCream: return "button4";
        case MissionType::Jam: return "button5";
        case MissionType::Stele: return "button6";
        case MissionType::Score: break;
    }
    return "";  // The base plate shows.
}

}  // namespace

void StageItem::StageSelect() {
    GameManager& game = *GameManager::Instance;
    StageItemManager& map = *StageItemManager::Instance;
    // Leaving now would cut short the routine that holds the lock, and it would never open.
    if (!game.m_isTouch) return;
    map.laststageitemhck();
    if (map.laststagechk) game.newstageclear = false;
    if (game.newstageclear || m_stageNumber > map.TotalnowStage) return;

    const bool newest = m_stageNumber == map.TotalnowStage;
    map.nowplaystage = m_stageNumber;
    map.nowPart = stagePart;
    map.stageclickchk = !newest;
    // What an earlier play left in these two must not decide how this one ends. The last stage of the map
    // leaves the first set, since no truck moves on after it; the exit from any result leaves the second.
    map.nextplaychk = newest;
    map.playExitchk = false;
    if (newest) {
        for (SceneObject* part : map.part) part->SetActive(false);
    }
    game.m_specialmissionchk = game.m_specialmissionstart = false;
    game.SetGameState(GAMESTATE::ThreeMatch);
    game.GameStart(m_stageNumber + 1);
}

void StageItem::stagestarsetting(int count) {
    m_MaxStar = std::clamp(count, 0, kMostStars);
    for (int index = 0; index < kMostStars; ++index) {
        starbg[index]->SetActive(true);
        star[index]->SetActive(index < m_MaxStar);
    }
}

Routine StageItem::Co_ShowNewStars() {
    while (m_MaxStar < std::min(m_nowStar, kMostStars)) {
        SceneObject& added = *star[m_MaxStar];
        stagestarsetting(m_MaxStar + 1);
        added.SetLocalScale(kStarEntryScale);
        TweenScale(added, 1, kStarInterval).SetEase(Ease::OutBack);
        PlayEffect("star_c");
        co_await Seconds{kStarInterval};
    }
}

void StageItem::ShowMission() {
    const auto& types = GameManager::Instance->m_WorldData.m_DicMissionType;
    const auto found = types.find(std::to_string(m_stageNumber + 1));
    BG->m_Sprite = found == types.end() ? "" : MissionPicture(found->second);
}

void StageItem::GoldBoxSetting() {
    SceneObject& closed = kClosedGoldBox.Instantiate(Object());
    SceneObject& open = kOpenGoldBox.Instantiate(Object());
    closed.SetLocalXY(kGoldBoxPlace);
    open.SetLocalXY(kGoldBoxPlace);
    cgoldbox = closed.Get<GoldBox>();
    cgoldbox->m_OpenBox = &open;
}

}  // namespace crumbtrail
