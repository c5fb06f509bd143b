// Setting a cell up for a stage, and giving it panels.

#include "engine/board/Board.h"
#include "engine/board/GravityDisplayer.h"
#include "engine/match/MatchManager.h"
#include "engine/panels/PanelManager.h"
#include "engine/panels/blockers/BottleCagePanel.h"
#include "engine/panels/blockers/RingPanel.h"
#include "engine/panels/machines/ConveyerBeltPanel.h"
#include "engine/panels/machines/FoodArvPanel.h"
#include "platform/scene/Random.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

/// By `SQR_DIR`, from `TOP` on.
constexpr glm::ivec2 kSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
/// By `DROP_DIR`.
constexpr float kMarkerAngles[] = {0, 180, 90, -90};
// Negative, so the marker lies 0.08 inside the edge by which pieces leave.
constexpr float kBearStartInset = -0.08f;

template <typename T>
void RestoreAll(std::vector<T*>& panels) {
    for (Panel* panel : panels) ObjectPool::Instance->Restore(panel->Object());
    panels.clear();
}

}  // namespace

// Prepares the cell for a stage and drops what the last one left. The panels are added afterwards,
// by DefaultPanel, GenPanel and GenSpecialPanel, which rely on the position, stage and drop
// directions set here.
void Board::Init(int x, int y, const Stage& stage) {
    X = x;
    Y = y;
    m_CSD = &stage;
    for (std::size_t step = 0; step < std::size(kSteps); ++step) {
        // Slot 0 is not a neighbour, hence the shift by one: step 0 fills slot 1 with the cell at
        // (x, y - 1).
        m_Neighbours[step + 1] = MatchManager::Instance->GetBoard(x + kSteps[step].x, y + kSteps[step].y);
    }
    PossibleDrop_Dirs = stage.DropDirs[Index()];
    // List is a marker among the directions. It is taken out and kept as a flag before m_Drops is
    // filled, so that m_Drops matches PossibleDrop_Dirs entry by entry.
    isListDrop = std::erase(PossibleDrop_Dirs, DROP_DIR::List) > 0;
    SeleteDropIndex = 0;
    m_Drops.clear();
    for (const DROP_DIR dir : PossibleDrop_Dirs) m_Drops.push_back((*this)[dir]);
    Object().SetLocalPosition({kCellSize * x, -kCellSize * y, 0});

    ItemDestroy();
    if (m_DefaultPanel) ObjectPool::Instance->Restore(std::exchange(m_DefaultPanel, nullptr)->Object());
    RestoreAll(m_ListPanel);
    m_FoodArrive = nullptr;
    // This pointed into m_ListPanel, whose panels have just gone back to the pool.
    m_Creator = nullptr;
    m_WarpInBoard = m_WarpOutBoard = nullptr;
    CoveyerItem = nullptr;
    m_IsWarpInBoard = m_IsWarpOutBoard = m_IsCreatorEmpty = false;
    m_IsConveyerBeltBoard = m_IsCakeBoard = m_IsJamBoard = m_IsRingBoard = false;

    // The routines that would have cleared these end here.
    StopRoutines();
    m_GravityDisplayer->Hide();
    // Left true, m_ItemBrusting would make Take ignore the cell's next piece.
    m_ItemBrusting = m_PanelBrusting = m_isMatchBrust = m_MatchingCheck = false;
    ScoreShowing = m_ItemScoreDelay = m_PanelScoreDelay = false;
    m_PanelBrusting_Ctn = m_BrustScore = 0;
    m_NextItemType = ItemType::None;

    Side_Dir = Random::Int(0, 2) == 0 ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;
}

// Only forgets the pointers; the panels themselves are restored through m_ListPanel. RegisterPanel
// just appends, so this has to run before a new stage's panels are generated, or old entries would
// stay in the lists.
void Board::AddMgrVarClear() {
    m_ListMagicColorBoard->clear();
    m_ListBottlePanel->clear();
    m_ListRingPanel->clear();
}

void Board::SpecialPanelDestory() {
    m_WarpCount = 0;
    // Panels from GenSpecialPanel are not in m_ListPanel, so Init does not restore them; these
    // lists are where they are released.
    RestoreAll(*m_ListWarpPanel);
    RestoreAll(*m_ListFoodArvPanel);
    RestoreAll(*m_ListBearStartPanel);
    RestoreAll(*m_ListConveyerBeltPanel);
}

// Position, scale and rotation are set each time, so nothing carries over from an object's earlier
// use. The caller must store the panel where it will later be restored.
Panel& Board::MakePanel(PanelType type, int def, int val, std::string_view addInfo) {
    Panel& panel = *PanelManager::Instance->CreatePanel(type, Object());
    panel.Object().SetLocalPosition({0, 0, Panel::DepthOf(type)});
    panel.Object().SetLocalScale(1);
    panel.Object().SetLocalRotation(0);
    panel.Init(this, type, def, val, addInfo);
    return panel;
}

// Kept apart from m_ListPanel and not registered. The old pointer is overwritten, so Init must
// have released the previous panel.
void Board::DefaultPanel(PanelType type, int def, int val, std::string_view addInfo) {
    m_DefaultPanel = &MakePanel(type, def, val, addInfo);
}

// Adds a panel, or a share in one that covers several cells. With JewelTree_A at column 3, row 2,
// B is at (4, 2), C at (3, 3) and D at (4, 3), and all three list A's panel. The owning cell must
// therefore get its panel first.
void Board::GenPanel(PanelType type, int def, int val, std::string_view addInfo) {
    const auto share = [this](const Board& owner, PanelType kind) {
        m_ListPanel.push_back(owner.GetPanel(kind));
    };
    if (type == PanelType::JewelTree_B) return share(*Left(), PanelType::JewelTree_A);
    if (type == PanelType::JewelTree_C) return share(*Top(), PanelType::JewelTree_A);
    if (type == PanelType::JewelTree_D) return share(*TopLeft(), PanelType::JewelTree_A);
    // For a Stele, val is the index of the owning cell; only that cell makes the panel.
    if (type == PanelType::Stele && val != Index())
        return share(*MatchManager::Instance->m_ListBoard[val], type);

    Panel& panel = MakePanel(type, def, val, addInfo);
    m_ListPanel.push_back(&panel);
    RegisterPanel(panel);
}

// A panel that is not in this cell's list is left alone, so a repeated call does not restore it
// twice.
void Board::RemovePanel(Panel* panel) {
    if (std::erase(m_ListPanel, panel) > 0) ObjectPool::Instance->Restore(panel->Object());
}

void Board::RegisterPanel(Panel& panel) {
    using enum PanelType;
    const PanelType type = panel.m_PanelType;
    // This test and the next rely on the order of PanelType: a value moved into or out of either
    // range changes what counts as a cake or a creator.
    if (type >= Cake_A && type <= Cake_D) m_IsCakeBoard = true;
    if (type >= Creator_Key_TimeBomb && type <= Creator_Food) m_Creator = &panel;
    if (type == Creator_Empty) m_IsCreatorEmpty = true;
    if (type == Jam) m_IsJamBoard = true;
    if (type == MagicColor) m_ListMagicColorBoard->push_back(this);
    if (type == Bottle_Cage) m_ListBottlePanel->push_back(static_cast<BottleCagePanel*>(&panel));
    if (type == Ring) {
        m_IsRingBoard = true;
        m_ListRingPanel->push_back(static_cast<RingPanel*>(&panel));
    }
}

void Board::GenSpecialPanel(PanelType type, int def, int val, std::string_view addInfo) {
    // MakePanel centres the panel, so the marker is moved to its edge and turned afterwards.
    const auto addMarker = [&](float offset) -> Panel& {
        Panel& marker = MakePanel(type, def, val, addInfo);
        marker.Object().SetLocalPosition(GetDropPanelPostion(type, offset, offset));
        SetDropRotation(marker.Object());
        return marker;
    };
    switch (type) {
        case PanelType::ConveyerBelt:
            m_IsConveyerBeltBoard = true;
            m_ListConveyerBeltPanel->push_back(
                static_cast<ConveyerBeltPanel*>(&MakePanel(type, def, val, addInfo)));
            break;
        case PanelType::JellyBearStart: m_ListBearStartPanel->push_back(&addMarker(kBearStartInset)); break;
        case PanelType::FoodArrive:
            m_FoodArrive = static_cast<FoodArvPanel*>(&addMarker(0));
            m_ListFoodArvPanel->push_back(m_FoodArrive);
            break;
        case PanelType::Warp_Out:
            m_ListWarpPanel->push_back(&addMarker(-kCellSize));  // On the edge by which pieces come in.
            m_IsWarpOutBoard = true;
            // The two ends of a warp share the same val. FindWarp searches the stage data and not
            // the cells' flags, so the partner need not have been set up yet.
            m_WarpInBoard = FindWarp(PanelType::Warp_In, val);
            break;
        case PanelType::Warp_In:
            m_ListWarpPanel->push_back(&addMarker(0));
            m_IsWarpInBoard = true;
            m_WarpOutBoard = FindWarp(PanelType::Warp_Out, val);
            ++*m_WarpCount;
            break;
        default: LogError("특수한 패널 추가 ..");
    }
}

// Gives the cell with the lowest index if several match, and null if none does.
Board* Board::FindWarp(PanelType type, int value) const {
    for (int index = 0; index < kCellCount; ++index) {
        for (const PanelData& panel : m_CSD->panels[index].listinfo) {
            if (panel.paneltype == type && panel.value == value)
                return MatchManager::Instance->m_ListBoard[index];
        }
    }
    return nullptr;
}

ConveyerBeltPanel* Board::GetConveyerBeltPanel() const {
    const auto found = std::ranges::find(*m_ListConveyerBeltPanel, this, &Panel::m_Board);
    return found == m_ListConveyerBeltPanel->end() ? nullptr : *found;
}

// The drop vector points to where pieces come from, so it is negated to reach the side they leave
// by. Offset 0 gives half a cell, the leaving edge; -kCellSize gives minus half a cell, the entry
// edge.
Vec3 Board::GetDropPanelPostion(PanelType type, float offsetX, float offsetY) const {
    return {-Vec2{GetDropVector()} * (Vec2{offsetX, offsetY} + kCellSize / 2), Panel::DepthOf(type)};
}

void Board::SetDropRotation(SceneObject& marker) const {
    // The table has four entries, so Drop_Dir must be one of the first four values.
    marker.SetLocalRotation(kMarkerAngles[static_cast<int>(Drop_Dir())]);
}

}  // namespace crumbtrail
