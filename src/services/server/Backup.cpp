#include "services/server/Backup.h"

#include <algorithm>

#include "foundation/cipher/Encrypt.h"
#include "foundation/json/Json.h"
#include "foundation/save/MapParts.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/crypto/Encoding.h"

namespace crumbtrail {
namespace {

void Require(bool holds, const char* fault) {
    if (!holds) throw DataError(fault);
}

bool IsStarCount(int stars) {
    return stars >= 0 && stars <= kMostStars;
}

bool IsOnTheMap(int part, int stage) {
    // The step after the very last stage is stored as the start of one more part.
    if (part == kMapPartCount) return stage == 0;
    return part >= 0 && part < kMapPartCount && stage >= 0 && stage <= kMapPartSizes[part];
}

void CheckPlayable(const GameData& data) {
    Require(std::ssize(data.MyItemCnt) == kBoosterCount, "the backup does not hold three booster counts");
    Require(std::ssize(data.BestStartData) <= kMapStageCount, "the backup has more stages than the map");
    for (const char digit : data.BestStartData)
        Require(IsStarCount(digit - '0'), "the backup has a bad star digit");
    for (const auto& best : data.BestStars)
        Require(IsStarCount(best.second), "the backup has a bad star count");
    Require(IsOnTheMap(data.CurrentPart, data.CurrentStage), "the backup's position is off the map");

    const int least =
        std::min({data.MyGold, data.MyStar, std::ranges::min(data.MyItemCnt), data.NowMissionLevel,
                  data.AdsFreeDisplayCnt, data.FreeRewardnowindex, data.AcvStageIndex, data.AcvStarIndex,
                  data.AcvComboIndex, data.AcvScoreIndex, data.MyBestScore});
    Require(least >= 0, "the backup has a negative amount");
    Require(data.FreeRewardnowindex == 0 ||
                data.FreeRewardnowindex < std::ssize(TableDataManager::Instance()->m_FreeRewardlist),
            "the backup's free reward does not exist");
    // The prefix is not stored, so records written under another would be lost at the next start.
    Require(data.sd_key == GameData().sd_key, "the backup has a foreign key prefix");
}

}  // namespace

std::optional<std::string> PackBackup(std::string_view json) {
    const std::optional<std::string> cipher = Encrypt::EncryptByteArray(json);
    return cipher ? std::optional(ToBase64(*cipher)) : std::nullopt;
}

GameData UnpackBackup(std::string_view text) {
    const std::optional<std::string> cipher = FromBase64(text);
    const std::optional<std::string> json = cipher ? Encrypt::DecryptByteArray(*cipher) : std::nullopt;
    if (!json) throw DataError("the backup cannot be deciphered");

    // Without boosters to begin with, some other JSON object cannot pass for a player who owns nothing.
    GameData data{.MyItemCnt = {}};
    JsonNode::Parse(WithoutPadding(*json), [&data](const JsonNode& root) { ReadJson(root, data); });
    CheckPlayable(data);
    // Stored as true, this would have the next start hand out a new player's boosters in place of the saved
    // ones.
    data.GamePlayFirst = false;
    return data;
}

}  // namespace crumbtrail
