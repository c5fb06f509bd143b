// The manager's life, its steps and the questions about the whole board.

#include "engine/match/MatchManager.h"

#include "engine/board/GravityDisplayer.h"
#include "engine/steps/StepTable.h"
#include "foundation/game/GameManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Random.h"

namespace crumbtrail {
namespace {

constexpr int kLastOpeningPage = 10;

// The order matters: `AddTo` fetches the `Board` from the object and writes to it.
const Prefab Board_Prefab("Board", [](SceneObject& object) {
    object.Add<Board>();
    GravityDisplayer::AddTo(object);
});

bool HoldsFreePlainPiece(const Board* cell) {
    return cell->Holds(ItemType::Normal) && cell->IsPanelItemExist() && cell->IsPanelItemBrust();
}

}  // namespace

// Starts with the view that shows nothing. Room for one entry per cell is taken here, so later
// hints need not grow either list.
MatchManager::MatchManager() : m_UIMgr(&m_NoScreens) {
    m_HintBoard.reserve(kCellCount);
    List_HintItem.reserve(kCellCount);
}

// Defined here because the header only declares `BaseStep`, and destroying the steps needs the
// full type.
MatchManager::~MatchManager() = default;

void MatchManager::OnCreate() {
    if (!Instance) Instance = this;
}

void MatchManager::OnFirstFrame() {
    // The place in the array is the number of the step type, by which `SetStep` finds it.
    for (int type = 0; type < kStepCount; ++type) m_DicStep[type] = MakeStep(StepType{type});
    for (int cell = 0; cell < kCellCount; ++cell) {
        m_ListBoard.push_back(ObjectPool::Instance->GetObject<Board>(Board_Prefab, *GameField));
    }
}

void MatchManager::OnFrame() {
    // There is no step until the first `SetStep`.
    if (m_Step) m_Step->Step_Process();
}

void MatchManager::TutorialCheck() {
    // A board that no shuffle could open has failed already.
    if (m_MatchState == MatchState::GameFail) return;
    // The tutorial is set up before play begins, and for data set 0 alone.
    if (m_DataSet == 0) {
        m_UIMgr->Tutorial_Stage_Init();
        m_UIMgr->Tutorial_Start(m_StageIndex, 0, kLastOpeningPage);
    }
    SetMatchState(MatchState::Playing);
}

void MatchManager::EndGame() {
    EndLastPlay();
    GameField->SetActive(false);
    GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
}

void MatchManager::GoToEditor() {
    Runtime::Current().LoadScene("EditorMode");
}

// The type and the step are both in place before `Step_Play` runs. If that changes the step again,
// the inner call's values stand, as nothing is written afterwards. Must not be called before
// `OnFirstFrame` has made the steps.
void MatchManager::SetStep(StepType type) {
    m_MoveInFlight = false;
    m_StepType = type;
    m_Step = m_DicStep[static_cast<int>(type)].get();
    m_Step->Step_Play();
}

void MatchManager::StepInit() {
    for (const auto& step : m_DicStep) step->Step_Init();
}

// `m_Step` is tested because the fields start out as `Playing` and `Wait`, so a stage that has not
// begun would otherwise look at rest.
bool MatchManager::IsAtRest() const {
    return m_Step && m_MatchState == MatchState::Playing && m_StepType == StepType::Wait && !m_MoveInFlight;
}

// The cells alone do not tell: hits under way and abilities are tracked outside them.
bool MatchManager::IsSettled() const {
    return std::ranges::none_of(m_ListBoard, &Board::IsBusy) && Board::s_UnderWay == 0 &&
           !AbilityManager::Instance->IsAbilityUnderWay();
}

Board* MatchManager::GetNormalItemBoard() const {
    Board::List cells;
    std::ranges::copy_if(m_ListBoard, std::back_inserter(cells), HoldsFreePlainPiece);
    // The upper bound is left out: 3 cells give an index from 0 to 2.
    return cells.empty() ? nullptr : cells[Random::Int(0, static_cast<int>(cells.size()))];
}

// Draws without putting back, so no cell comes twice. With 2 fit cells and a `count` of 5 it
// returns both; a `count` of 0 or less gives an empty list.
Board::List MatchManager::GetNormalItemBoards(int count) const {
    Board::List cells, chosen;
    std::ranges::copy_if(m_ListBoard, std::back_inserter(cells), [](const Board* cell) {
        return HoldsFreePlainPiece(cell) && !cell->m_ItemBrusting && !cell->m_DropAnim;
    });
    while (std::ssize(chosen) < count && !cells.empty()) {
        const auto drawn = cells.begin() + Random::Int(0, static_cast<int>(cells.size()));
        // Copied before the erase, which makes `drawn` invalid.
        chosen.push_back(*drawn);
        cells.erase(drawn);
    }
    return chosen;
}

}  // namespace crumbtrail
