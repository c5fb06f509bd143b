#pragma once

#include "platform/scene/SceneObject.h"
#include "screens/popups/base/ClosingPops.h"

namespace crumbtrail {

/// The base of every pop-up's own component: what the pop-up manager asks of it.
class BackClickPop : public Component {
public:
    /// It has just been shown.
    virtual void Init() {}
    /// The back key, while it is on top and not closing.
    virtual void BackButtonClick() = 0;
    /// The pop-up over it has closed.
    virtual void OnRevealed() {}
    /// A pop-up has closed and this is the one that was pushed last: usually the same, but not if it opened
    /// another.
    virtual void AfterClose() {}

protected:
    // The pop-up's closing component, whichever it was built with.
    Parent_Pop& ParentPop() const { return *Object().Get<Parent_Pop>(); }
    Child_Pop& ChildPop() const { return *Object().Get<Child_Pop>(); }
    Banner_Pop& BannerPop() const { return *Object().Get<Banner_Pop>(); }
};

}  // namespace crumbtrail
