// Where the truck stands and what the camera sees.

#include <cmath>

#include "foundation/game/GameManager.h"
#include "foundation/motion/MotionPath.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "screens/map/MapView.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"

namespace crumbtrail {
namespace {

constexpr float kWatchInterval = 0.2f;
constexpr float kFarFromTruck = 600;  ///< In map units.

// In world units.
constexpr Vec2 kParkingOffset{0.02f, 0.15f};
constexpr Vec2 kParkingOffsetOverStars{0.02f, 0.23f};
constexpr float kViewAboveTruck = 0.2f;
constexpr float kOpeningViewY = -0.2f;
constexpr int kLastOpeningStage = 3;

}  // namespace

// The old watcher is stopped before a new one may start, so two never run side by side. While the
// truck is about to leave, none is started.
void StageItemManager::EnterWorldMap() {
    WorldMapUI::instance->mytruckpostion->SetActive(false);
    HideArrival();
    laststageitemhck();
    PartSetting();
    m_Watcher.Stop();
    // After the last stage the truck stays and so does the player: the map keeps following the view.
    const bool truckWillLeave = GameManager::Instance->newstageclear && !playExitchk && !laststagechk;
    if (!truckWillLeave) m_Watcher = StartRoutine(Co_WatchView());
}

// A set stageclickchk or carportclick leaves truck and view where they are. carportclick is used
// up by this call, whereas stageclickchk stays as it was.
void StageItemManager::MyPostionSetting() {
    motionPath[CurrentPart]->Rebuild();
    if (!stageclickchk && !carportclick) {
        ParkTruck();
        const bool atOpening = CurrentPart == 0 && CurrentStage <= kLastOpeningStage;
        if (atOpening || nextplaychk || nowplaystage == TotalnowStage) LookAtTruck();
    }
    carportclick = false;
    HideArrival();
}

void StageItemManager::returnmypostion() {
    motionPath[CurrentPart]->Rebuild();
    ParkTruck();
    LookAtTruck();
    PartSetting();
}

// Finds the highest part that starts below the view and shows it with its neighbours. With parts
// starting at -768, 1000 and 3000, a view at 1200 gives index 1, so 0 to 2 are active. It relies
// on `part` being ordered from the bottom up.
void StageItemManager::PartSetting() {
    int below = 0;
    const float y = m_View->Y();
    while (below + 1 < std::ssize(part) && y > part[below + 1]->LocalPosition().y) ++below;
    for (int index = 0; index < std::ssize(part); ++index)
        part[index]->SetActive(std::abs(index - below) <= 1);
}

Routine StageItemManager::Co_WatchView() {
    while (true) {
        co_await Seconds{kWatchInterval};
        PartSetting();
        const float distance = std::abs(Character->LocalPosition().y - m_View->Y());
        WorldMapUI::instance->mytruckpostion->SetActive(distance > kFarFromTruck);
    }
}

// The stage is counted within the current part and must have an entry in stageindex. Co_Drive also
// asks for CurrentStage + 1, so the entry after the stage being left is needed too.
float StageItemManager::StageUV(int stageInPart) const {
    const MotionPath& path = *motionPath[CurrentPart];
    return path.GetNormalizedUV(path.stageindex[stageInPart]);
}

// Keeps the truck's z, and with it the layer it was given, while x and y change.
void StageItemManager::PutTruck(Vec2 world) {
    Character->SetPosition({world, Character->Position().z});
}

void StageItemManager::ParkTruck() {
    part[CurrentPart]->SetActive(true);
    worldmap->SetLocalXY(Vec2{0});
    const Vec2 stage = motionPath[CurrentPart]->PointOnNormalizedPath(StageUV(CurrentStage));
    PutTruck(stage + (GameManager::Instance->newstageclear ? kParkingOffsetOverStars : kParkingOffset));
}

// Reads the truck's position, so ParkTruck has to come first. That position is in world units and
// the view takes interface units, hence the factor at the end.
void StageItemManager::LookAtTruck() {
    const bool atOpening = CurrentPart == 0 && CurrentStage <= kLastOpeningStage;
    const float y = atOpening ? kOpeningViewY : Character->Position().y + kViewAboveTruck;
    m_View->LookAt(y * kInterfaceUnitsPerWorldUnit);
}

void StageItemManager::HideArrival() {
    arrivedeffect->Stop();
    arrivedeffect->Object().SetActive(false);
}

}  // namespace crumbtrail
