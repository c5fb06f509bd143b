/*
 * Runs a series of tutorial pages over a stage. Tutorial_Start collects the pages, Tutorial_Set
 * shows the next one, and Tutorial_End starts a routine that clears it, waits for the board and
 * calls Tutorial_Set again, until the index reaches the end of the list. The run's list points
 * into `List_TutoInfo`, which must therefore not change during a run.
 */
#include "screens/tutorial/TutorialManager.h"

#include "engine/match/MatchManager.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/collectables/JellyMon.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/Collider.h"
#include "platform/scene/SceneObject.h"
#include "screens/tutorial/UIMask.h"

namespace crumbtrail {

namespace {

constexpr float kCharacterLift = 60;

}  // namespace

void TutorialManager::OnCreate() {
    Instance = this;
    // Taken once from the layout, since ShowSpeech later overwrites the position; adding the lift
    // there each time would let the figure climb.
    originalCharPosY = Character->LocalPosition().y + kCharacterLift;
    List_TutoInfo = LoadTutorialPages();
}

void TutorialManager::Tutorial_Stage_Init() {
    JellyMon::firstFullJellyMon = true;
}

TutorialInfo* TutorialManager::GetTutorialInfo(int stage, int page) {
    for (TutorialInfo& info : List_TutoInfo) {
        if (info.m_Stage == stage && info.m_Page == page) return &info;
    }
    return nullptr;
}

bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page) {
    List_CurrentInfo.clear();
    for (const TutorialInfo& info : List_TutoInfo) {
        // Both ends of the range count: 2 to 4 takes pages 2, 3 and 4.
        if (info.m_Stage == stage && info.m_Page >= start_page && info.m_Page <= end_page) {
            List_CurrentInfo.push_back(&info);
        }
    }
    if (List_CurrentInfo.empty()) return false;
    Tutorial_Set();
    return true;
}

void TutorialManager::Tutorial_Set() {
    if (CurrentInfoIndex >= List_CurrentInfo.size()) {
        Tutorial_Init(false);
        return;
    }
    // The index moves on before the page is laid out. On the last of three pages it is already 3,
    // the size of the list, which is how ShowButtons knows the last page.
    CurrentInfo = List_CurrentInfo[CurrentInfoIndex++];
    isTutorial = true;
    Root->SetActive(true);
    PlayEffect("popup");
    ShowSpeech();

    std::vector<Vec2> touchPoints;
    UncoverCells(touchPoints);
    UncoverTargets(touchPoints);
    for (UIMask* mask : List_Mask) {
        // A page that only explains must not let a move slip in under it.
        mask->createBoxCollider = touchPoints.empty();
        mask->Build();
    }
    ShowFinger(touchPoints);
    ShowButtons(touchPoints.empty());
    // Two points to touch stand for a swap, so the swap itself ends the page. ClearPage leaves the
    // event again.
    if (touchPoints.size() >= 2) MatchManager::SwitchingApply->Join(this, [this] { Tutorial_End(); });

    if (!CurrentInfo->List_Seed.empty()) {
        Board::isTutorialSeed = true;
        Board::List_Seed = CurrentInfo->List_Seed;
    }
}

void TutorialManager::Tutorial_End() {
    // A second press while the page is leaving would skip the next one.
    if (isTutorial && !m_PageChange.IsRunning()) m_PageChange = StartRoutine(Co_Tutorial_End());
}

Routine TutorialManager::Co_Tutorial_End() {
    KillTweens(*TalkBox);
    TweenLocalMoveY(*TalkBox, -1000, 0.1f).SetEase(Ease::Linear);
    // Longer than the 0.1 seconds of the slide, so the box is gone before the page is cleared.
    co_await Seconds{0.2f};
    Tutorial_Init(true);

    const MatchManager& match = *MatchManager::Instance;
    // A stage that is over ends the wait too, as it need not come to rest in `StepType::Wait`
    // again.
    const auto isOver = [&match] {
        return match.m_StepType == StepType::Clear || match.m_MatchState == MatchState::BonusTime;
    };
    while (!isOver() && (match.m_StepType != StepType::Wait || match.m_MoveInFlight)) co_await NextFrame{};
    // With the index at the end, Tutorial_Set closes the run instead of laying a page over a
    // finished stage.
    if (isOver()) CurrentInfoIndex = List_CurrentInfo.size();
    Tutorial_Set();
}

void TutorialManager::OnClick_Skip() {
    // A routine left waiting would later call Tutorial_Set and end the run a second time, or
    // advance a new one.
    m_PageChange.Stop();
    Tutorial_Init(false);
}

void TutorialManager::Abandon() {
    m_PageChange.Stop();
    ForgetRun();
    ClearPage();
}

void TutorialManager::Tutorial_Init(bool pageinit) {
    if (!pageinit) ForgetRun();
    ClearPage();
    // Between two pages `isTutorial` is still true, so this waits for the end of the run.
    // ForgetRun has to come first.
    if (!isTutorial) MatchManager::Instance->ShowGravity();
}

void TutorialManager::ForgetRun() {
    List_CurrentInfo.clear();
    CurrentInfo = nullptr;
    CurrentInfoIndex = 0;
    isTutorial = false;
}

void TutorialManager::ClearPage() {
    MatchManager::SwitchingApply->Leave(this);
    KillTweens(*Arrow);
    KillTweens(*TalkBox);
    // The finger and the arrow may be moving in endless loops, which stop only when killed.
    Finger_Seq.Kill();
    for (SceneObject* part : {Root, Btn_Skip, Btn_Next, Arrow, &Finger->Object()}) part->SetActive(false);
    for (UIMask* mask : List_Mask) ObjectPool::Instance->Restore(mask->Object());
    List_Mask.clear();
    m_Shield->m_Holes.clear();
}

}  // namespace crumbtrail
