#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/game/GameScreens.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/SceneStatic.h"

// The fixed places at which the screens call out to game services, sharing and analytics. None of them is
// connected to anything: nothing leaves the game through them, and the game relies on no answer.

namespace crumbtrail {

/// Sign-in, achievements, leaderboards and saved games.
class GPGS_Manager : public Component {
public:
    enum class SaveGameType { None, Save, Load };

    static inline SceneStatic<GPGS_Manager*> Instance;
    void OnCreate() override { Instance = this; }

    void InitializeGPGS() {}
    void LoginGPGS() {}
    void LogoutGPGS() {}
    void LoginCallBackGPGS(bool /*result*/, std::string_view /*error*/) {}
    std::optional<std::string> GetIDGPGS() const { return std::nullopt; }
    std::optional<std::string> GetNameGPGS() const { return std::nullopt; }
    Sprite GetImageGPGS() const { return {}; }

    void ShowAchievementsUI() {}
    void ReportProgress(std::string_view /*id*/, float /*value*/) {}
    void IncrementAchievement(std::string_view /*id*/, int /*step*/) {}

    void ShowLeaderboardUI() {}
    void ShowLeaderBoardUI_One(std::string_view /*lb_id*/) {}
    void loadLeaderboards() {}
    void getHighScoreFromLeaderboard() {}
    void ReportScore(std::string_view /*id*/, std::int64_t /*value*/) {}

    void OpenSavedGame(std::string_view /*filename*/, SaveGameType /*type*/, bool /*bLogin*/,
                       LoadingType /*loading*/) {}
};

/// The same for a second provider.
class GCIC_Manager : public Component {
public:
    using SaveGameType = GPGS_Manager::SaveGameType;

    static inline SceneStatic<GCIC_Manager*> Instance;
    void OnCreate() override { Instance = this; }

    bool isLogin() const { return false; }
    void LoginGC() {}
    void LogoutGPGS() {}
    void LoginCallBackGPGS(bool /*result*/) {}
    void ShowAchievementsUI() {}
    void ShowLeaderboardUI() {}
    void ReportProgress(std::string_view /*id*/, float /*value*/) {}
    void ReportScore(std::string_view /*id*/, std::int64_t /*value*/) {}
    void OpenSavedGame(SaveGameType /*type*/, LoadingType /*loading*/) {}
    Routine OpenSavedGame_iOS() { co_await Seconds{0.4f}; }
};

/// Social sharing.
class FaceBook_Manager : public Component {
public:
    static inline SceneStatic<FaceBook_Manager*> Instance;
    void OnCreate() override { Instance = this; }

    void InitCallback() {}
    void FBLogout() {}
    void ShareLink() {}
};

/// Analytics.
class FirebaseManager {
public:
    static FirebaseManager& getInstance() {
        static FirebaseManager instance;
        return instance;
    }

    void init() {}
    bool checkInitialize() const { return false; }
    void logEventNoParameters(std::string_view /*name*/) {}
    /// The value is a text, an int or a double.
    template <typename Value>
    void logEventWithParameters(std::string_view /*name*/, std::string_view /*paramName*/,
                                const Value& /*paramValue*/) {}
};

/// Push messages.
class FCM_Manager : public Component {};

/// Makes room for a provider's banner.
class AdsHightController : public Component {
public:
    void ResetPosition() {}
};

/// The base for an advertising provider's own component. The screens use `Advertising` directly.
class AdBase : public Component {
public:
    /// The screen that asked for the rewarded advertisement under way.
    static inline SceneStatic<std::string> RewardADLocation;
    static void SendRewardADAnalyticsInfo() { RewardADLocation->clear(); }

    virtual bool IsAdReady() const { return m_IsAdReady; }
    virtual void SetAdReady(bool ready) { m_IsAdReady = ready; }
    virtual void Init() {}
    virtual void Ad_Show(std::string_view /*log*/) {}

private:
    bool m_IsAdReady = false;
};

}  // namespace crumbtrail
