#pragma once

#include <compare>
#include <vector>

#include "platform/core/Math.h"

namespace crumbtrail {

class Camera;
class Collider;
class Graphic;
class Scene;
class SceneObject;

/// What lies over what, for drawing and for the pointer alike. The fields count in this order, and the
/// greater is in front.
struct DrawOrder {
    int camera = 0;
    int panel = 0;
    float nearness = 0;  ///< Minus z.
    int depth = 0;
    int sequence = 0;  ///< Children follow their parent, and later siblings earlier ones.

    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on a defaulted comparison
    auto operator<=>(const DrawOrder&) const = default;
};

/// Where and how an object shows, with all that it inherits from its parents.
struct Placement {
    const Camera* camera = nullptr;
    Affine toScreen;
    Rect clip;  ///< In screen units; the whole screen unless a panel narrows it.
    float alpha = 1;
    DrawOrder order;
};

template <typename T>
struct Placed {
    T* component;
    Placement placement;
};

/// Finds what a live camera shows. Both operations replace the content of the list, which is left unsorted.
class SceneWalk {
public:
    static void CollectGraphics(const Scene& scene, std::vector<Placed<Graphic>>& graphics);
    static void CollectColliders(const Scene& scene, std::vector<Placed<Collider>>& colliders);

private:
    template <typename Visit>
    static void Walk(const SceneObject& object, Placement placement, Visit& visit);
};

}  // namespace crumbtrail
