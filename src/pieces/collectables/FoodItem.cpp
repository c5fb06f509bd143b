/*
 * Waits half a second, plays a sound and then calls the completion it was given.
 */
#include "pieces/collectables/FoodItem.h"

#include "foundation/sound/SoundManager.h"

namespace crumbtrail {

Routine FoodItem::Co_Take(Action Complete) {
    constexpr float kServingTime = 0.5f;
    co_await Seconds{kServingTime};
    PlayEffect("object_down");
    Complete();
}

}  // namespace crumbtrail
