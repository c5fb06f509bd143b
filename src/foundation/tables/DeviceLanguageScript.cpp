/*
 * Picks the game's language from the system's on a first run. `OnFirstFrame` looks the system
 * locale up in a fixed table, then either presses the matching button of the pop-up or, without a
 * pop-up, hands the row's code to `TableDataManager`. A locale that fits no row leaves the
 * language as it was.
 */
#include "foundation/tables/DeviceLanguageScript.h"

#include <algorithm>

#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/runtime/Devices.h"
#include "platform/system/Desktop.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

struct SystemLanguage {
    std::string_view locale;  ///< Without a region it stands for every region.
    std::string_view code;
    void (LanguageChoices::*button)();
    std::string_view logLine;
};

// Logged when a Chinese row with a region is found, so in a log it goes with a match.
constexpr std::string_view kChineseWithRegion = "Not detected";

/// The first row that fits counts.
constexpr SystemLanguage kSystemLanguages[] = {
    {"zh_CN", "zh_CN", &LanguageChoices::ch_cn_Click, kChineseWithRegion},
    {"zh_SG", "zh_CN", &LanguageChoices::ch_cn_Click, kChineseWithRegion},
    {"zh_TW", "zh_TW", &LanguageChoices::ch_tw_Click, kChineseWithRegion},
    {"zh_HK", "zh_TW", &LanguageChoices::ch_tw_Click, kChineseWithRegion},
    {"zh_MO", "zh_TW", &LanguageChoices::ch_tw_Click, kChineseWithRegion},
    {"zh", "zh_CN", &LanguageChoices::ch_cn_Click, "We need to use this one "},
    {"en", "en", &LanguageChoices::en_Click},
    {"fr", "fr", &LanguageChoices::fr_Click},
    {"de", "de", &LanguageChoices::de_Click},
    {"ru", "ru", &LanguageChoices::ru_Click},
    {"ko", "ko", &LanguageChoices::ko_Click},
    {"ja", "ja", &LanguageChoices::ja_Click},
};

const SystemLanguage* FindLanguage(std::string_view locale) {
    // "fr_CA" becomes "fr"; a locale without an underscore stays whole.
    const std::string_view language = locale.substr(0, locale.find('_'));
    const auto* found = std::ranges::find_if(kSystemLanguages, [&](const SystemLanguage& row) {
        // "zh_TW" also fits the row "zh" by its language, so the rows with a region must come
        // before it. "zh_MY" has no row of its own and ends at "zh", which means "zh_CN".
        return row.locale == locale || row.locale == language;
    });
    return found == std::end(kSystemLanguages) ? nullptr : found;
}

}  // namespace

void DeviceLanguageScript::OnFirstFrame() {
    // A missing entry counts as a first run.
    if (!SecurityPlayerPrefs::GetBool("GamePalyFirst", true)) return;
    const SystemLanguage* language = FindLanguage(CurrentDevices().desktop->SystemLanguage());
    if (!language) return;
    if (!language->logLine.empty()) WriteLog(LogLevel::Info, language->logLine);
    if (lp) {
        (lp->*language->button)();
    } else {
        TableDataManager::Instance()->LocalTextSetting(language->code);
    }
}

}  // namespace crumbtrail
