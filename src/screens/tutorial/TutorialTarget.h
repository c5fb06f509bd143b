#pragma once

namespace crumbtrail {

class SceneObject;

/// An object of a screen that tutorial pages may point at by its index.
struct TutorialTarget {
    /// As a stage or page: all of them.
    static constexpr int kAny = -1;

    int Stage = kAny;
    int Page = kAny;
    int Index = 0;
    SceneObject* Obj = nullptr;
};

}  // namespace crumbtrail
