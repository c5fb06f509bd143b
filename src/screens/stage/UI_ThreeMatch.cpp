/*
 * Runs the top bar and the buttons of the stage screen, turning what the rules report into
 * numbers, goal counts, a gauge and stars. `StartUI` has to come first, because it fetches the
 * managers that the other methods use unchecked. For each stage `UI_Init` clears away the last
 * play, and `MissionInit` and `ScoreUIInit` lay out goals and stars; the update methods then
 * follow the play. `ScoreUIInit` leaves behind the shares of the top score that `ScoreUpdate`
 * compares with. Presses come in through `ButtonClick`.
 */
#include "screens/stage/UI_ThreeMatch.h"

#include <utility>

#include <fmt/core.h>

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/save/MapParts.h"
#include "foundation/sound/SoundManager.h"
#include "screens/kit/Look.h"
#include "screens/stage/GoalItem.h"
#include "screens/stage/StageTemplates.h"
#include "screens/tutorial/TutorialManager.h"

namespace crumbtrail {

namespace {

constexpr int kPoolSize = 20;
constexpr int kSpecialStagesInPart = 10;
/// The top bar makes way for the banner advertisement, as the board does.
constexpr float kBannerDrop = -68;
constexpr Color kWarningText{1, 0, 0, 1};
constexpr Color kWarningOutline = Color::Bytes(75, 0, 0);

bool IsSpecialStage(int stage) {
    return stage > kSpecialStageBase;
}

/// The part of the map, from 0, whose scenery lies behind the stage.
int SceneryOf(int stage) {
    // The cap gives special stages beyond the last part that part's scenery.
    if (IsSpecialStage(stage))
        return std::min((stage - kSpecialStageBase) / kSpecialStagesInPart, kMapPartCount - 1);
    // Moves on only when the stage lies past all those before the next part. If 20 stages come
    // before part 1, stage 20 still belongs to part 0 and stage 21 to part 1.
    int part = 0;
    while (part + 1 < kMapPartCount && stage > StagesBeforePart(part + 1)) ++part;
    return part;
}

float GoalX(std::size_t index, std::size_t count) {
    // The row is centred on 0: three goals at a pitch of 60 stand at -60, 0 and 60. A full row is
    // set closer. `count` must be at least 1, which holds because `MissionInit` asks only for
    // goals that it shows.
    const float pitch = count < MissionManager::kMostGoals ? 60 : 50;
    return (index - (count - 1) / 2.f) * pitch;
}

Sequence Pulse(SceneObject& object, float scale, float swell, float settle) {
    // Two pulses at once would fight over the scale. The new one starts from whatever size the old
    // one had reached, and ends at 1.
    KillTweens(object);
    return Sequence(object).Append(TweenScale(object, scale, swell)).Append(TweenScale(object, 1, settle));
}

}  // namespace

void UI_ThreeMatch::OnFirstFrame() {
    ObjectPool::Instance->CreatePool(PF_GetMissionItem, kPoolSize);
    ObjectPool::Instance->CreatePool(PF_ScoreText, kPoolSize);
}

void UI_ThreeMatch::StartUI() {
    MoveTitle->Object().SetActive(true);
    ThreeMatch_Obj->SetActive(true);
    GameMgr = GameManager::Instance;
    MatchMgr = MatchManager::Instance;
    ShowBanner();
    m_StartButton->SetActive(GameMgr->isCheatModeOn);
    m_EndButton->SetActive(GameMgr->isCheatModeOn);
}

void UI_ThreeMatch::EndUI() {
    // Nothing is cleared if the screen was never started or the pool is already gone.
    if (MatchMgr && ObjectPool::Instance) EndPlay();
    ThreeMatch_Obj->SetActive(false);
}

void UI_ThreeMatch::EndPlay() {
    // Routines and tweens end before the pieces go back, or they would go on moving objects that
    // the pool may have handed out again.
    StopRoutines();
    KillTweensWithin(*m_EffectLayer);
    // Loops over a copy, so that `Restore` may take effects off the layer without upsetting the
    // loop.
    for (SceneObject* effect : std::vector(m_EffectLayer->Children())) ObjectPool::Instance->Restore(*effect);
    EndSelection();
    JellyMon_Select(false);
    TutorialManager::Instance->Abandon();
}

void UI_ThreeMatch::UI_Init() {
    EndPlay();
    const int stage = MatchMgr->m_StageIndex;
    Stage->SetText(IsSpecialStage(stage) ? fmt::format("S{} STAGE", stage % kSpecialStagesInPart)
                                         : fmt::format("{} STAGE", stage));
    m_Backdrop->m_Sprite = fmt::format("stage_backdrop_{}", SceneryOf(stage) + 1);
    m_TopBar->SetLocalXY({0, GameMgr->m_GameData.AdsFreeChk ? 0 : kBannerDrop});
    m_MovesUnset = true;
    SetUpBoosters();
}

float UI_ThreeMatch::Top_Point() const {
    return 456;
}

float UI_ThreeMatch::Bottom_Point() const {
    return -432;
}

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo, bool isScoreMission) {
    // A score mission is shown as one text in place of the goal items. The test for an empty list
    // protects `front()` below.
    const bool showsScore = isScoreMission && !listInfo.empty();
    m_ScoreMission->Object().SetActive(showsScore);
    m_ScoreClearCheck->SetActive(false);
    if (showsScore) m_ScoreMission->SetText(fmt::format("{} Score", listInfo.front().count));

    // Never more than the items that were built, however long the list is.
    const std::size_t shown = isScoreMission ? 0 : std::min(listInfo.size(), m_ListGoalItem.size());
    for (std::size_t i = 0; i < m_ListGoalItem.size(); ++i) {
        GoalItem& goal = *m_ListGoalItem[i];
        goal.Object().SetActive(i < shown);
        if (i >= shown) continue;
        goal.SetInfo(listInfo[i]);
        goal.Object().SetLocalXY({GoalX(i, shown), 0});
    }
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
    if (info.kind == MissionKind::Score) {
        // `count` is what is still missing, so the tick comes at 0 or below. The label keeps
        // showing the target.
        if (info.count <= 0) m_ScoreClearCheck->SetActive(true);
        return;
    }
    // `index` is the goal's place in the list given to `MissionInit`; `at` throws if there is no
    // such item.
    GoalItem& goal = *m_ListGoalItem.at(index);
    goal.SetLabel(info.count, false);
    Pulse(goal.Object(), 1.4f, 0.1f, 0.05f);
    PlayStarBurst(goal.Object().Position() - Vec3{0, 0.01f, 0});
}

void UI_ThreeMatch::PulseTo(Label& label, int number, float scale, float swell, float settle) {
    // For the moves, with 0.05 s each way, the new number appears 0.1 s after the call. The
    // callback runs on the parent, so the label needs one.
    Pulse(label.Object(), scale, swell, settle);
    // Apart from the pulse, which the next number cuts short: a quick run of numbers still shows.
    Sequence(*label.Object().Parent()).InsertCallback(swell + settle, [&label, number] {
        label.SetText(std::to_string(number));
    });
}

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    // A new stage shows its moves in the frame that it shows its goals, not the last stage's for a moment.
    if (std::exchange(m_MovesUnset, false)) MoveLabel->SetText(std::to_string(cnt));
    PulseTo(*MoveLabel, cnt, 1.5f, 0.05f, 0.05f);
}

void UI_ThreeMatch::MoveWarning() {
    TakeEffect(PF_MoveWarning);
    ColorMoves(kWarningText, kWarningOutline);
    MoveWarning_Sound();
}

void UI_ThreeMatch::MoveWarning_Sound() {
    PlayEffect("5move_reminder");
}

void UI_ThreeMatch::StartUI_Animation(bool /*anim*/) {
    ColorMoves(kWhite, kDarkTeal);
}

void UI_ThreeMatch::ColorMoves(Color text, Color outline) {
    // The two labels differ in size, so each keeps its own and takes only the new colours.
    for (Label* label : {MoveLabel, MoveTitle})
        label->SetStyle(OutlinedText(label->Style().size, outline, text));
}

void UI_ThreeMatch::ScoreUIInit() {
    for (SceneObject* star : {Star1, Star2, Star3}) star->SetActive(false);
    ScoreGauge->SetFillAmount(0);
    ScoreLabel->SetText("0");

    const auto& stage = MatchMgr->m_CSD;
    // Prevents a division by zero below; markers and shares then stay as they are.
    if (stage.scoreStar3 == 0) return;
    const float length = Score3_trm->LocalPosition().x + kGaugeLength / 2;
    // Turns a score into a share of the third star's score and sets the marker there. With a
    // length of 156, a first star at 3000 of 12000 has the share 0.25 and stands at 39 - 78 = -39.
    const auto place = [&](SceneObject& marker, int score) {
        const float share = static_cast<float>(score) / stage.scoreStar3;
        marker.SetLocalXY({length * share - kGaugeLength / 2, marker.LocalPosition().y});
        return share;
    };
    Start1_Score_Percent = place(*Score1_trm, stage.scoreStar1);
    Start2_Score_Percent = place(*Score2_trm, stage.scoreStar2);
    Start3_Gauge_Percent = length / kGaugeLength;
}

void UI_ThreeMatch::ScoreUpdate(int score, bool init) {
    PulseTo(*ScoreLabel, score, 1.2f, 0.07f, 0.03f);
    const int top = MatchMgr->m_CSD.scoreStar3;
    // With no top threshold, any score has reached it.
    const float share = top > 0 ? static_cast<float>(score) / top : score > 0;
    // Separate tests, so one big gain can light several stars at once. Stars already lit are
    // passed over by `LightStar`, so this can run at each change of the score.
    if (share >= Start1_Score_Percent) LightStar(*Star1, "star1", init);
    if (share >= Start2_Score_Percent) LightStar(*Star2, "star2", init);
    if (share >= 1) LightStar(*Star3, "star3", init);
    // The share is scaled so that the fill ends exactly at the third marker when the top score is
    // reached.
    ScoreGauge->SetFillAmount(share * Start3_Gauge_Percent);
}

void UI_ThreeMatch::LightStar(SceneObject& star, std::string_view sound, bool silent) {
    // Keeps the burst and the sound to the moment when the star first lights up.
    if (star.IsActive()) return;
    PlayStarBurst(star.Position());
    if (!silent) PlayEffect(sound);
    star.SetActive(true);
}

void UI_ThreeMatch::JellyMon_Select(bool var) {
    UI_Block->SetActive(var);
    UI_JellyMonText->SetActive(var);
}

void UI_ThreeMatch::ButtonClick(SceneObject& obj) {
    const std::string& name = obj.Name();
    if (const auto button = std::ranges::find(kBoosterButtons, name); button != kBoosterButtons.end()) {
        // The place in `kBoosterButtons` is the value of the `CashItem`, so both must keep the
        // same order.
        const auto booster = static_cast<CashItem>(button - kBoosterButtons.begin());
        SelectCashItemObject = &obj;
        // A second press on the selected booster ends the selection.
        CashItemSelect(booster == SelectCashItem ? CashItem::None : booster);
    } else if (name == "Pause") {
        Pause();
    } else if (name == "Button_Start" && MatchMgr->IsAtRest()) {
        MatchMgr->StartGame();
    } else if (name == "Button_End" && MatchMgr->IsAtRest()) {
        // The reason is set before the state, so that whatever reacts to `GameFail` finds it in
        // place.
        MissionManager::Instance->m_FailType = FailType::Limit_Move;
        MatchMgr->SetMatchState(MatchState::GameFail);
    }
}

}  // namespace crumbtrail
