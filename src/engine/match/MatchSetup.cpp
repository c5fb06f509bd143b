// Setting a stage up, from its file to its first move.

#include "engine/board/Border.h"
#include "engine/board/DropStarts.h"
#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "engine/panels/blockers/RingPanel.h"
#include "engine/panels/machines/ConveyerBeltPanel.h"
#include "engine/steps/BaseStep.h"
#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/stage/DataManager.h"
#include "pieces/ItemManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/collectables/JellyMon.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Random.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

// Takes a stage from its record to a board that is ready to play. The overloads of StartGame meet
// in the one that takes a Stage, which ends the last play, resets the counters, sets the goals,
// then fills the board with panels and pieces. The stage is kept in m_CSD, and MissionManager
// works on that same object through a pointer, so the goals must be set before anything changes
// the move limit. Pieces are placed by a routine that finishes later, after matches present at the
// start have been rerolled. A DataError on the way leads to FailToLoad.
constexpr int kLastStageWithRelief = 10000;
/// Relief never leaves fewer colours in play than one below this.
constexpr std::size_t kColorsNeededForRelief = 5;
constexpr int kMostRerollPasses = 200;
/// How far the board sits below the middle of its space; further with a banner at the top.
constexpr float kDropWithoutBanner = -0.5f;
constexpr float kDropWithBanner = -0.85f;

bool IsMarker(PanelType type) {
    // The comparison takes in every panel type declared up to Warp_In, so this depends on the
    // order of that enum.
    return type == PanelType::ConveyerBelt || type <= PanelType::Warp_In;
}

/// How many lines, counted from one side, hold nothing but holes; 0 if all do.
template <typename CellOf>
int CountEmptyLines(CellOf cellOf) {
    for (int line = 0; line < kBoardSize; ++line) {
        for (int along = 0; along < kBoardSize; ++along) {
            if (!cellOf(line, along)->IsHole()) return line;
        }
    }
    // An empty board counts as having no empty lines, so BoardPosionSetting does not shift it.
    return 0;
}

}  // namespace

void MatchManager::StartGame(int stage) {
    m_UIMgr->ClearAdOffer();
    LoadAndStart(stage, 0);
}

void MatchManager::StartGame() {
    LoadAndStart(m_StageIndex, m_DataSet);
}

// The record is read into a local first. If that fails, m_StageIndex still names the previous
// stage.
void MatchManager::LoadAndStart(int stage, int set) {
    Stage record;
    try {
        record = DataManager::LoadStage(stage, set);
    } catch (const DataError& error) {
        return FailToLoad(stage, error);
    }
    m_StageIndex = stage;
    StartGame(std::move(record));
}

void MatchManager::FailToLoad(int stage, const DataError& error) {
    LogError("{}", error.what());
    EndLastPlay();
    m_UIMgr->ShowLoadFailure(stage, error.what());
}

void MatchManager::StartGame(Stage stage) {
    LogInfo("게임 시작 버튼 클릭");
    // Routines and tweens are stopped before the pool takes its objects back, or one could go on
    // moving a piece that the new stage has already taken.
    EndLastPlay();
    ObjectPool::Instance->Restore_All();
    GameField->SetActive(true);
    SoundManager::Instance()->PlayBGM(Random::Int(0, 2) == 0 ? "play_bgm1" : "play_bgm2");
    // The play changes this copy, for instance when MoveLimitApply counts limit_Move down. That is
    // why a restart loads the record again instead of reusing it.
    m_CSD = std::move(stage);
    if (!m_CSD.isUseGravity) m_CSD.CreateGravity();

    StepInit();
    VariableInit();
    try {
        // A failure here leaves before any goal, panel or piece of the new stage is set up.
        ItemManager::Instance->Init();
    } catch (const DataError& error) {
        return FailToLoad(m_StageIndex, error);
    }
    m_UIMgr->UI_Init();
    MissionManager::Instance->MissionSetting(m_CSD);
    const bool waitsForPopup = m_UIMgr->ShowMissionPop(m_CSD);
    StageSetting();
    // Needs both steps above it: MissionSetting points the mission manager at m_CSD, which
    // MoveAddCnt changes, and StageSetting fills the colour list that is thinned out here.
    CrazyLevelSetting();
    BoardSetting();
    PanelSetting();
    ItemManager::Instance->Init_ObjectPool_Item();
    // The routine waits for a fixed step, so the lines below run before the colours are rerolled.
    // TutorialCheck is called from it only if no mission popup holds up the start.
    StartRoutine(Co_ItemSetting(!waitsForPopup));
    BoardPosionSetting();
    m_UIMgr->RewardBox_ReStart();
}

// Runs before each new play and also after a failed load, so it must not count on a play being
// under way.
void MatchManager::EndLastPlay() {
    FocusInit();
    HintInit();
    AbilityManager::Instance->Reset();
    // What is back in the pool may have tweens left too.
    KillTweensWithin(Object());
    KillTweensWithin(ObjectPool::Instance->Object());
    for (Component* component : Object().GetAllInChildren<Component>()) component->StopRoutines();

    // The step stays as the last play left it; nothing takes a touch until the next play begins.
    m_MatchState = MatchState::PrepareGame;
    m_TouchState = TouchState::Switching;
    // A routine stopped in the middle of a slide can no longer clear m_MoveInFlight itself.
    m_MoveInFlight = SpecialEffect = IsShowComboText = false;
    CreateCnt = 0;
    // From here on most of the state is static. It belongs to no single piece or cell and would
    // carry over into the next stage.
    BaseStep::isItemStep = false;
    Item::SwitchStart = false;
    Item::SwitchingTouch = false;
    JellyMon::ResetForStage();
    Board::s_UnderWay = 0;
    Board::isTutorialSeed = false;
    Board::List_Seed->clear();
}

void MatchManager::VariableInit() {
    // Combos count from 1, not 0, because ComboPlus subtracts 1 to pick its clip.
    ComboCnt = ComboCntForBonusTime = 1;
    BonusTime10ComboAddBlock = BonusTime20ComboAddBlock = false;
    CountineFail = GameScore = 0;
    m_UIMgr->ScoreUpdate(0, true);
}

void MatchManager::StageSetting() {
    m_AppearColor.clear();
    for (int index = 0; index < kColorCount; ++index) {
        // The record's flags start at index 0 but colours at 1, so index 0 stands for colour 1.
        if (m_CSD.appearColor[index]) m_AppearColor.push_back(ColorType{index + 1});
    }
}

void MatchManager::CrazyLevelSetting() {
    m_CrazyColorProb = 0;
    if (m_StageIndex > kLastStageWithRelief) return;
    const int fails = GameManager::Instance->m_GameData.SSD_GetData(m_StageIndex).FailCount;
    if (fails < 3) return;
    // Three to seven fails give 3 extra moves, eight or more give 5. The limit was set from the
    // record just before, so this adds to it.
    MissionManager::Instance->MoveAddCnt(MissionManager::MoveAddType::None, fails < 8 ? 3 : 5);

    // From the fourth fail on a colour grows rarer with each, and is gone at the seventh. From the eighth on
    // the same happens to a second one.
    int level = std::min(fails - 3, 8);
    // Goes from the highest colour number down and spends up to 4 levels on each colour. Nine
    // fails give level 6: the first colour is dropped, which leaves 2, and the next becomes rare
    // with 9 - 2 * 2 = 5. Then level is -2 and the loop ends. With only five colours in play,
    // dropping one leaves four and stops it sooner.
    for (int number = kColorCount; number >= 1 && level > 0 && m_AppearColor.size() >= kColorsNeededForRelief;
         --number) {
        // Colour goals share their numbers with the colours, so a colour the player has to collect
        // is passed over, and the level is kept for the next one.
        const bool isGoal =
            m_CSD.isOrderNMission &&
            std::ranges::count(m_CSD.missionInfo, MissionKind{number}, &MissionInfo::kind) > 0;
        if (isGoal || std::erase(m_AppearColor, ColorType{number}) == 0) continue;
        if (level < 4) {
            // Below level 4 the colour stays in play but moves to the end of the list, with 7, 5
            // or 3 for levels 1, 2 and 3.
            m_AppearColor.push_back(ColorType{number});
            m_CrazyColorProb = 9 - 2 * level;
        }
        level -= 4;
    }
}

void MatchManager::BoardSetting() {
    for (int index = 0; index < kCellCount; ++index)
        m_ListBoard[index]->Init(CellX(index), CellY(index), m_CSD);
    Board::AddMgrVarClear();
    Board::SpecialPanelDestory();
}

void MatchManager::PanelSetting() {
    std::vector<Point> tiles;
    for (Board* cell : m_ListBoard) {
        for (const PanelData& panel : m_CSD.panels[cell->Index()].listinfo) {
            const std::string addInfo = panel.addData.value_or("");
            if (IsMarker(panel.paneltype)) {
                cell->GenSpecialPanel(panel.paneltype, panel.defence, panel.value, addInfo);
            } else if (panel.paneltype == PanelType::Default_Full) {
                cell->DefaultPanel(panel.paneltype, panel.defence, panel.value, addInfo);
                // Only these tiles shape the border mesh built at the end.
                tiles.push_back({cell->X, cell->Y});
            } else {
                cell->GenPanel(panel.paneltype, panel.defence, panel.value, addInfo);
            }
        }
    }
    // Belts are joined after all cells have their panels, since a start may come before its end in
    // board order.
    ConveyerBeltAddSetting();
    m_ListDropStart.clear();
    std::ranges::copy_if(m_ListBoard, std::back_inserter(m_ListDropStart), &Board::isListDrop);
    // Drop starts marked on the board take precedence; they are worked out only if there are none.
    if (m_ListDropStart.empty()) GetBoardDropStartSetting();
    GetGravitySetting();
    m_Border->SetBorderMesh(tiles);
}

void MatchManager::ConveyerBeltAddSetting() {
    // Pairs each start with the end of the same WaropIndex. If several ends share it, the last in
    // the list wins; if none does, EndBoard is left as it was.
    for (ConveyerBeltPanel* start : *Board::m_ListConveyerBeltPanel) {
        if (start->m_ConveyerBeltInfo.Type != ConveyerBeltType::Start) continue;
        for (const ConveyerBeltPanel* end : *Board::m_ListConveyerBeltPanel) {
            const ConveyerBeltInfo& info = end->m_ConveyerBeltInfo;
            if (info.Type == ConveyerBeltType::End &&
                info.WaropIndex == start->m_ConveyerBeltInfo.WaropIndex) {
                start->EndBoard = end->m_Board;
            }
        }
    }
}

void MatchManager::GetBoardDropStartSetting() {
    m_ListDropStart = FindDropStarts(m_ListBoard);
    LogInfo("★★★★★★★ LineCount ★★★★★★★ {}", m_ListDropStart.size());
}

void MatchManager::GetGravitySetting() {
    m_ListDropHead.clear();
    // A head is a cell that nothing real drops into: each of its sources is null or
    // m_IsCreatorEmpty. A cell without sources passes too.
    std::ranges::copy_if(m_ListBoard, std::back_inserter(m_ListDropHead), [](const Board* cell) {
        return std::ranges::all_of(cell->Drops(),
                                   [](const Board* source) { return !source || source->m_IsCreatorEmpty; });
    });
    LogInfo("★★★★★★★ ListDropHead ★★★★★★★ {}", m_ListDropHead.size());
}

Routine MatchManager::Co_ItemSetting(bool thenPlay) {
    for (Board* cell : m_ListBoard) {
        if (cell->IsNowItemEmpty()) cell->GenItem(m_CSD.items[cell->Index()], m_CSD.colors[cell->Index()]);
    }
    co_await NextFixedStep{};
    // A new colour can complete a match with a neighbour, so passes repeat until one changes
    // nothing. The limit keeps a board that cannot be settled from looping forever.
    for (int pass = 0; pass < kMostRerollPasses && MatchsCheckAndChange(); ++pass) continue;
    start_Shuffling();
    if (thenPlay) TutorialCheck();
}

bool MatchManager::MatchsCheckAndChange() {
    bool changed = false;
    const auto reroll = [&changed](Item& item) {
        item.SetColorRandomOther();
        changed = true;
    };
    for (Board* cell : m_ListBoard) {
        // Only pieces whose colour the record leaves to chance are changed for a match; set
        // colours stay, even where they form one.
        if (m_CSD.colors[cell->Index()] == ColorType::Rnd && !cell->FindMatchesAround(2).empty())
            reroll(*cell->m_Item);
        if (!cell->m_IsRingBoard) continue;
        const ColorType ringColor = cell->GetPanel<RingPanel>()->m_Color;
        // A piece about to drop into a ring of its own colour is rerolled too, and here even a
        // colour set by the record gives way.
        for (const Board* source : cell->Drops()) {
            if (source && source->m_Item && source->m_Item->m_Color == ringColor) reroll(*source->m_Item);
        }
    }
    return changed;
}

void MatchManager::BoardPosionSetting() {
    constexpr int kLast = kBoardSize - 1;
    const int left = CountEmptyLines([this](int line, int along) { return GetBoard(line, along); });
    const int right = CountEmptyLines([this](int line, int along) { return GetBoard(kLast - line, along); });
    TopEmptyCnt = CountEmptyLines([this](int line, int along) { return GetBoard(along, line); });
    BottomEmptyCnt = CountEmptyLines([this](int line, int along) { return GetBoard(along, kLast - line); });

    const GameManager& game = *GameManager::Instance;
    const float middle =
        game.MatchCamera->ScreenToWorld({0, (m_UIMgr->Top_Point() + m_UIMgr->Bottom_Point()) / 2}).y;
    const Vec2 centre{0, middle + (game.m_GameData.AdsFreeChk ? kDropWithoutBanner : kDropWithBanner)};
    // The field's position is that of its first cell, so this goes half a board to the left and up
    // from the centre. Empty lines shift it by half a cell each: two empty columns on the left
    // move the field 2 * 0.36 = 0.72 to the left, which centres the part in use.
    const Vec2 firstCell = Vec2{right - left - kLast, TopEmptyCnt - BottomEmptyCnt + kLast} * (kCellSize / 2);
    GameField->SetPosition({centre + firstCell, 0});
}

}  // namespace crumbtrail
