/*
 * Builds a truck as an object with a picture beneath it and an animator that makes the picture
 * bob. The three motion methods only set a flag, and the animator's transitions pick the clip from
 * it.
 */
#include "screens/garage/CarPortTruck.h"

#include "platform/tween/Animator.h"
#include "screens/kit/Look.h"

namespace crumbtrail {
namespace {

// Starts and ends at 0 so that the loop closes without a jump: with a height of 4 and 0.5 seconds
// it peaks at 0.25.
AnimationClip Bob(SceneObject& body, float height, float seconds) {
    return AnimationClip(seconds).Looping().Y(body, {{0, 0}, {seconds / 2, height}, {seconds, 0}});
}

}  // namespace

CarPortTruck& CarPortTruck::AddTo(SceneObject& parent, Vec2 at, float scale) {
    SceneObject& object = parent.AddChild("Truck", at);
    object.SetLocalScale(scale);
    CarPortTruck& truck = object.Add<CarPortTruck>();
    truck.m_sprIcon = &AddPicture(object, "1");
    // The clips move this child, which leaves the truck's own position free for placing and
    // dragging.
    SceneObject& body = truck.m_sprIcon->Object();
    truck.ani = &object.Add<Animator>()
                     .AddState("Parked")
                     .AddState("Stop", Bob(body, 2, 0.9f))
                     .AddState("Idle", Bob(body, 4, 0.5f))
                     .AddState("Move", Bob(body, 8, 0.25f))
                     .AddTransition("Parked", "Stop", "STOP_CHK")
                     .AddTransition("Parked", "Idle", "IDLE_CHK")
                     .AddTransition("Parked", "Move", "MOVE_CHK");
    return truck;
}

void CarPortTruck::SetInfo(std::optional<FoodTruckinfo> iteminfo) {
    m_Item = iteminfo;
    m_isMyTruck = iteminfo.has_value();
    // Only the picture is hidden; the slot's own object stays as it is.
    m_sprIcon->Object().SetActive(m_isMyTruck);
    // The pictures are named by grade, so grade 3 shows "3".
    if (iteminfo) m_sprIcon->m_Sprite = std::to_string(iteminfo->grade);
    if (!gradetxt) return;
    gradetxt->Object().SetActive(false);
    gradetxt->SetText(std::to_string(index));
}

void CarPortTruck::IdleTruck() {
    ani->SetBool("IDLE_CHK", true);
}

void CarPortTruck::MoveTruck() {
    ani->SetBool("MOVE_CHK", true);
}

void CarPortTruck::StopTruck() {
    ani->SetBool("STOP_CHK", true);
}

}  // namespace crumbtrail
