/*
 * Moves an object in a straight line at even speed while its scale goes to `peakScale` in the
 * first half and to `endScale` in the second.
 */
#include "engine/Flight.h"

#include "engine/match/MatchManager.h"

namespace crumbtrail {

Sequence Flight::Start(SceneObject& object, Vec3 from, Vec3 to) const {
    const float half = seconds / 2;
    object.SetPosition(Above(from));
    Sequence flight(MatchManager::Instance->Object());
    flight.Insert(0, TweenScale(object, peakScale, half).SetEase(Ease::OutCubic))
        .Insert(half, TweenScale(object, endScale, half).SetEase(Ease::InCubic))
        .Insert(0, TweenMove(object, Above(to), seconds).SetEase(Ease::Linear));
    return flight;
}

}  // namespace crumbtrail
