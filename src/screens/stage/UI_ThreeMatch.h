#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/StageView.h"
#include "foundation/save/GameData.h"
#include "platform/scene/SceneStatic.h"
#include "screens/UI_Base.h"
#include "screens/tutorial/TutorialTarget.h"

namespace crumbtrail {

class GameManager;
class GoalItem;
class Label;
class MatchManager;
class Prefab;
class RewardBox;
class SpriteRenderer;

/// The boosters. The value is also the index into the player's counts.
enum class CashItem { None = -1, Hammer, Bomb, Lightning };

/// The screen over the board: moves, goals, score, pause and boosters. The rules call it as play goes on, and
/// reach the tutorial, the reward box and the pop-ups through it.
class UI_ThreeMatch : public UI_Base, public StageView {
public:
    static inline SceneStatic<UI_ThreeMatch*> Instance;
    /// The gauge lies centred on its parent, and the star markers are placed along it.
    static constexpr float kGaugeLength = 156;
    /// The depth of `UI_Block`. Adding one more than that lifts a widget over it.
    static constexpr int kBlockDepth = 1000;
    /// The buttons of the boosters, by `CashItem`.
    static constexpr std::array<std::string_view, kBoosterCount> kBoosterButtons = {"C_Item1", "C_Item2",
                                                                                    "C_Item3"};
    static constexpr const char* kBoosterIcons[kBoosterCount] = {"icon_hammer", "icon_bomb", "icon_thunder"};

    UI_ThreeMatch() : UI_Base(GAMESTATE::ThreeMatch) {}
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void StartUI() override;
    void EndUI() override;

    // The top bar and the buttons (UI_ThreeMatch.cpp).

    void UI_Init() override;
    void MissionInit(const std::vector<MissionInfo>& listInfo, bool isScoreMission) override;
    void MissionUpdate(int index, const MissionInfo& info) override;
    void MoveLimitSetting(int cnt) override;
    void MoveWarning() override;
    void MoveWarning_Sound();
    /// Takes the warning colours off the moves.
    void StartUI_Animation(bool anim);
    void ScoreUIInit() override;
    void ScoreUpdate(int score, bool init) override;
    void JellyMon_Select(bool var) override;
    float Top_Point() const override;
    float Bottom_Point() const override;
    /// Acts by the name of the pressed object.
    void ButtonClick(SceneObject& obj);

    // What flies and floats over the board (UI_ThreeMatchEffects.cpp).

    void ScoreText(int Score, Vec3 pos, ColorType type) override;
    void ComboText(int combo) override;
    void ShufflingText() override;
    void BonusTime();
    void GetMissionItemAnim(SceneObject* target, int index, MissionKind kind, int sequence, bool scale,
                            const Action& action) override;
    void GetMissionItemAnim_Stele(SceneObject* target, int index, MissionKind kind, int sequence, bool scale,
                                  SteleType steletype, const Action& action) override;
    /// The point of the interface's world that lies over `onBoard`.
    static Vec3 OverBoard(Vec3 onBoard);

    // Boosters (UI_ThreeMatchBoosters.cpp).

    /// Selects a booster, offers to buy one that has run out, or with `None` ends the selection.
    void CashItemSelect(CashItem c_item);
    /// Shows the player's count on a booster's button.
    void CashItemUpdate(int index);
    void CashItemUse(Board& board) override;
    /// Takes one of the selected booster away and ends the selection.
    void CashItemUseApply();

    // Handed on to others (UI_ThreeMatchLinks.cpp).

    void RewardBox_ReStart() override;
    void RewardBox_Close() override;
    bool isTutorial() const override;
    void Tutorial_Stage_Init() override;
    void Tutorial_Start(int stage, int start_page, int end_page) override;
    void Tutorial_End() override;
    bool Tutorial_PointAt(int stage, int page, int x, int y) override;
    void ClearAdOffer() override;
    void ShowLoadFailure(int stage, const std::string& reason) override;
    bool ShowMissionPop(const crumbtrail::Stage& stage) override;
    void ShowClearPop() override;
    void ShowGameOverPop() override;
    void ShowContinuePop(int continueType, int failCnt) override;

    // Set by the layout.
    SceneObject* ThreeMatch_Obj = nullptr;
    SceneObject* m_TopBar = nullptr;
    SceneObject* m_EffectLayer = nullptr;  ///< The parent of everything taken from the pool.
    SpriteRenderer* m_Backdrop = nullptr;
    Label* Stage = nullptr;
    Label* MoveLabel = nullptr;
    Label* MoveTitle = nullptr;
    std::vector<GoalItem*> m_ListGoalItem;
    Label* m_ScoreMission = nullptr;
    SceneObject* m_ScoreClearCheck = nullptr;
    SceneObject *Score1_trm = nullptr, *Score2_trm = nullptr, *Score3_trm = nullptr;
    SceneObject *Star1 = nullptr, *Star2 = nullptr, *Star3 = nullptr;
    SpriteRenderer* ScoreGauge = nullptr;
    Label* ScoreLabel = nullptr;
    std::array<Label*, kBoosterCount> List_CashItemLabel{};
    std::array<SceneObject*, kBoosterCount> List_CashItemPlus{};
    std::array<SceneObject*, kBoosterCount> List_CashItem{};  ///< The locks.
    std::array<SceneObject*, kBoosterCount> List_CashItemUnLockEffect{};
    std::array<int, kBoosterCount> List_CashItemUnLock = {6, 9, 12};  ///< The first stage of each.
    SceneObject* UI_Block = nullptr;
    SceneObject* UI_JellyMonText = nullptr;
    SceneObject *m_StartButton = nullptr, *m_EndButton = nullptr;  ///< Shown only in cheat mode.
    RewardBox* m_RewardBox = nullptr;
    std::vector<TutorialTarget> List_Tutorial_Target;

    GameManager* GameMgr = nullptr;
    MatchManager* MatchMgr = nullptr;
    SceneObject* SelectCashItemObject = nullptr;  ///< The booster button pressed last.
    CashItem SelectCashItem = CashItem::None;

private:
    /// Drops whatever the last play left under way: flights, a booster and its selection, the tutorial.
    void EndPlay();
    void ShowBanner() const;
    void Pause();
    void ColorMoves(Color text, Color outline);
    void LightStar(SceneObject& star, std::string_view sound, bool silent);
    void PlayStarBurst(Vec3 pos);
    /// Swells the label, and writes `number` once it is back to its size.
    static void PulseTo(Label& label, int number, float scale, float swell, float settle);

    SceneObject& TakeEffect(const Prefab& prefab);
    SpriteRenderer& TakeGoalPiece(SceneObject* target, const std::string& picture);

    /// Set for a new stage until its moves are shown.
    bool m_MovesUnset = true;
    Routine Co_GoalFlight(SceneObject* piece, int index, int sequence, bool scale, Action action);
    Routine Co_SteleFlight(SceneObject* piece, int index, int sequence, bool scale, Action action);
    Routine Co_FlyToGoal(SceneObject* piece, int index, int sequence, Action action);

    void SetUpBoosters();
    void EndSelection();
    /// Lifts that button over the block and lowers the one that was lifted before. May be null.
    void LiftButton(SceneObject* button);
    void OfferToBuy(CashItem booster);
    SceneObject& TakeBoosterScene(const Prefab& prefab, const Board& board, Vec2 offset);
    Routine C0_CashItemUse(Board* board, CashItem c_item);
    Routine Co_Hammer_Scene(Board* board, Action ability);
    Routine Co_Bomb_Scene(Board* board, Action ability);
    Routine Co_Thunder_Scene(Board* board, Action ability);

    float Start1_Score_Percent = 1, Start2_Score_Percent = 1;  ///< As shares of the third star's score.
    float Start3_Gauge_Percent = 1;                            ///< The fill at the third star.
    SceneObject* m_LiftedButton = nullptr;
};

}  // namespace crumbtrail
