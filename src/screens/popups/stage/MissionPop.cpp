/*
 * Fills the pop-up with a stage's goals and sets the play going once it has closed. A score stage
 * gets one line of text; the others get the goal row that suits their number of goals.
 */
#include "screens/popups/stage/MissionPop.h"

#include <fmt/core.h>

#include "engine/match/MatchManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/system/Log.h"
#include "screens/kit/Look.h"
#include "screens/stage/GoalItem.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace crumbtrail {

void MissionMenu::MissionListSetting(const std::vector<MissionInfo>& goals) {
    // The shorter list sets the limit, so surplus goals are dropped and surplus icons keep what
    // they had.
    for (std::size_t i = 0; i < std::min(miconlist.size(), goals.size()); ++i) {
        miconlist[i]->m_Sprite = GoalItem::GetMissionSpriteName(goals[i].kind);
        miconlist[i]->Object().GetInChildren<Label>()->SetText(std::to_string(goals[i].count));
    }
}

void MissionPop::Init() {
    title->SetText(LocalText(42));
    missiontxt->SetText(LocalText(43));
}

void MissionPop::MissioninfoSetting(const Stage& stage) {
    missionscore->Object().SetActive(false);
    for (MissionMenu* menu : missionmenu) menu->Object().SetActive(false);
    // The return also guards the code below: front() needs an entry, and a size of 0 less 1 would
    // wrap round to a huge index.
    if (stage.missionInfo.empty()) return LogError("미션이 세팅되어 있지 않습니다.!");

    if (stage.missionType == MissionType::Score) {
        missionscore->Object().SetActive(true);
        missionscore->SetText(fmt::format("{0} Score", stage.missionInfo.front().count));
    } else {
        // Three goals take entry 2. With four entries, six goals take entry 3, which shows the
        // first four.
        MissionMenu& menu = *missionmenu[std::min(stage.missionInfo.size(), missionmenu.size()) - 1];
        menu.Object().SetActive(true);
        menu.MissionListSetting(stage.missionInfo);
    }
    UI_ThreeMatch::Instance->StartUI_Animation(false);
}

void MissionPop::Mission_Pop() {
    BannerPop().Popup_pop();
    MatchManager::Instance->TutorialCheck();
    UI_ThreeMatch::Instance->StartUI_Animation(true);
}

}  // namespace crumbtrail
