/*
 * Drives a button's face through an animator with two resting states, still and idle, and three
 * short ones that interrupt them. `Init` turns the public switches into animator flags, and the
 * display and pop clips clear their own flags when they end, which leads back to still. The owner
 * sets the switches before the button is enabled or calls `Init` again.
 */
#include "screens/kit/ButtonAniManager.h"

#include "foundation/game/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Animator.h"

namespace crumbtrail {

void ButtonAniManager::OnCreate() {
    // The wiggle rests upright for 2.2 seconds and rocks for the last 0.6 of its loop.
    const Keyframes upright{{0, 0}}, wiggle{{2.2f, 0}, {2.32f, 9}, {2.5f, -8}, {2.66f, 5}, {2.8f, 0}};
    const Keyframes bounce{{0, 1}, {0.2f, 1.3f}, {0.4f, 1}, {0.6f, 1.3f}, {0.8f, 1}, {1, 1.3f}, {1.2f, 1}};
    m_Animator = &m_Face.Add<Animator>();
    // Still sets both scale and rotation, so a wiggle cut short does not leave the face tilted.
    m_Animator->AddState("still", AnimationClip().Scale(m_Face, {{0, 1}}).Rotation(m_Face, upright))
        .AddState("press", AnimationClip(0.2f)
                               .Scale(m_Face, {{0, 0.88f}, {0.2f, 1, Ease::OutBack}})
                               .Rotation(m_Face, upright))
        .AddState("display", AnimationClip(0.35f)
                                 .Scale(m_Face, {{0, 0}, {0.35f, 1, Ease::OutBack}})
                                 .At(0.35f, [this] { ButtonDisplayEnd(); }))
        .AddState("pop", AnimationClip(1.2f).Scale(m_Face, bounce).At(1.2f, [this] { EndButtonPop(); }))
        .AddState("idle", AnimationClip(2.8f).Looping().Rotation(m_Face, wiggle));
    // The earlier in this list, the more urgent; the wiggle gives way to all.
    for (const auto& [state, parameter] :
         {std::pair{"press", "BUTTON_PRESS"}, {"display", "BUTTON_DISPLAY"}, {"pop", "BUTTON_POP"}}) {
        // Each flag leads in from either resting state, and clearing it leads back to still, from
        // where the idle flag can start the wiggle again.
        m_Animator->AddTransition("still", state, parameter)
            .AddTransition("idle", state, parameter)
            .AddTransition(state, "still", parameter, false);
    }
    m_Animator->AddTransition("still", "idle", "IDLE_ANI").AddTransition("idle", "still", "IDLE_ANI", false);
}

void ButtonAniManager::Init() {
    // Without an animator, before `OnCreate`, there is nothing to set.
    if (!m_Animator) return;
    // Ends a press left over from before, as the press clip does not clear its flag itself.
    m_Animator->SetBool("BUTTON_PRESS", false);
    if (default_ani) m_Animator->SetBool("IDLE_ANI", true);
    if (button_diplay) m_Animator->SetBool("BUTTON_DISPLAY", true);
    if (button_pop && GameManager::Instance) {
        // Once the special notice has been seen, the button wiggles instead of bouncing.
        m_Animator->SetBool(GameManager::Instance->m_specialPopchk ? "IDLE_ANI" : "BUTTON_POP", true);
    }
}

void ButtonAniManager::SetPressAni() {
    m_Animator->SetBool("BUTTON_PRESS", true);
}

void ButtonAniManager::ButtonDisplayEnd() {
    m_Animator->SetBool("BUTTON_DISPLAY", false);
}

void ButtonAniManager::EndButtonPop() {
    m_Animator->SetBool("BUTTON_POP", false);
    // The switches change before `Init` reads them; otherwise the bounce would start over instead
    // of giving way to the wiggle.
    default_ani = true;
    button_pop = false;
    Init();
}

}  // namespace crumbtrail
