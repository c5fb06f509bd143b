/*
 * Builds the dispensers and turns the crank of those that have one. Init and AddAction both go
 * through ResetCrank, so each turn starts from rest at angle 0.
 */
#include "engine/panels/machines/CreatorPanel.h"

#include "platform/draw/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {

Panel& CreatorEmptyPanel::AddTo(SceneObject& object) {
    // Drawn as near as the other creators, so that its pieces come out from behind it.
    object.Children().front()->SetLocalZ(DepthOf(PanelType::Creator_Food) -
                                         DepthOf(PanelType::Creator_Empty));
    // The object must already have its picture as first child, as the line above moves it.
    return object.Add<CreatorEmptyPanel>();
}

Panel& CreatorPanel::AddTo(SceneObject& object) {
    auto& creator = object.Add<CreatorPanel>();
    SceneObject& crank = object.Children().front()->AddChild("Crank");
    crank.SetLocalPosition({0.23f, -0.17f, -0.002f});
    creator.sr_handle = &crank.Add<SpriteRenderer>("creator_crank");
    return creator;
}

void CreatorPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    ResetCrank();
}

void CreatorPanel::AddAction() {
    constexpr float kTurnTime = 0.5f;
    // The turn is relative, so starting one in the middle of another would otherwise end at a
    // slanted angle.
    ResetCrank();
    SceneObject& crank = sr_handle->Object();
    TweenRotation(crank, -360, kTurnTime).SetRelative().SetEase(Ease::OutQuart).OnComplete([&crank] {
        // Brings -360 back to 0, the same picture, so angles do not add up over many turns.
        crank.SetLocalRotation(0);
    });
}

void CreatorPanel::ResetCrank() {
    KillTweens(sr_handle->Object());
    sr_handle->Object().SetLocalRotation(0);
}

}  // namespace crumbtrail
