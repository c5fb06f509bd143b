/*
 * Templates from which the map instantiates its stage buttons and gold boxes.
 */
#pragma once

#include "platform/scene/SceneObject.h"

namespace crumbtrail {

extern const Prefab kStageButton;
extern const Prefab kClosedGoldBox;
/// Made hidden.
extern const Prefab kOpenGoldBox;

}  // namespace crumbtrail
