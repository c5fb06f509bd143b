/*
 * Settles a cleared stage and handles the buttons of its result card. Init compares the play with
 * the stored record, pays for newly earned stars, stores the next stage if one was reached, and
 * only then starts the show, which reads the finished numbers. The star counts from RecordPlay
 * feed rewardachive, and its total feeds the show and the offer of extra gold. Watching the
 * advertisement leads to PayAdvertisement, which ends the show and pays the rest of the multiplied
 * amount.
 */
#include "screens/popups/stage/GameResultPop.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/ads/Advertising.h"
#include "platform/system/Log.h"
#include "platform/system/Saturating.h"
#include "screens/GameAdvertising.h"
#include "screens/kit/Look.h"
#include "screens/map/StageItemManager.h"
#include "screens/popups/stage/StageExit.h"

namespace crumbtrail {
namespace {

constexpr int kScoreBoard = 0, kStageBoard = 2, kStarBoard = 3;

/// A clear always earns the first star, and each further threshold reached earns one more, whether or not the
/// stage has them in order.
int StarsFor(int score, const Stage& stage) {
    // With thresholds of 500 and 800, a score of 600 gives 2 stars and one of 800 gives 3.
    return 1 + (score >= stage.scoreStar2 ? 1 : 0) + (score >= stage.scoreStar3 ? 1 : 0);
}

void ShowInterstitialIfReady() {
    if (Ads().IsInterstitialAdReady()) Ads().ShowInterstitialAd();
}

}  // namespace

void GameResultPop::Init() {
    nextlevelclickchk = false;
    indexads = 0;
    rewardtruckindex = 0;
    GameManager::Instance->m_restatchk = false;

    // The order matters: rewardachive needs starcnt, beforestarcnt and bestStarCnt from
    // RecordPlay, and the cover below needs totalrewardgold from rewardachive.
    RecordPlay();
    rewardachive();
    NextStageSetting();

    titletxt->SetText(PlayedStageTitle());
    myscore->SetText(fmt::format("Score : {0}", nowscore));
    AdObj->SetActive(true);
    // The grey cover also closes the offer when no new star brought gold, since a multiple of 0 is
    // still 0.
    AdCoverObj->SetActive(!Ads().IsRewardedAdReady() || totalrewardgold <= 0);
    StartShow();
}

void GameResultPop::RecordPlay() {
    GameManager& game = *GameManager::Instance;
    const MatchManager& match = *MatchManager::Instance;
    // This is a local copy. The old bests are kept in bestscore and beforestarcnt before it is
    // changed, because the payment and the best-score mark compare against them, and SSD_Save has
    // to write it back.
    SSD record = game.m_GameData.SSD_GetData(match.m_StageIndex);
    bestscore = record.BestScore;
    beforestarcnt = record.BestStartCnt;
    nowscore = match.GameScore;
    starcnt = StarsFor(nowscore, match.m_CSD);
    // A weaker replay doesn't lower the record: 3 stars before and 1 now stay 3.
    bestStarCnt = std::max(starcnt, beforestarcnt);

    record.BestScore = std::max(nowscore, bestscore);
    record.BestStartCnt = bestStarCnt;
    game.m_GameData.SetBestStarCount(match.m_StageIndex, bestStarCnt, false);
    game.m_GameData.SSD_Save(match.m_StageIndex, record);
    if (game.m_GameData.MyBestScore < nowscore) game.GPGS_LeaderBoardUpdate(kScoreBoard, nowscore);
}

void GameResultPop::rewardachive() {
    totalrewardgold = 0;
    for (int star = 0; star < kMostStars; ++star) {
        // Stars count from 0, so with 1 star from before, indices 1 and 2 are new. If this play
        // earns 2 stars, both amounts are shown but only that of index 1 is paid. A star without a
        // price row is worth 0.
        const bool isNew = star >= beforestarcnt;
        const BuyPrice* price = isNew ? TableRow(TableDataManager::Instance()->m_buyprice,
                                                 BuyPrice::kFirstStarRow + star, BuyPrice::kTable)
                                      : nullptr;
        rewardstarlist[star] = price ? price->buyprice : 0;
        rewardgoldtxtlist[star]->SetText(std::to_string(rewardstarlist[star]));
        rewardgoldtxtlist[star]->Object().SetActive(isNew);
        rewardgoldlist[star]->Object().SetActive(isNew);
        if (star < starcnt) totalrewardgold = SaturatingAdd(totalrewardgold, rewardstarlist[star]);
    }
    GameManager::Instance->m_GameData.AddGold(totalrewardgold);
    StageItemManager::Instance->rewardstar = bestStarCnt;
    if (starcnt > beforestarcnt) CountNewStars();
}

void GameResultPop::CountNewStars() {
    GameManager& game = *GameManager::Instance;
    StageItemManager& map = *StageItemManager::Instance;
    game.m_GameData.Add(&GameData::MyStar, starcnt - beforestarcnt);
    if (beforestarcnt > 0 || map.nowplaystage < map.TotalnowStage) map.stagestarchange = true;
    // MyStar already includes the new stars here, so both reports carry the new total.
    game.GPGS_AchivenmentCompare(AchievementType::Star, game.m_GameData.MyStar);
    game.GPGS_LeaderBoardUpdate(kStarBoard, game.m_GameData.MyStar);
}

void GameResultPop::NextStageSetting() {
    GameManager& game = *GameManager::Instance;
    StageItemManager& map = *StageItemManager::Instance;
    // Without nextplaychk, neither the stored position nor the gold box, the stage achievement and
    // the stage leaderboard are touched.
    if (!map.nextplaychk) return;
    game.newstageclear = true;
    map.OweGoldBox();
    game.GPGS_LeaderBoardUpdate(kStageBoard, map.TotalnowStage + 1);
    game.GPGS_AchivenmentCompare(AchievementType::Stage, map.TotalnowStage + 1);
    map.laststageitemhck();
    if (map.laststagechk) return;

    // Only the store moves on here. What is in memory follows with the truck.
    const bool entersNextPart = map.StageCount[map.CurrentPart] == map.CurrentStage + 2;
    // With a StageCount of 12, CurrentStage 9 leads to stage 10 of the same part, and 10 leads to
    // stage 0 of the next part.
    const int part = entersNextPart ? map.CurrentPart + 1 : map.CurrentPart;
    const int stage = entersNextPart ? 0 : map.CurrentStage + 1;
    // The keys have to keep this exact spelling, or positions that are already saved would no
    // longer be found.
    SecurityPlayerPrefs::SetInt("CurrenPart", part);
    SecurityPlayerPrefs::SetInt("CurrentStage", stage);
    LogInfo("GameResultPop : {} {}", part, stage);
}

void GameResultPop::restartclick() {
    ShowInterstitialIfReady();
    GameManager::Instance->m_restatchk = true;
    ParentPop().ComeBackGame();
}

void GameResultPop::nextlevelclick() {
    ShowInterstitialIfReady();
    GameManager& game = *GameManager::Instance;
    if (game.m_GameData.GamePlayFirst) game.m_playnextdir = true;
    HideBanner();
    // Only the first press moves the pop-up; Init clears the flag for the next result.
    if (!std::exchange(nextlevelclickchk, true)) ParentPop().MoveToBottom();
}

void GameResultPop::PlayExit() {
    StageItemManager::Instance->playExitchk = true;
    CloseToMap(Object());
}

void GameResultPop::OnAdditionalCoinButtonClick() {
    if (AdCoverObj->IsActive()) return;
    // The cover goes on before the check for a ready advertisement, so one press uses up the offer
    // either way.
    AdCoverObj->SetActive(true);
    if (!Ads().IsRewardedAdReady()) return;
    m_ExtraGoldAd.Show();
}

void GameResultPop::OnEnable() {
    m_ExtraGoldAd.Listen();
}

void GameResultPop::OnDisable() {
    m_ExtraGoldAd.StopListening();
}

void GameResultPop::PayAdvertisement() {
    // A show that is still running would count on from the new amount.
    BgClickEvent();

    // The single amount was paid in rewardachive, so only the other four parts are due: 100 gold
    // brings 400 more, and the line then shows 500.
    const int extra = SaturatingMultiply(totalrewardgold, kAdvertisementFactor - 1);
    GameManager::Instance->m_GameData.AddGold(extra);
    nowgold = SaturatingAdd(totalrewardgold, extra);
    // nowgold already holds the final sum. With nothing to add, Co_CountUp just displays it, with
    // the coin sound but without the swelling.
    addgold = 0;
    m_CountUp = StartRoutine(Co_CountUp());
}

}  // namespace crumbtrail
