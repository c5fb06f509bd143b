/*
 * Moves the drag picture with the pointer and keeps note of which truck lies beneath it. When the
 * pointer goes up, that note decides whether the dragged truck is put down, while a press on the
 * background gives the drag up.
 */
#include "screens/garage/CursorManager.h"

#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/system/Log.h"
#include "screens/garage/CarPortManager.h"
#include "screens/garage/CarPortTruck.h"
#include "screens/kit/Look.h"

namespace crumbtrail {
namespace {

// The cursor stays off the screen's edges and bars. In fractions of the screen, from its bottom left corner.
constexpr Vec2 kLowest{0.15f, 0.2f};
constexpr Vec2 kHighest{0.85f, 0.73f};

}  // namespace

void CursorManager::Set(std::string_view spriteName) {
    CursorManager* cursor = instance;
    if (!cursor) return;
    cursor->mSprite.SetEnabled(!spriteName.empty());
    if (spriteName.empty()) return;
    cursor->mSprite.m_Sprite = std::string(spriteName);
    // Placed at once, so that the picture does not appear first where the last drag left it.
    cursor->FollowPointer();
}

bool CursorManager::IsShown() const {
    return mSprite.IsEnabled();
}

void CursorManager::OnFrame() {
    // Comes before the release, which reads the truck index found here.
    FollowPointer();
    if (Input::Current().PointerWentUp()) Release();
}

void CursorManager::FollowPointer() {
    Input& input = Input::Current();
    // The limits count from the bottom left corner but the pointer from the centre, hence the 0.5:
    // x stays within -0.35 to 0.35 of the width, y within -0.3 to 0.23 of the height.
    const Vec2 screen =
        glm::clamp(input.PointerPosition(), (kLowest - 0.5f) * kScreenSize, (kHighest - 0.5f) * kScreenSize);
    const Camera* uiCamera = Object().SeenBy();
    const Vec2 local = uiCamera ? Vec2(Object().Parent()->ToLocal(uiCamera->ScreenToWorld(screen)))
                                : input.PointerPosition();
    Object().SetLocalXY({std::nearbyint(local.x), std::nearbyint(local.y)});
    if (!IsShown()) return;

    // Looks under the clamped position, where the picture is, rather than under the pointer
    // itself.
    const Collider* under = input.ColliderAt(screen);
    const TruckScript* truck = under ? under->Object().Get<TruckScript>() : nullptr;
    m_truckindex = truck ? truck->Gettruckindex() : kNoTruck;
}

void CursorManager::Release() {
    PlayEffect("button_click");
    if (!IsShown() || m_truckindex != kNoTruck) return;
    CarPortManager::Instance->CursorTruckDrop();
    Clear();
}

int TruckScript::Gettruckindex() const {
    return m_carporttruck.index;
}

void BGManager::OnClick() {
    m_cursorManager.m_Item.reset();
    CursorManager::Clear();
    LogInfo("BG Click:::::::::::::::::");
}

}  // namespace crumbtrail
