/*
 * Finds a panel and a particle system, then on the first frame sets the system's depth from the
 * panel's other graphics.
 */
#include "foundation/effects/ParticleOnUiPanel.h"

#include <algorithm>

#include "platform/draw/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/UiPanel.h"

namespace crumbtrail {

void ParticleOnUiPanel::OnCreate() {
    if (!m_UiPanel) m_UiPanel = Object().GetInParents<UiPanel>();
    if (!m_Particle) m_Particle = Object().GetInChildren<ParticleSystem>();
}

void ParticleOnUiPanel::OnFirstFrame() {
    if (!m_UiPanel || !m_Particle) return;
    std::vector<Graphic*> graphics = m_UiPanel->Object().GetAllInChildren<Graphic>();
    // Left in the list, the system could be the minimum and be placed relative to itself.
    std::erase(graphics, m_Particle);
    if (graphics.empty()) return;

    // Depths of 3, 5 and 9 give 4.
    m_Particle->m_Depth = std::ranges::min(graphics, {}, &Graphic::m_Depth)->m_Depth + 1;
    SceneObject& holder = m_Particle->Object();
    if (holder.GetInParents<UiPanel>() != m_UiPanel) holder.Add<UiPanel>(m_UiPanel->m_Depth);
}

}  // namespace crumbtrail
