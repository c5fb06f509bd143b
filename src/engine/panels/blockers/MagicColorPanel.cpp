/*
 * Turns the picture a little each frame while the flag is set; Init clears it, so a reused panel
 * starts upright.
 */
#include "engine/panels/blockers/MagicColorPanel.h"

#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Time.h"

namespace crumbtrail {

void MagicColorPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetIsRotate(false);
}

void MagicColorPanel::SetIsRotate(bool rotate) {
    m_IsRotate = rotate;
    if (!rotate) m_SpriteRender->Object().SetRotation(0);
}

void MagicColorPanel::OnFrame() {
    if (!m_IsRotate) return;
    SceneObject& picture = m_SpriteRender->Object();
    // Scaled by frame time: 0.02 seconds at 500 turns it 10 degrees.
    picture.SetLocalRotation(picture.LocalRotation() - rotate_speed * Time::Delta());
}

}  // namespace crumbtrail
