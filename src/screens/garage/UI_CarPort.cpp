/*
 * Prepares the garage each time its screen starts and leads back to the world map.
 */
#include "screens/garage/UI_CarPort.h"

#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/scene/SceneObject.h"
#include "screens/garage/CarPortManager.h"
#include "screens/garage/CarPortTruck.h"
#include "screens/map/StageItemManager.h"

namespace crumbtrail {
namespace {

constexpr int kTruckShopStage = 100;

}  // namespace

void UI_CarPort::StartUI() {
    CarPortManager& garage = *m_carportmanager;
    // The button appears from a total of 100 stages on; at 99 it is still hidden and the row
    // closes up.
    garage.m_truckshop->SetActive(StageItemManager::Instance->TotalnowStage >= kTruckShopStage);
    // Reads and clears the flag in one step, so that later visits take the other branch.
    const bool firstVisit = std::exchange(GameManager::Instance->m_startCarport, false);
    firstVisit ? garage.MyFoodTruckSetting() : garage.Init();
    for (CarPortTruck* truck : garage.m_MyFoodTruckList) truck->StopTruck();
    garage.m_myBestFoodTruck->StopTruck();
}

void UI_CarPort::MoveToWorldMap() {
    PlayEffect("button_click");
    GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
}

}  // namespace crumbtrail
