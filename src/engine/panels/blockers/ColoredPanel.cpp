/*
 * Settles a panel's colour from its defence and shows the picture that goes with it.
 */
#include "engine/panels/blockers/ColoredPanel.h"

#include "engine/match/MatchManager.h"
#include "platform/scene/Random.h"

namespace crumbtrail {

void ColoredPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetColorSprite(def);
}

void ColoredPanel::SetColorSprite(int def) {
    m_Color = static_cast<ColorType>(def);
    if (m_Color == ColorType::Rnd) {
        const std::vector<ColorType>& colors = MatchManager::Instance->m_AppearColor;
        // The list must not be empty. Defence keeps the stage's number, so the colour drawn is
        // found in m_Color alone.
        m_Color = colors[Random::Int(0, static_cast<int>(colors.size()))];
    }
    SetSprite(static_cast<int>(m_Color));
}

}  // namespace crumbtrail
