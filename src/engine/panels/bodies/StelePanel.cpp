/*
 * Keeps a picture under a group of cells until the last cover over them is gone. Init turns the
 * defence value into a shape and from it gets the cell list, the sprite and its offset. A cover
 * that loses its last layer looks up the stele in its own cell and calls Brust there, which checks
 * the whole group before it takes the picture off the board and reports it.
 */
#include "engine/panels/bodies/StelePanel.h"

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/stage/Footprint.h"
#include "pieces/effects/EffectManager.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {

namespace {

// A cover at Defence 0 no longer counts, even if it is still in the list: the last cover calls the
// stele from within its own OnLayerLost.
bool IsCovered(const Board* cell) {
    return std::ranges::any_of(cell->m_ListPanel, [](const Panel* panel) {
        return panel->m_PanelType == PanelType::Stele_Hide && panel->Defence > 0;
    });
}

}  // namespace

Vec2 StelePanel::GetCorrectPos(int steletype) {
    // For 3 x 2 cells this is (2, -1) half cells: one cell right and half a cell down. An unknown
    // type counts as a single cell and gets no offset.
    const Footprint shape = SteleFootprint(steletype).value_or(Footprint{1, 1});
    return Vec2(shape.width - 1, 1 - shape.height) * (kCellSize / 2);
}

void StelePanel::OnCreate() {
    Panel::OnCreate();
    List_Sprite = {"stele_2x1", "stele_1x2", "stele_2x2", "stele_3x2", "stele_2x3"};
}

void StelePanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSteleBoards(def);
    SetSprite(def);
    m_SpriteRender->Object().SetLocalXY(GetCorrectPos(def));
}

void StelePanel::SetSteleBoards(int type) {
    const Footprint shape = SteleFootprint(type).value_or(Footprint{});
    // The tall one lists its cells column by column, the others row by row.
    const bool byColumn = static_cast<SteleType>(type) == SteleType::Stele_2X3;
    m_ListSteleBoard.clear();
    for (int part = 0; part < shape.CellCount(); ++part) {
        // For 2 wide and 3 high, parts 0 to 5 become 0, 2, 4, 1, 3, 5: down the left column, then
        // down the right one.
        const int along = byColumn ? (part % shape.height) * shape.width + part / shape.height : part;
        m_ListSteleBoard.push_back(MatchManager::Instance->m_ListBoard[shape.Cell(m_Board->Index(), along)]);
    }
}

void StelePanel::Brust(Board* /*arroundRoot*/, Completion /*complete*/) {
    if (std::ranges::any_of(m_ListSteleBoard, IsCovered)) return;
    PlayEffect("slate_find");
    // Each cell of the group lets go of the same panel. The lines below still use its m_Board,
    // sprite and Defence, so it must outlive its removal.
    for (Board* cell : m_ListSteleBoard) cell->RemovePanel(this);
    MissionApply();
    MatchManager::Instance->ScoreTextShow(DestoryScore, m_Board, ColorType::None);
}

void StelePanel::MissionApply() {
    MissionManager::Instance->MissionApply_Stele(&m_SpriteRender->Object(), MissionType::Stele,
                                                 MissionKind::Stele, static_cast<SteleType>(Defence));
}

void SteleHidePanel::OnLayerLost(Vec3 place) {
    EffectManager::Instance->SteleHideEffect(place, Defence);
    PlayEffect("w_crush");
    if (Defence == 0) CheckSteleClear();
}

void SteleHidePanel::CheckSteleClear() {
    // The completion handed over is empty, so StelePanel::Brust must go on leaving it uncalled.
    if (Panel* stele = m_Board->GetPanel(PanelType::Stele)) stele->Brust(nullptr, {});
}

}  // namespace crumbtrail
