#pragma once

#include <vector>

#include "foundation/game/GameScreens.h"
#include "foundation/save/GameData.h"
#include "foundation/stage/WorldData.h"
#include "foundation/time/DateTime.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class Camera;
enum class AchievementType;

/// Holds the game scene together: it owns the player's state, loads the game over its first frames, switches
/// between the four game states and starts stages. It works just as well in a scene with no screens.
class GameManager : public Component {
public:
    static inline SceneStatic<GameManager*> Instance;

    /// Sets the world camera and the map for the state and, if the state is a new one, changes the screen
    /// root.
    void SetGameState(GAMESTATE gamestate);
    GAMESTATE GetGameState() const { return m_State; }

    /// Hands back the pooled objects and starts the stage one frame later.
    void GameStart(int stage);

    /// The loading routine has reached its last step.
    bool IsLoaded() const { return m_Loaded; }
    void TableLoadPlus();
    void GameDataLoad();
    /// What follows from the loaded state: a new player's boosters, the day timers, the advertisement timers.
    void GameSetting();

    // Achievements. They count only for a player who is signed in.

    /// A family's threshold number `index`, or -1 past its last.
    static int GPGS_AchievemenetNextValue(AchievementType type, int index);
    /// Advances the family by one threshold if `current_value` has reached the next.
    void GPGS_AchivenmentCompare(AchievementType type, int current_value);
    void GPGS_AchivementUpdate(AchievementType type);
    /// Type 0 is the best stage score; there is no other board.
    void GPGS_LeaderBoardUpdate(int type, int value);

    // Time.

    /// UTC by the time server, or the zero time. Blocks for up to three seconds.
    static DateTime GetNetworkTime();
    /// Asks for the network time and decides this run's hot-time reward and sale.
    void GetCurrentTime();
    /// Sets `m_gameresult_add_displaychk` in 180 s.
    void GameResultAddChk();
    /// Clears `m_add_displaychk` and sets it in 60 s.
    void ResumeAdsTimechk();

    void OnCreate() override;
    void OnFirstFrame() override;

    // Set by the scene.
    bool isCheatModeOn = false;
    bool isPlayFromEditor = false;  ///< Loading shows no bar and ends in `ThreeMatch`.
    Camera* WorldCamera = nullptr;
    Camera* UICamera = nullptr;
    Camera* MatchCamera = nullptr;
    SceneObject* m_WorldMap = nullptr;
    std::vector<ScreenRoot*> m_UIRootInfo;
    LoadingProgress* m_Title = nullptr;
    CheatPanelHost* m_CheatPanelHost = nullptr;
    StageStarter* m_StageStarter = nullptr;
    Action m_CreateAnalytics;

    ScreenRoot* m_CrruntUI = nullptr;
    WorldData m_WorldData;
    GameData m_GameData;

    /// The touch lock: buttons and the back key act only while this is true.
    bool m_isTouch = true;

    // Signals from one screen or pop-up to another. The manager only holds them.
    bool newstageclear = false;          ///< The newest stage was just cleared.
    bool playquitchk = false;            ///< The player left a stage by quitting.
    bool m_restatchk = false;            ///< The result's restart was chosen.
    bool m_replaychk = false;            ///< A replay from game over or pause was chosen.
    bool m_playnextdir = false;          ///< The result's next was chosen.
    bool gamecontinuefree = false;       ///< The continue on offer is free.
    bool resumechk = false;              ///< Play was resumed from the pause or the shop.
    bool OnResumechk = false;            ///< The pause was opened by a return from the background.
    bool unclokgoldchk = false;          ///< A gateway was unlocked with gold.
    bool m_specialmissionchk = false;    ///< A special mission is being played.
    bool m_specialmissionstart = false;  ///< It was started from its pop-up.
    bool m_specialPopchk = false;        ///< The special notice has been seen.
    bool dailyrewardchk = false;         ///< A hot-time reward is due.
    bool m_adsRewardchk = false;         ///< An advertisement's reward is pending.
    bool m_coupongoldechk = false;       ///< A coupon's gold waits to be paid.
    int m_coupongold = 0;
    bool m_ratechk = false;             ///< The player went to the store page to rate the game.
    bool m_ratepopchk = false;          ///< The rate pop-up is showing.
    bool m_startCarport = false;        ///< The garage has not been entered since loading.
    bool m_Achivementloginchk = false;  ///< Achievements were asked for while signed out.
    bool m_LeadBoardloginchk = false;   ///< The leaderboard was asked for while signed out.
    int rewardTruckgrade = 0;
    int m_rewardtrucklevel = 16;  ///< The stage from which the result offers a truck reward.

    // Advertisement opportunities.
    int m_fulladdisplaycnt = 0;
    bool m_gameresult_add_displaychk = false;
    bool m_add_displaychk = false;
    bool m_addfreedisplaychk = false;  ///< The offer to remove advertisements was due at the start.

    // The next threshold of each achievement family; -1 when none is left.
    int AcvNextStage = 0;
    int AcvNextStar = 0;
    int AcvNextCombo = 0;
    int AcvNextScore = 0;

    /// Works those four out from the player's state.
    void RefreshAchievements();

private:
    Routine Co_Loading();
    Routine Co_GameStart(int stage);
    void LoadPlayer();
    void LoadTexts();
    void WelcomeNewPlayer();
    void CheckDayTimers();
    void CheckHotTime(DateTime utc);

    GAMESTATE m_State = GAMESTATE::Main;
    bool m_Loaded = false;
};

}  // namespace crumbtrail
