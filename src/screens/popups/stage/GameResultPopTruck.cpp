/*
 * Carries the result screen through its truck steps: the clip for the gold bonus, the bonus
 * itself, then the play button or a pop-up for a truck won. The clip's end arrives in GoldPlueAni,
 * which calls back into GameResultPop. Once resultskipchk is set, the clip, the bonus and the
 * button are all passed over. RewardTruckSetting picks the truck on display separately.
 */
#include <algorithm>

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "screens/garage/CarPortManager.h"
#include "screens/garage/CarPortTruck.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/stage/GameResultPop.h"

namespace crumbtrail {

void GameResultPop::truckgoldplusani() {
    if (!resultskipchk) truckgoldani->Object().SetActive(true);
}

void GoldPlueAni::truckgoldplusaniend() {
    Object().SetActive(false);
    m_Result.goldplussetting();
    m_Result.RewardFoodTruckPop();
}

void GameResultPop::goldplussetting() {
    if (resultskipchk) return;
    const auto& trucks = TableDataManager::Instance()->m_Foodtruck;
    const auto row =
        std::ranges::find(trucks, GameManager::Instance->rewardTruckgrade, &FoodTruckinfo::grade);
    // A grade without a row in the table gives no bonus.
    addgold = row == trucks.end() ? 0 : row->goldplus;
    RewardGoldSetting();
}

void GameResultPop::RewardFoodTruckPop() {
    if (!resultskipchk) playbuttondisplay();
}

void GameResultPop::RewardFoodTruck() {
    StartRoutine(Co_RewardFoodTruck());
}

Routine GameResultPop::Co_RewardFoodTruck() {
    co_await Seconds{0.7f};
    for (ParticleSystem* burst : effectstar) burst->Clear();
    for (ParticleSystem* burst : m_newscoreeffect) burst->Clear();
    // Set before the push, so that a clip ending later neither adds the bonus nor brings up the
    // play button.
    resultskipchk = true;
    Popup_Manager::INSTANCE().Popup_Push(Popup::TruckReward);
}

void GameResultPop::RewardTruckSetting() {
    if (beforestarcnt >= kMostStars) return;
    const int firstStage = GameManager::Instance->m_rewardtrucklevel;
    const auto& trucks = TableDataManager::Instance()->m_Foodtruck;
    // Searches from the last row back, so the last one that fits wins. With stages 10 to 20, rows
    // that open at 5, 12, 18 and 25 give the one at 18.
    for (int row = static_cast<int>(trucks.size()) - 1; row >= 0; --row) {
        const int opensAt = trucks[row].openlevel;
        if (opensAt < firstStage || opensAt > MatchManager::Instance->m_StageIndex) continue;
        rewardtruckindex = row;
        rewardtruck->Object().SetActive(true);
        rewardtruck->SetInfo(trucks[row]);
        // The truck joins the garage only with a third star that is new.
        if (CarPortManager::Instance && starcnt == kMostStars && rewardstarlist[kMostStars - 1] > 0)
            CarPortManager::Instance->AddFoodTruck();
        return;
    }
}

}  // namespace crumbtrail
