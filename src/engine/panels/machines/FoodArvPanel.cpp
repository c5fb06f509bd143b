/*
 * Shows the exit's picture for its defence value and plays a short squash on request.
 */
#include "engine/panels/machines/FoodArvPanel.h"

#include "platform/tween/Tween.h"

namespace crumbtrail {

void FoodArvPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    Object().SetLocalScale(1);  // The last stage may have ended in mid-squash.
}

void FoodArvPanel::ArvAnim() {
    SceneObject& exit = Object();
    // Ends a squash still under way, so two do not pull at the scale together. The new one is flat
    // at 0.2 s, holds until 0.5 s, is stretched at 0.8 s and back to normal at 0.9 s.
    KillTweens(exit);
    Sequence(exit)
        .Insert(0, TweenScale(exit, Vec2{1.2f, 0.7f}, 0.2f).SetEase(Ease::OutQuart))
        .Insert(0.5f, TweenScale(exit, Vec2{0.9f, 1.1f}, 0.3f).SetEase(Ease::OutQuart))
        .Insert(0.8f, TweenScale(exit, 1, 0.1f).SetEase(Ease::Linear));
}

}  // namespace crumbtrail
