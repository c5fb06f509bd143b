/*
 * Connects the record templates of `DataManager` to the secure preferences, which hold each record
 * as JSON text.
 */
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/stage/DataManager.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

// Stands for a missing record, since the preferences return it as the default; a stored text of
// "-1" would read as missing too.
constexpr const char* kNoRecord = "-1";

}  // namespace

std::optional<std::string> DataManager::StoredText(std::string_view key) {
    std::string text = SecurityPlayerPrefs::GetString(key, kNoRecord);
    if (text == kNoRecord) return std::nullopt;
    return text;
}

void DataManager::StoreText(std::string_view key, const std::string& text) {
    SecurityPlayerPrefs::SetString(key, text);
}

void DataManager::LogDamagedRecord(std::string_view key, const DataError& error) {
    LogError("error Load Data!!!!!!!!!!!!!!{} {}", key, error.what());
}

}  // namespace crumbtrail
