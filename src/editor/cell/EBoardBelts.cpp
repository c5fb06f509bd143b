// Conveyor chains: laid by a drag, turned by the wheel, closed into loops.

#include "editor/EditorManager.h"
#include "editor/cell/EBoard.h"
#include "foundation/common/Extensions.h"

namespace crumbtrail {

// Turns the cells of the drag into one chain. Neighbours in the list decide the directions, and
// the first cell's INDEX marks the whole chain: a drag over cells 3, 4 and 5 gives Start, Mid and
// End, each with WaropIndex 3. A drag of one cell changes nothing.
void EBoard::ConveyerBeltSetting() {
    const auto* entry = dynamic_cast<const PanelComp*>(EditorManager::Instance->SelectComp());
    const std::vector<EBoard*>& chain = *List_EBoard;
    if (!entry || entry->m_PanelType != PanelType::ConveyerBelt || chain.size() < 2) return;

    for (std::size_t i = 0; i < chain.size(); ++i) {
        const bool first = i == 0, last = i + 1 == chain.size();
        chain[i]->m_ConveyerBeltInfo = {
            .Type = first  ? ConveyerBeltType::Start
                    : last ? ConveyerBeltType::End
                           : ConveyerBeltType::Mid,
            .Dir_In = first ? ConveyerBeltDir::Left : chain[i]->GeDirOtherBoard(*chain[i - 1]),
            .Dir_Out = last ? ConveyerBeltDir::Right : chain[i]->GeDirOtherBoard(*chain[i + 1]),
            .WaropIndex = chain.front()->INDEX,
        };
    }
    // Updates wait until every record is written, since CloseLoop compares a cell with others and
    // must not meet records from before the drag.
    for (EBoard* cell : chain) cell->ConveyerBeltUpdate(true);
}

void EBoard::TurnBelt(bool up) {
    if (!Holds(PanelType::ConveyerBelt)) return;
    ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    // Neighbours fix both sides of a Mid; only the open side of a Start or End turns.
    if (belt.Type != ConveyerBeltType::Mid) {
        ConveyerBeltDir& side = belt.Type == ConveyerBeltType::Start ? belt.Dir_In : belt.Dir_Out;
        side = up ? Extensions::Before(side) : Extensions::Next(side);
    }
    ConveyerBeltUpdate(true);
}

void EBoard::ConveyerBeltUpdate(bool save) {
    // Runs before DrawBelt because it may turn the cell into a Mid, which has no portal.
    CloseLoop();
    DrawBelt();
    if (save) SaveCopyData();
}

void EBoard::CloseLoop() {
    if (m_ConveyerBeltInfo.Type == ConveyerBeltType::Mid) return;
    const bool isStart = m_ConveyerBeltInfo.Type == ConveyerBeltType::Start;
    const auto& cells = EditorManager::Instance->m_ListEBoard;
    // Every cell has a belt record, and an untouched one reads as the start of chain 0: only real belts
    // count.
    const auto partner = std::ranges::find_if(cells, [&](const EBoard* cell) {
        return cell->Holds(PanelType::ConveyerBelt) &&
               cell->m_ConveyerBeltInfo.Type == (isStart ? ConveyerBeltType::End : ConveyerBeltType::Start) &&
               cell->m_ConveyerBeltInfo.WaropIndex == m_ConveyerBeltInfo.WaropIndex;
    });
    if (partner == cells.end() || !IsArroundBoard(**partner)) return;

    EBoard& start = isStart ? *this : **partner;
    EBoard& end = isStart ? **partner : *this;
    if (start.m_ConveyerBeltInfo.Dir_In != start.GeDirOtherBoard(end)) return;
    if (end.m_ConveyerBeltInfo.Dir_Out != end.GeDirOtherBoard(start)) return;
    // Both ends become Mid before the partner updates, so its own CloseLoop returns at once and
    // the recursion stops. The caller draws this cell; the partner has to be drawn and saved here.
    start.m_ConveyerBeltInfo.Type = end.m_ConveyerBeltInfo.Type = ConveyerBeltType::Mid;
    (*partner)->ConveyerBeltUpdate(true);
}

ConveyerBeltDir EBoard::GeDirOtherBoard(const EBoard& other) const {
    if (other.X != X) return other.X < X ? ConveyerBeltDir::Left : ConveyerBeltDir::Right;
    return other.Y < Y ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom;
}

bool EBoard::IsArroundBoard(const EBoard& other) const {
    // A diagonal neighbour has a distance of 2 and the cell itself 0, so neither counts.
    return std::abs(other.X - X) + std::abs(other.Y - Y) == 1;
}

}  // namespace crumbtrail
