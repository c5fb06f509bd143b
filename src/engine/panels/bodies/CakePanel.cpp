#include "engine/panels/bodies/CakePanel.h"

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

namespace {

constexpr int kBites = 8;
/// The defence of a quarter that is down to its plate: it stays, but takes no more hits.
constexpr int kSpent = -1;

Board* TopLeftCell(Board* cell, PanelType quarter) {
    switch (quarter) {
        case PanelType::Cake_B: return cell->Left();
        case PanelType::Cake_C: return cell->Top();
        case PanelType::Cake_D: return cell->TopLeft();
        default: return cell;
    }
}

bool CanBeBitten(const Board* cell) {
    const CakePanel* quarter = cell->GetPanel<CakePanel>();
    return quarter && quarter->Defence > 0;
}

bool IsSpent(const Board* cell) {
    const CakePanel* quarter = cell->GetPanel<CakePanel>();
    return quarter && quarter->Defence == kSpent;
}

}  // namespace

void CakePanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    LayeredPanel::Init(board, type, def, val, addInfo);
    CakeBrustCnt = 0;
    m_Exploded = false;
    IsCakeAbility = false;
    CakePanel_A = type == PanelType::Cake_A ? this : TopLeftCell(board, type)->GetPanel<CakePanel>();
}

void CakePanel::Brust(Board* arroundRoot, Completion complete) {
    if (IsCakeAbility && arroundRoot) return complete(false, this);
    LayeredPanel::Brust(arroundRoot, std::move(complete));
    if (Defence == 1) Defence = kSpent;
    if (CakePanel_A->CakeBrustCount()) CakePanel_A->Explode();
}

void CakePanel::OnLayerLost(Vec3 place) {
    EffectManager::Instance->CakeEffect(place, 0);
}

bool CakePanel::CakeBrustCount() {
    // Spent quarters would stand on their cells for good if nothing else were left to bite. A cake whose
    // every quarter was eaten up by the cell is simply gone.
    const std::array<Board*, 4> cells = BodyCells();
    const bool stuck = std::ranges::none_of(cells, CanBeBitten) && std::ranges::any_of(cells, IsSpent);
    const bool eaten = ++CakeBrustCnt >= kBites || stuck;
    PlayEffect(eaten ? "bigJewel_destroy2" : "bigJewel_destroy1");
    return eaten;
}

std::array<Board*, 4> CakePanel::BodyCells() const {
    return {m_Board->Right(), m_Board->Bottom(), m_Board->BottomRight(), m_Board};
}

void CakePanel::Explode() {
    if (std::exchange(m_Exploded, true)) return;
    AbilityManager::Instance->Ability_CakePanel(m_Board, [this] { RemoveBody(); });
}

void CakePanel::RemoveBody() {
    for (Board* cell : BodyCells()) {
        cell->RemovePanel(cell->GetPanel<CakePanel>());
        cell->m_IsCakeBoard = false;
    }
}

}  // namespace crumbtrail
