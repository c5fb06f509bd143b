/*
 * Gives pop-ups their opening and closing motions and the work that follows a close. OnCreate asks
 * the derived class for its opening clip and its closing clips and puts them into one Animator.
 * BeginClose raises the shield and starts a closing clip, whose last moment runs the end action.
 * That action normally calls Pop, which goes through the manager and hides the object; OnDisable
 * then resets the state for the next showing. The end actions of Parent_Pop and Child_Pop also
 * move the game on, guided by flags in GameManager.
 */
#include "screens/popups/base/ClosingPops.h"

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "platform/scene/UiPanel.h"
#include "platform/tween/Animator.h"
#include "screens/kit/Look.h"
#include "screens/map/StageItemManager.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {
namespace {

constexpr float kOffScreen = 1150;
constexpr float kPopTime = 0.28f;
constexpr float kDropTime = 0.42f;
constexpr float kLeaveTime = 0.3f;
constexpr float kShrinkTime = 0.18f;
constexpr int kFirstSpecialStage = 10001;

// Falls from 1150 to 24 below its place in the first 0.28 s, then settles at 0 by 0.42 s.
AnimationClip DropIn(SceneObject& popup) {
    return AnimationClip(kDropTime).Y(popup, {{0, kOffScreen}, {0.28f, -24, Ease::OutCubic}, {kDropTime, 0}});
}

AnimationClip SlideOut(SceneObject& popup, float to) {
    return AnimationClip(kLeaveTime).Y(popup, {{0, 0}, {kLeaveTime, to, Ease::InBack}});
}

}  // namespace

void ClosingPop::OnCreate() {
    m_Shield = &Object().AddChild("Shield");
    // Eight above the pop-up covers its inner panels and stays below the dimmer of a pop-up on
    // top, which lies nine above.
    m_Shield->Add<UiPanel>(Object().Get<UiPanel>()->m_Depth + 8);
    // The shield is a child of the pop-up and shrinks with it: at the closing scale of 0.7 it
    // still spans 2.8 screens.
    m_Shield->Add<Collider>(kScreenSize * 4.f).m_Depth = std::numeric_limits<int>::max();
    m_Shield->SetActive(false);

    // Must exist before AddClosings, which adds states to it.
    ani = &Object().Add<Animator>();
    ani->AddState("open", Opening());
    AddClosings();
    ani->Play("open");
}

// Runs however the pop-up is hidden, so one that is cut short in the middle of a close can be
// opened and closed again.
void ClosingPop::OnDisable() {
    m_Closing = false;
    m_Shield->SetActive(false);
}

// One name serves as both the state and its trigger. The transition starts from any state, so a
// close may interrupt the opening.
void ClosingPop::AddClosing(const char* parameter, AnimationClip clip, Action end) {
    clip.At(clip.Length(), std::move(end));
    ani->AddState(parameter, std::move(clip)).AddTransition(Animator::kAnyState, parameter, parameter);
}

void ClosingPop::BeginClose(const char* parameter) {
    if (!IsLive() || std::exchange(m_Closing, true)) return;
    m_Shield->SetActive(true);
    ani->SetBool(parameter, true);
}

void ClosingPop::Pop() {
    Popup_Manager::INSTANCE().Close(Object());
}

// Y and rotation are held at 0 because TO_BOTTOM leaves the object at -1150 and a tremble may
// leave it tilted; without them the next showing would start from there.
AnimationClip Parent_Pop::Opening() {
    return AnimationClip(kPopTime)
        .Y(Object(), {{0, 0}})
        .Rotation(Object(), {{0, 0}})
        .Scale(Object(), {{0, 0.6f}, {kPopTime, 1, Ease::OutBack}})
        .Alpha(Object(), {{0, 0}, {0.08f, 1}});
}

void Parent_Pop::AddClosings() {
    AddClosing("TO_BOTTOM", SlideOut(Object(), -kOffScreen), [this] { Popup_pop_WorldMap(); });
    AddClosing("COMEBACK_GAME",
               AnimationClip(kShrinkTime)
                   .Scale(Object(), {{0, 1}, {kShrinkTime, 0.7f, Ease::InBack}})
                   .Alpha(Object(), {{0.1f, 1}, {kShrinkTime, 0}}),
               [this] { Popup_pop_Game(); });
    // The tremble is entered only from "still", which follows the end of the opening, so it cannot
    // disturb that clip. "still" also sets the rotation back to 0.
    ani->AddState("tremble", AnimationClip(0.12f).Looping().Rotation(
                                 Object(), {{0, 0}, {0.03f, 1}, {0.09f, -1}, {0.12f, 0}}))
        .AddState("still", AnimationClip().Rotation(Object(), {{0, 0}}).Scale(Object(), {{0, 1}}))
        .AddTransitionAtEnd("open", "still")
        .AddTransition("still", "tremble", "VIB_CHK")
        .AddTransition("tremble", "still", "VIB_CHK", false);
}

void Parent_Pop::Vib_Start() {
    ani->SetBool("VIB_CHK", true);
}

void Parent_Pop::Vib_End() {
    ani->SetBool("VIB_CHK", false);
}

// Moves on to the next stage only if m_playnextdir is set and the stage played is the one after
// TotalnowStage: with 11 there, stage 12 qualifies, while a replay of stage 5 ends the game
// instead. The flag is cleared in each case.
void Parent_Pop::Popup_pop_WorldMap() {
    Pop();
    GameManager& game = *GameManager::Instance;
    if (game.GetGameState() == GAMESTATE::ThreeMatch) {
        MatchManager& match = *MatchManager::Instance;
        if (game.m_playnextdir && match.m_StageIndex == StageItemManager::Instance->TotalnowStage + 1) {
            StageItemManager::Instance->DirNextStage();
            game.newstageclear = false;
        } else {
            match.EndGame();
        }
    }
    game.m_playnextdir = false;
}

// Without one of the three request flags this only closes the pop-up. They are cleared after the
// start, so one request starts one stage.
void Parent_Pop::Popup_pop_Game() {
    Pop();
    GameManager& game = *GameManager::Instance;
    if (!game.m_restatchk && !game.m_replaychk && !game.m_specialmissionstart) return;

    MatchManager& match = *MatchManager::Instance;
    int stage = match.m_StageIndex;
    // With CurrentPart 2 and NowMissionLevel 3 this gives 10001 + 20 + 3 = 10024.
    if (game.m_specialmissionchk)
        stage = kFirstSpecialStage + 10 * StageItemManager::Instance->CurrentPart +
                game.m_GameData.NowMissionLevel;
    if (game.m_specialmissionchk && game.GetGameState() != GAMESTATE::ThreeMatch) {
        game.SetGameState(GAMESTATE::ThreeMatch);
        game.GameStart(stage);
    } else {
        match.StartGame(stage);
    }
    game.m_restatchk = game.m_replaychk = game.m_specialmissionstart = false;
}

AnimationClip Child_Pop::Opening() {
    return DropIn(Object());
}

void Child_Pop::AddClosings() {
    AddClosing("TO_TOP", SlideOut(Object(), kOffScreen), [this] { Popup_pop(); });
}

// The flag is taken as it is read, so one unlock starts the character's move once.
void Child_Pop::Popup_pop() {
    Pop();
    if (std::exchange(GameManager::Instance->unclokgoldchk, false))
        StageItemManager::Instance->CharactermoveStart();
}

AnimationClip Banner_Pop::Opening() {
    return DropIn(Object());
}

// With m_EndEvent set, Pop is not called from here: the event has to close the pop-up itself, or
// it stays on the stack, off the screen and still marked as closing.
void Banner_Pop::AddClosings() {
    AddClosing("TO_BOTTOM", SlideOut(Object(), -kOffScreen),
               [this] { m_EndEvent ? m_EndEvent() : Popup_pop(); });
}

}  // namespace crumbtrail
