#pragma once

#include <array>

#include "foundation/save/GameData.h"
#include "screens/GameAdvertising.h"
#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class CarPortTruck;
class GoldPlueAni;
class Label;
class ParticleSystem;
class SpriteRenderer;

/// The result of a cleared stage. `Init` pays the gold and stores the records at once; the show that follows
/// only tells of them, and a tap on the background skips it.
class GameResultPop : public BackClickPop {
public:
    template <typename T>
    using PerStar = std::array<T, kMostStars>;

    /// What the star gold is multiplied by for watching an advertisement.
    static constexpr int kAdvertisementFactor = 5;

    static void Build(SceneObject& popup);

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // The buttons.
    void restartclick();
    void nextlevelclick();
    void PlayExit();
    void BackButtonClick() override { PlayExit(); }
    void OnAdditionalCoinButtonClick();

    // The show, driven by the events of its clips (GameResultPopShow.cpp).
    void ResultStarNext();
    void RewardGoldSetting();
    void starEffect();
    void Vib_Start();
    void Vib_End();
    void playbuttondisplay();
    /// Skips to the end.
    void BgClickEvent();
    /// Skips in two taps instead: first the stars, then the rest.
    void BgClickEventback();

    // The truck's part in the show (GameResultPopTruck.cpp).
    void truckgoldplusani();
    /// Counts the truck's gold bonus up on the gold line. It is shown, not paid.
    void goldplussetting();
    void RewardFoodTruckPop();
    void RewardFoodTruck();
    /// Shows the best truck that the played stage has opened, if there is one.
    void RewardTruckSetting();

    // Set by the layout.
    SceneObject* m_Card = nullptr;
    PerStar<SceneObject*> m_resultstar{};
    PerStar<ParticleSystem*> effectstar{};
    std::array<ParticleSystem*, 3> m_newscoreeffect{};
    PerStar<SpriteRenderer*> rewardgoldlist{};
    PerStar<Label*> rewardgoldtxtlist{};
    Label *titletxt = nullptr, *myscore = nullptr, *rewardgold = nullptr, *nextlabel = nullptr;
    SpriteRenderer* newscore = nullptr;
    CarPortTruck *rewardtruck = nullptr, *myfoodtruck = nullptr;
    GoldPlueAni* truckgoldani = nullptr;
    SceneObject *restart = nullptr, *nextlevel = nullptr;
    SceneObject *AdObj = nullptr, *AdCoverObj = nullptr;

    int starcnt = 1;  ///< Earned in this play.
    int beforestarcnt = 0;
    int bestStarCnt = 0;
    int nowscore = 0;
    int bestscore = 0;              ///< Before this play.
    PerStar<int> rewardstarlist{};  ///< The gold of each star; 0 for one that was earned before.
    int totalrewardgold = 0;
    int rewardtruckindex = 0;
    bool resultskipchk = false;  ///< The show is over, or was skipped.

private:
    void RecordPlay();
    void rewardachive();
    void CountNewStars();
    static void NextStageSetting();
    void PayAdvertisement();

    void StartShow();
    void ShowGold(int amount);
    void ShowButtons(bool show);
    void ShowEarnedStars();
    void ShowBestScoreMark(float height);
    void SkipBestScore();
    void laststarsetting();
    Routine Co_FirstStar();
    Routine Co_CountUp();
    Routine ButtonDiaplay();
    Routine BestScoreDisplay();
    Routine Co_RewardFoodTruck();

    int nowcnt = 0;      ///< Stars shown so far.
    int nowgold = 0;     ///< Gold shown so far.
    int addgold = 0;     ///< What the next step of the count-up adds.
    int StartCount = 0;  ///< Steps of the count-up so far.
    int bgclickcnt = 0;
    int indexads = 0;  ///< 1 while an advertisement of this pop-up's is showing.
    OwnRewardedAd m_ExtraGoldAd{indexads, [this] { PayAdvertisement(); }};
    bool nextlevelclickchk = false;
    RoutineHandle m_CountUp, m_BestScoreShow;
};

/// The coins that rise from the truck for its gold bonus.
class GoldPlueAni : public Component {
public:
    explicit GoldPlueAni(GameResultPop& result) : m_Result(result) {}

    /// The end of its clip.
    void truckgoldplusaniend();

private:
    GameResultPop& m_Result;
};

/// Hands the events of a star's clip on to the pop-up.
class ResultStarAni : public Component {
public:
    explicit ResultStarAni(GameResultPop& result) : m_gameresultpop(result) {}

    void NextSartAni() { m_gameresultpop.ResultStarNext(); }
    void GoldPlusAni() { m_gameresultpop.RewardGoldSetting(); }
    void starEffect() { m_gameresultpop.starEffect(); }

private:
    GameResultPop& m_gameresultpop;
};

}  // namespace crumbtrail
