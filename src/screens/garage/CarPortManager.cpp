/*
 * Answers the garage's buttons, each by pushing its pop-up, and ends the drag of a truck by
 * setting it down at the cursor.
 */
#include "screens/garage/CarPortManager.h"

#include <algorithm>

#include "foundation/sound/SoundManager.h"
#include "screens/garage/CarPortTruck.h"
#include "screens/garage/CursorManager.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {

void CarPortManager::MoveToAlbum() {
    Popup_Manager::INSTANCE().Popup_Push(Popup::TruckAlbum);
}

void CarPortManager::supersalepop() {
    PlayEffect("button_click");
    Popup_Manager::INSTANCE().Popup_Push(Popup::GarageSale);
}

void CarPortManager::mybesttruckclick() {
    m_mybesttruckclickchk = true;
    Popup_Manager::INSTANCE().Popup_Push(Popup::BestTruck);
}

void CarPortManager::truckshopClick() {
    PlayEffect("button_click");
    Popup_Manager::INSTANCE().Popup_Push(Popup::TruckPackages);
}

void CarPortManager::CursorTruckDrop() {
    const auto dragged = std::ranges::find(m_MyFoodTruckList, true, &CarPortTruck::m_isFoodTruckMove);
    // The first truck marked as moving is the one put down; with none marked, nothing changes.
    if (dragged == m_MyFoodTruckList.end()) return;
    CarPortTruck& truck = **dragged;
    truck.m_isFoodTruckMove = false;
    truck.Object().SetActive(true);
    // Truck and cursor are children of the same canvas, so the local position carries over without
    // conversion.
    truck.Object().SetLocalXY(CursorManager::instance->Object().LocalPosition());
}

}  // namespace crumbtrail
