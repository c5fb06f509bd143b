#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/StageView.h"
#include "engine/board/Board.h"
#include "engine/match/MatchTypes.h"
#include "foundation/game/GameScreens.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {

class BaseStep;
class Border;
class DataError;

/// Runs a stage: it owns the 81 cells, the steps of a turn and the record being played.
///
/// The routines of the rules belong to objects below this one's, or to this one's own components, and so do
/// the targets of their tweens. A stage start ends them all.
class MatchManager : public Component, public StageStarter {
public:
    static inline SceneStatic<MatchManager*> Instance;
    /// Raised after each accepted move.
    static inline SceneStatic<Event<>> SwitchingApply;

    MatchManager();
    ~MatchManager() override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // A stage's start and end (MatchManager.cpp, MatchSetup.cpp).

    /// A stage that cannot be loaded is reported to the screens, and nothing changes.
    void StartGame(int stage) override;
    /// The same stage again.
    void StartGame();
    /// `stage` must have passed `CheckPlayable`.
    void StartGame(Stage stage);
    /// Starts play, once the mission pop-up has closed.
    void TutorialCheck();
    void EndGame();
    void GoToEditor();

    /// Null off the grid.
    Board* GetBoard(int x, int y) const { return IsOnBoard(x, y) ? m_ListBoard[CellIndex(x, y)] : nullptr; }
    /// A random cell with a plain piece that may burst, or null.
    Board* GetNormalItemBoard() const;
    /// Up to `count` such cells that are neither bursting nor being filled.
    Board::List GetNormalItemBoards(int count) const;

    /// Makes a step current and enters it at once.
    void SetStep(StepType type);
    /// Stores the state and does what entering it means.
    void SetMatchState(MatchState state);
    /// Play waits for the player, and no swap, booster or jump is in flight: the board takes a touch and the
    /// stage a pause.
    bool IsAtRest() const;
    /// Nothing is bursting, falling or still to be hit.
    bool IsSettled() const;

    // Swaps, shuffles and hints (MatchSwap.cpp, MatchHints.cpp).

    void Switching(Item* a, Item* b);
    /// True if no move is possible.
    bool ShufflingCheck() const;
    Board::List GetCanSwitching(const Board& cell) const;
    /// Whether a piece of that colour, arriving at `cell` from `side`, would make a line.
    static bool IsPossibleMatch(const Board* cell, ColorType color, SQR_DIR side);
    /// The other pieces of that line.
    static Board::List GetPossibleMatch(const Board* cell, ColorType color, SQR_DIR side);
    /// The same, added to `line`.
    static void AddPossibleMatch(const Board* cell, ColorType color, SQR_DIR side, Board::List& line);
    static bool IsPossibleCombin(const Board* a, const Board* b);
    void start_Shuffling();
    void FocusShow();
    void FocusInit();
    template <typename T>
    bool FocusContainsItem() const {
        for (const Pulse& pulse : List_FocusItem) {
            if (dynamic_cast<T*>(pulse.item.Get())) return true;
        }
        return false;
    }
    void HintOffer();
    void HintInit();
    /// The cells of a move that the hint points out, or none. It stays until the next call.
    const Board::List& GetHintBoard() const;
    /// Plays the drop arrows from the head of every chain.
    void ShowGravity();

    // Combos and score (MatchScore.cpp).

    /// Bursts the matched cells of the list.
    void MatchBrust(const Board::List& cells);
    void ComboPlus(bool sound);
    void ComboText();
    void AddAppearColor();
    /// Every point comes in here. With a cell it is also shown there.
    void ScoreTextShow(int score, const Board* cell, ColorType color);

    // Bonus time and continues (MatchEnding.cpp).

    /// The first cell with a special piece that may burst now, or null.
    Board* GetSpecialItem() const;
    void StageFailCount(bool isfail) const;
    void Analytics_GameEnd(bool isClear) const;
    void Continue_BonusItem(int continueType, Action complete);

    // Set by the scene.
    SceneObject* GameField = nullptr;
    Border* m_Border = nullptr;
    StageView* m_UIMgr;  ///< Never null: a view that shows nothing until the screens plug theirs in.
    int m_DataSet = 0;

    Board::List m_ListBoard;
    Board::List m_ListDropStart;  ///< Where each frame's gravity pass starts.
    Board::List m_ListDropHead;   ///< Where the drop arrows start.

    StepType m_StepType = StepType::Wait;
    MatchState m_MatchState = MatchState::Playing;
    TouchState m_TouchState = TouchState::Switching;
    /// A swap, booster or jelly-monster jump has begun and has not yet handed the turn to the matching step.
    /// Whoever starts one sets it; any change of step clears it.
    bool m_MoveInFlight = false;
    /// An ability holds the turn: the matching step does nothing.
    bool SpecialEffect = false;

    int m_StageIndex = 0;
    Stage m_CSD;  ///< Play changes it and never saves it.
    std::vector<ColorType> m_AppearColor;
    /// Above 0, the last of `m_AppearColor` is rare: it takes part in that many of ten draws.
    int m_CrazyColorProb = 0;
    int ComboCnt = 1;
    int ComboCntForBonusTime = 1;
    bool BonusTime10ComboAddBlock = false;
    bool BonusTime20ComboAddBlock = false;
    bool IsShowComboText = false;
    int CountineFail = 0;  ///< Fails in this play.
    int GameScore = 0;
    int TopEmptyCnt = 0, BottomEmptyCnt = 0;  ///< Rows that hold only holes.
    int CreateCnt = 0;                        ///< Bonus pieces still being made.
    bool m_IsFocus = false;
    bool m_HintOffer = false;

private:
    /// A piece that swells and shrinks to catch the eye.
    struct Pulse {
        explicit Pulse(Item& piece);
        void Stop();

        ItemRef item;
        Tween tween;
    };

    void LoadAndStart(int stage, int set);
    /// Leaves a stage whose files cannot be read, and tells the player.
    void FailToLoad(int stage, const DataError& error);
    void EndLastPlay();
    void StepInit();
    void VariableInit();
    void StageSetting();
    void CrazyLevelSetting();
    void BoardSetting();
    void PanelSetting();
    void ConveyerBeltAddSetting();
    void GetBoardDropStartSetting();
    void GetGravitySetting();
    Routine Co_ItemSetting(bool thenPlay);
    bool MatchsCheckAndChange();
    void BoardPosionSetting();

    Routine Co_Switching(Item* a, Item* b);
    Routine Co_Combine(Item* a, Item* b, bool aAccepts);
    Routine Co_Exchange(Item* a, Item* b);
    void ApplyAcceptedMove();
    bool Reshuffle();
    void ScalePlainPieces(float scale);
    Routine Co_Shuffling();
    Routine Co_StopFocus();
    Routine Co_StopHint();

    void EnterGameClear();
    void EnterGameFail();
    Routine Co_BonusTime();
    Routine Co_BonusWave();
    Routine CreateBonusItem(Board* cell, bool truckbonus);
    Routine Co_AllBrustSpecialPiece();
    Routine Co_Continue_BonusItem(int continueType, Action complete);
    Routine Co_CreateSpecailItem(Board* cell, ItemType type, ColorType color);

    StageView m_NoScreens;
    std::array<std::unique_ptr<BaseStep>, kStepCount> m_DicStep;
    BaseStep* m_Step = nullptr;
    std::vector<Pulse> List_FocusItem, List_HintItem;
    /// Kept from hint to hint, so that a board at rest takes no memory.
    mutable Board::List m_HintBoard;
};

}  // namespace crumbtrail
