/*
 * Covers both the ice cream block, whose hits raise a flag shared by all blocks, and the machine,
 * whose glow is made once, hidden by Init and flashed by CreateAnimation.
 */
#include "engine/panels/blockers/IceCreamPanel.h"

#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {

void IceCreamPanel::OnLayerLost(Vec3 place) {
    m_IceCreamBrust = true;
    EffectManager::Instance->IceCreamEffect(place, Defence);
    PlayEffect("icecream_removed");
}

void IceCreamCreatorPanel::OnCreate() {
    Panel::OnCreate();
    SceneObject& glow = Object().AddChild("Glow");
    glow.SetLocalZ(-0.001f);
    AlphaAnimationRenderer = &glow.Add<SpriteRenderer>("ice_cream_creator_glow");
}

void IceCreamCreatorPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // A reused machine could still show the glow of a flash that was cut short.
    AlphaAnimationRenderer->m_Color.a = 0;
}

void IceCreamCreatorPanel::CreateAnimation() {
    // Together one second: a quick rise, then a fade three times as long.
    constexpr float kRise = 0.25f, kFade = 0.75f;
    Sequence(Object())
        .Append(TweenAlpha(*AlphaAnimationRenderer, 1, kRise).SetEase(Ease::Linear))
        .Append(TweenAlpha(*AlphaAnimationRenderer, 0, kFade).SetEase(Ease::Linear));
}

}  // namespace crumbtrail
