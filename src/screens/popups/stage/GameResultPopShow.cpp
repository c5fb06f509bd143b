/*
 * Plays the result show on a card whose gold and records are already settled. StartShow resets the
 * card and activates the first star after a short wait; from then on the events of each star's
 * clip play its effect, count up its gold and call for the next star. When the last earned star
 * lands, laststarsetting brings in the buttons and, for a new best score, the mark. resultskipchk
 * is the shared switch: once it is set, by the end of the show or by a tap, late clip events
 * change nothing more.
 */
#include <fmt/core.h>

#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/system/Saturating.h"
#include "platform/tween/Animator.h"
#include "screens/garage/CarPortTruck.h"
#include "screens/kit/Look.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/stage/GameResultPop.h"

namespace crumbtrail {
namespace {

constexpr float kFullMarkHeight = 125;

}  // namespace

void GameResultPop::StartShow() {
    nowcnt = nowgold = addgold = StartCount = bgclickcnt = 0;
    resultskipchk = false;
    ShowButtons(false);
    ShowGold(0);
    for (SceneObject* hidden : {&rewardtruck->Object(), &newscore->Object(), &truckgoldani->Object()})
        hidden->SetActive(false);
    for (SceneObject* star : m_resultstar) star->SetActive(false);
    for (ParticleSystem* burst : effectstar) burst->Clear();
    for (ParticleSystem* burst : m_newscoreeffect) burst->Clear();
    myfoodtruck->StopTruck();
    StartRoutine(Co_FirstStar());
}

void GameResultPop::ShowGold(int amount) {
    rewardgold->SetText(fmt::format("+{0}", amount));
    rewardgold->Object().SetLocalScale(1);
}

void GameResultPop::ShowButtons(bool show) {
    for (SceneObject* part : {restart, nextlevel, &nextlabel->Object()}) part->SetActive(show);
}

void GameResultPop::ShowEarnedStars() {
    for (int star = 0; star < starcnt; ++star) m_resultstar[star]->SetActive(true);
    // With nowcnt at starcnt, the NextSartAni events of the stars just activated find nothing left
    // to show.
    nowcnt = starcnt;
    for (ParticleSystem* burst : effectstar) burst->Clear();
}

void GameResultPop::ShowBestScoreMark(float height) {
    newscore->Object().SetActive(true);
    newscore->Object().SetLocalScale(height / newscore->Size().y);
}

Routine GameResultPop::Co_FirstStar() {
    co_await Seconds{0.5f};
    // A tap during the wait may have skipped the show, so the flag is checked after it.
    if (!resultskipchk) ResultStarNext();
}

void GameResultPop::ResultStarNext() {
    if (nowcnt >= starcnt) return;
    // The amount is set before the star is activated, because the star's own clip later starts the
    // count-up that adds it.
    addgold = rewardstarlist[nowcnt];
    m_resultstar[nowcnt++]->SetActive(true);
}

void GameResultPop::RewardGoldSetting() {
    if (!resultskipchk) m_CountUp = StartRoutine(Co_CountUp());
}

Routine GameResultPop::Co_CountUp() {
    ++StartCount;
    // Star amounts of 0, 50 and 70 show as +0, +50 and +120.
    nowgold = SaturatingAdd(nowgold, addgold);
    ShowGold(nowgold);
    if (addgold > 0) rewardgold->Object().SetLocalScale(1.4f);
    PlayEffect("coin");
    co_await Seconds{0.5f};
    rewardgold->Object().SetLocalScale(1);
    if (StartCount >= kMostStars && nowgold <= 0) AdCoverObj->SetActive(true);
}

void GameResultPop::starEffect() {
    if (resultskipchk) return;
    if (nowcnt > 0) effectstar[nowcnt - 1]->Play();
    PlayEffect(fmt::format("star{}", nowcnt));
    Vib_Start();
    laststarsetting();
}

void GameResultPop::Vib_Start() {
    m_Card->SetLocalScale(1.05f);
    CallLater("Vib_End", 0.03f, [this] { Vib_End(); });
}

void GameResultPop::Vib_End() {
    m_Card->SetLocalScale(1);
}

void GameResultPop::laststarsetting() {
    // Called at the landing of each star, but passes only at the last earned one: nowcnt isn't
    // raised for the next star until its predecessor's clip ends.
    if (nowcnt != starcnt) return;
    bgclickcnt = 1;
    if (resultskipchk) return;
    playbuttondisplay();
    if (nowscore > bestscore) m_BestScoreShow = StartRoutine(BestScoreDisplay());
    GameManager::Instance->GPGS_AchivenmentCompare(AchievementType::Score, nowscore);
}

void GameResultPop::playbuttondisplay() {
    StartRoutine(ButtonDiaplay());
}

Routine GameResultPop::ButtonDiaplay() {
    co_await Seconds{0.5f};
    ShowButtons(true);
    // From here on a tap on the background does nothing, as BgClickEvent returns at once.
    resultskipchk = true;
    co_await Seconds{0.4f};
    Popup_Manager::INSTANCE().adddisplaysetting();
}

Routine GameResultPop::BestScoreDisplay() {
    float wait = 0.3f;
    for (ParticleSystem* burst : m_newscoreeffect) {
        // The first wait is 0.3 s and the later ones 0.2 s, so the bursts come at about 0.3, 0.5
        // and 0.7 s.
        co_await Seconds{std::exchange(wait, 0.2f)};
        burst->Play();
        PlayEffect("hiscore");
    }
    // The mark grows by 3 a frame from 35 to 122, which takes 30 frames, so its speed follows the
    // frame rate.
    for (float height = 35; height < kFullMarkHeight; height += 3) {
        ShowBestScoreMark(height);
        co_await NextFrame{};
    }
}

void GameResultPop::SkipBestScore() {
    if (nowscore <= bestscore) return;
    // The routine has to stop before the final height is set, or its next frame would shrink the
    // mark again.
    m_BestScoreShow.Stop();
    m_newscoreeffect[0]->Clear();
    m_newscoreeffect[1]->Clear();
    ShowBestScoreMark(kFullMarkHeight);
}

void GameResultPop::BgClickEvent() {
    if (std::exchange(resultskipchk, true)) return;
    // This must come before ShowEarnedStars, which sets nowcnt to starcnt and would make the test
    // fail.
    if (nowcnt < starcnt) Vib_Start();
    ShowEarnedStars();
    if (starcnt == kMostStars) rewardtruck->Object().SetActive(false);
    myfoodtruck->ani->SetBool("ABILITY_CHK", false);
    truckgoldani->truckgoldplusaniend();

    ShowButtons(true);
    Popup_Manager::INSTANCE().adddisplaysetting();
    SkipBestScore();
    // The count-up stops first, so that the total below is the last thing written to the gold
    // line.
    m_CountUp.Stop();
    ShowGold(totalrewardgold);
    if (totalrewardgold <= 0) AdCoverObj->SetActive(true);
    // After a skip laststarsetting no longer gets as far as this report, so it is made here.
    GameManager::Instance->GPGS_AchivenmentCompare(AchievementType::Score, nowscore);
}

void GameResultPop::BgClickEventback() {
    if (bgclickcnt == 0) {
        ShowEarnedStars();
        nowgold = totalrewardgold;
        laststarsetting();
    } else if (bgclickcnt == 1) {
        bgclickcnt = 2;
        truckgoldani->truckgoldplusaniend();
        SkipBestScore();
        playbuttondisplay();
    }
}

}  // namespace crumbtrail
