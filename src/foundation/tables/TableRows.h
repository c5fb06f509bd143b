#pragma once

// The rows of the balancing tables. Fields are in the order of the file's columns.

#include <array>
#include <string>
#include <string_view>

namespace crumbtrail {

struct GateWay {
    int index = 0;
    int stage = 0;
    int needstar = 0;
    int theme = 0;
};

/// A map stage that carries a gold box.
struct GoldBoxStage {
    int index = 0;
    int stage = 0;
    int gold = 0;
};

/// The `type` of a daily reward, free reward or reward box row. Only the box gives moves.
inline constexpr int kRewardGold = 0;
inline constexpr int kRewardBooster = 1;
inline constexpr int kRewardMoves = 2;

struct DailyReward {
    int index = 0;
    int type = 0;
    int reward1 = 0;  ///< Gold early in the game, or the booster's index.
    int reward2 = 0;  ///< Gold later on.
};

/// Rows 0 to 5 are the gold packs and row 6 the removal of advertisements. The shop counts its packs as the
/// rows less three, so two unused rows follow.
struct ShopList {
    static constexpr std::string_view kTable = "Table/5_store";

    int index = 0;
    int saletype = 0;
    std::string price;  ///< As shown, with its currency sign.
    int gold = 0;
    int salegold = 0;  ///< Gold during hot time.
};

struct FoodTruckinfo {
    int index = 0;
    int grade = 0;
    int openlevel = 0;
    int moveplus = 0;
    int scoreplus = 0;
    int goldplus = 0;
    int bonusplus = 0;
};

/// The reward for a map part's special missions: gold and exactly two kinds of booster.
struct MissionGold {
    int index = 0;
    int theme = 0;
    int rewardgold = 0;
    std::array<int, 3> item{};
};

/// A price or amount in gold; its position in the table says what for.
struct BuyPrice {
    static constexpr int kFirstContinueRow = 1;  ///< Then the second continue, then every later one.
    static constexpr int kFirstBoosterRow = 4;   ///< A pack of each booster, by its index.
    static constexpr int kFirstStarRow = 7;      ///< Paid for a stage's first, second and third star.
    static constexpr int kGatewayRow = 13;
    static constexpr std::string_view kTable = "Table/8_buyprice";

    int index = 0;
    std::string type;
    int typeindex = 0;
    int buyprice = 0;
};

enum class AchievementType { Stage, Star, Combo, Score };

/// One threshold. The rows of a type lie together in ascending order.
struct GPGSAchivement {
    int index = 0;
    int point = 0;
    AchievementType type = AchievementType::Stage;
    int value = 0;
};

struct CpInfo {
    std::string num;
    int value = 0;
};

/// One rung of the ladder of rewards for watching advertisements.
struct FreeReward {
    int index = 0;
    int cooltime = 0;  ///< Seconds from taking this reward to the next.
    int type = 0;
    int kind = 0;  ///< The picture's number; for a booster also its index plus 1.
    int reward = 0;
};

struct Packageitem {
    static constexpr std::string_view kTable = "Table/12_specialitem";

    int index = 0;
    int itemcnt = 0;  ///< Of each booster.
    int glodcnt = 0;
    std::string price;  ///< Without a currency sign.
};

/// What the reward box may hold. The running sums are not in the file: the box fills them when it draws.
struct FreeBox {
    int index = 0;
    int type = 0;
    std::string kind;  ///< The picture's name; for a booster its digits are the index plus 1.
    int reward = 0;
    int rate1 = 0;
    int accumulateRate1 = 0;
    int rate2 = 0;
    int accumulateRate2 = 0;
};

/// One text in every language.
struct LocalizingT {
    int index = 0;
    std::string kor;
    std::string eng;
    std::string ja;
    std::string zh_TW;
    std::string zh_CN;
    std::string de;
    std::string fr;
    std::string ru;
    std::string hi;
    std::string pl;
};

}  // namespace crumbtrail
