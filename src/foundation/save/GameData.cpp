/*
 * Keeps a player's progress in memory and in `SecurityPlayerPrefs`. Two tables pair plain fields
 * with their keys and drive loading, saving and the single-field setters alike. Best stars exist
 * in three forms: the `BestStars` cache, a record for each stage, and `BestStartData`, a text with
 * one digit for each stage from stage 1. Load before using the setters or saving, since the
 * boosters' list is filled only then.
 */
#include "foundation/save/GameData.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "foundation/save/MapParts.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/stage/DataManager.h"
#include "platform/system/Log.h"
#include "platform/system/Saturating.h"

namespace crumbtrail {
namespace {

// Ties a field to its key, so that reading and writing share one spelling.
template <typename T>
struct StoredField {
    T GameData::*field;
    std::string_view key;
    T missing{};  ///< The value for a new player.
};

// The keys are in players' saves: their spelling cannot change.
constexpr std::string_view kBestStarsKey = "BestStartData";

// A new numeric field needs a row here to be loaded, saved and accepted by `Set`. Rows without a
// third value start at 0.
constexpr StoredField<int> kNumbers[] = {
    {&GameData::MyGold, "MyGold"},
    {&GameData::MyStar, "MyStar"},
    {&GameData::CurrentPart, "CurrenPart"},
    {&GameData::CurrentStage, "CurrentStage"},
    {&GameData::NowMissionLevel, "nowmissionlevel"},
    {&GameData::AdsFreeDisplayCnt, "Addfreepopupcnt"},
    {&GameData::FreeRewardnowindex, "FreeRewardnowindex"},
    {&GameData::RatePopupStage, "RatePopupStage", 24},
    {&GameData::AcvStageIndex, "AcvStageIndex"},
    {&GameData::AcvStarIndex, "AcvStarIndex"},
    {&GameData::AcvComboIndex, "AcvComboIndex"},
    {&GameData::AcvScoreIndex, "AcvScoreIndex"},
    {&GameData::MyBestScore, "GPGSmybestscore"},
    {&GameData::Notification, "notification", 1},
    {&GameData::HotTimeDay, "HotTimeDay"},
};

// The same for flags, which start as false unless the row says otherwise. These are loaded before
// the numbers.
constexpr StoredField<bool> kFlags[] = {
    {&GameData::GamePlayFirst, "GamePalyFirst", true},
    {&GameData::LoginChk, "Login"},
    {&GameData::AdsFreeChk, "addfreechk"},
    {&GameData::RateRecodeChk, "raterecodechk"},
    {&GameData::sharechk, "sharechk"},
    {&GameData::Bg_Snd, "isBGM", true},
    {&GameData::Effect_Snd, "isEffect", true},
    {&GameData::Packageitem1buychk, "Packageitem1buychk"},
    {&GameData::Packageitem2buychk, "Packageitem2buychk"},
    {&GameData::Packageitem3buychk, "Packageitem3buychk"},
    {&GameData::Packageitem4buychk, "Packageitem4buychk"},
    {&GameData::Packageitem5buychk, "Packageitem5buychk"},
    {&GameData::Packageitem6buychk, "Packageitem6buychk"},
    {&GameData::Packageitem7buychk, "Packageitem7buychk"},
    {&GameData::Packageitem8buychk, "Packageitem8buychk"},
    {&GameData::HotTimeHour1, "HotTimeHour1"},
    {&GameData::HotTimeHour2, "HotTimeHour2"},
    {&GameData::HotTimeHour3, "HotTimeHour3"},
    {&GameData::ItemTutorial1, "ItemTutorial1"},
    {&GameData::ItemTutorial2, "ItemTutorial2"},
    {&GameData::ItemTutorial3, "ItemTutorial3"},
    {&GameData::isUsedFacebookCoupon, "isUsedFacebookCoupon"},
};

template <typename T>
std::string_view KeyOf(std::span<const StoredField<T>> table, T GameData::*field) {
    const auto row = std::ranges::find(table, field, &StoredField<T>::field);
    // Reached when `Set` is given a field that has no row in its table.
    if (row == table.end()) throw std::logic_error("a field of GameData has no key");
    return row->key;
}

std::string BoosterKey(int booster) {
    return fmt::format("MyItem{}", booster);
}

/// A stored place beyond the end of its part belongs to a later part.
void CarryMapPosition(GameData& data) {
    // Going upwards lets a surplus cross several parts. If parts 0 and 1 had 20 and 30 stages,
    // stage 55 of part 0 would become stage 35 of part 1 and then stage 5 of part 2. A stage equal
    // to the part's size stays.
    for (int part = 0; part < kMapPartCount; ++part) {
        if (data.CurrentPart != part || data.CurrentStage <= kMapPartSizes[part]) continue;
        ++data.CurrentPart;
        data.CurrentStage -= kMapPartSizes[part];
    }
}

// Only logs; the caller's read or write still goes ahead.
void ComplainOfSpecialStage(std::string_view operation, int stage) {
    if (stage <= kSpecialStageBase) return;
    LogError("{} : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!", operation);
}

// Reads the whole record, raises the one total that `total` points to and writes everything back,
// so the other fields survive. Returns the new total.
int RaiseTotal(const GameData& data, int stage, int SSD::*total) {
    SSD record = data.SSD_GetData(stage);
    record.*total = SaturatingAdd(record.*total, 1);
    data.SSD_Save(stage, record);
    return record.*total;
}

}  // namespace

void GameData::LoadData_PlayerPrefs() {
    BestStartData = SecurityPlayerPrefs::GetString(kBestStarsKey, "");
    // The text "120" means 1 star on stage 1, 2 on stage 2 and none on stage 3. Passing true keeps
    // `SetBestStarCount` from rebuilding `BestStartData` while this loop walks it, and from using
    // a map position that is not loaded yet.
    for (int stage = 1; const char digit : BestStartData) SetBestStarCount(stage++, digit - '0', true);

    MyItemCnt.clear();
    for (int i = 0; i < kBoosterCount; ++i)
        MyItemCnt.push_back(SecurityPlayerPrefs::GetInt(BoosterKey(i), 0));
    for (const auto& [field, key, missing] : kFlags)
        this->*field = SecurityPlayerPrefs::GetBool(key, missing);
    for (const auto& [field, key, missing] : kNumbers) {
        // Depends on the flags being loaded above. Once `RateRecodeChk` is set, the field keeps
        // the value it has in memory.
        if (field == &GameData::RatePopupStage && RateRecodeChk) continue;
        this->*field = SecurityPlayerPrefs::GetInt(key, missing);
    }
    // Needs both `CurrentPart` and `CurrentStage`, so it follows the loop. The corrected place is
    // in memory only until something saves it.
    CarryMapPosition(*this);
}

void GameData::SaveData_PlayerPrefs() {
    // Spreads the digits over the stage records, because `GetBestStarCount` reads the record, not
    // this text, for a stage that is not cached.
    for (int stage = 1; const char digit : BestStartData) {
        const SSD record{.BestStartCnt = digit - '0'};
        SetBestStarCount(stage, record.BestStartCnt, true);
        SSD_Save(stage++, record);
    }
    SecurityPlayerPrefs::SetString(kBestStarsKey, BestStartData);

    // `at` throws if the list holds fewer than `kBoosterCount` entries, as it would before
    // loading.
    for (int i = 0; i < kBoosterCount; ++i) SecurityPlayerPrefs::SetInt(BoosterKey(i), MyItemCnt.at(i));
    for (const StoredField<bool>& row : kFlags) SecurityPlayerPrefs::SetBool(row.key, this->*row.field);
    for (const StoredField<int>& row : kNumbers) SecurityPlayerPrefs::SetInt(row.key, this->*row.field);
    // The single-field setters do not make this call.
    SecurityPlayerPrefs::Save();
}

void GameData::Set(int GameData::*field, int value) {
    this->*field = value;
    SecurityPlayerPrefs::SetInt(KeyOf<int>(kNumbers, field), value);
}

void GameData::Set(bool GameData::*field, bool value) {
    this->*field = value;
    SecurityPlayerPrefs::SetBool(KeyOf<bool>(kFlags, field), value);
}

void GameData::SetBoosters(int booster, int count) {
    MyItemCnt.at(booster) = count;
    SecurityPlayerPrefs::SetInt(BoosterKey(booster), count);
}

void GameData::SetMapPosition(int part, int stageInPart) {
    Set(&GameData::CurrentPart, part);
    Set(&GameData::CurrentStage, stageInPart);
}

void GameData::Add(int GameData::*field, int amount) {
    // A plain sum could overflow, which is undefined for a signed integer.
    Set(field, SaturatingAdd(this->*field, amount));
}

void GameData::AddBoosters(int booster, int amount) {
    SetBoosters(booster, SaturatingAdd(MyItemCnt.at(booster), amount));
}

int GameData::NewestStage() const {
    // With 20 stages before the current part and `CurrentStage` at 3, this gives 24. The clamp
    // keeps the result a real map stage even if the stored place lies outside the map.
    return std::clamp(SaturatingAdd(StagesBeforePart(CurrentPart) + 1, CurrentStage), 1, kMapStageCount);
}

SSD GameData::SSD_GetData(int stage) const {
    ComplainOfSpecialStage("GetData", stage);
    // A stage without a record reads as a default `SSD`; use `SSD_Load` to tell the two apart.
    return SSD_Load(stage).value_or(SSD{});
}

std::optional<SSD> GameData::SSD_Load(int stage) const {
    ComplainOfSpecialStage("Load", stage);
    return DataManager::LoadFromPlayerPrefs<SSD>(sd_key + std::to_string(stage));
}

void GameData::SSD_Save(int stage, const SSD& sd) const {
    ComplainOfSpecialStage("Save", stage);
    DataManager::SaveToPlayerPrefs(sd_key + std::to_string(stage), sd);
}

int GameData::SSD_TotalPlayCnt_Plus(int stage) const {
    return RaiseTotal(*this, stage, &SSD::TotalPlayCnt);
}

int GameData::SSD_TotalClearCnt_Plus(int stage) const {
    return RaiseTotal(*this, stage, &SSD::TotalClearCnt);
}

int GameData::SSD_TotalFailCnt_Plus(int stage) const {
    return RaiseTotal(*this, stage, &SSD::TotalFailCnt);
}

// Reads a stage's record on the first request and answers from `BestStars` afterwards. A later
// `SSD_Save` does not change a cached count.
int GameData::GetBestStarCount(int stage) {
    const auto [best, isNew] = BestStars.try_emplace(stage);
    if (isNew) best->second = SSD_GetData(stage).BestStartCnt;
    return best->second;
}

void GameData::SetBestStarCount(int stage, int starCount, bool isGoogleLoad) {
    int& best = BestStars.try_emplace(stage, starCount).first->second;
    // A cached best never falls: 2 stars after 3 leaves 3.
    best = std::max(best, starCount);
    if (isGoogleLoad) return;

    // A backup carries the stars in this text, so it reaches the newest stage and never grows shorter.
    int last = std::max(NewestStage(), static_cast<int>(BestStartData.size()));
    // A stage beyond the map stays in `BestStars` but does not stretch the text, which would
    // otherwise need a digit for every number up to it.
    if (stage <= kMapStageCount) last = std::max(last, stage);
    BestStartData.clear();
    // Each count must be a single digit, since a 10 would shift all later stages by one place.
    // With 3 stars on stage 1, none on stage 2 and 2 on stage 3, the text is "302".
    for (int each = 1; each <= last; ++each) BestStartData += std::to_string(GetBestStarCount(each));
    SecurityPlayerPrefs::SetString(kBestStarsKey, BestStartData);
}

}  // namespace crumbtrail
