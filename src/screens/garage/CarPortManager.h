#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class CarPortTruck;

/// The garage's trucks and buttons.
class CarPortManager : public Component {
public:
    static inline SceneStatic<CarPortManager*> Instance;

    CarPortManager() { Instance = this; }

    void MoveToAlbum();
    void supersalepop();
    void mybesttruckclick();
    void truckshopClick();
    /// Puts the truck that is being dragged down where the cursor is.
    void CursorTruckDrop();

    // The trucks are those that the scene holds: the player does not collect, merge or name any.
    void Init() {}
    void MyFoodTruckSetting() {}
    void AddFoodTruck() {}
    void MyfoodTruckNameChange() {}
    bool MyFoodTruckChange() { return false; }
    void FoodTruckDestroy() {}
    void DropTruck() {}
    void CalculateTruck() {}
    void FoodTruckCombine() {}

    // Set by the scene.
    std::vector<CarPortTruck*> m_MyFoodTruckList;
    CarPortTruck* m_myBestFoodTruck = nullptr;
    SceneObject* SuperSaleIcon = nullptr;  ///< The tag on the sale button.
    SceneObject* m_truckshop = nullptr;

    bool m_mybesttruckclickchk = false;
};

}  // namespace crumbtrail
