/*
 * Reads the settings from JSON and checks them against one table of fields. `Defaults` loads the
 * shipped file once and demands every key; `Load` copies that result and applies a second file,
 * which may name just a few. Both go through `ReadObject` and `Apply`, and what does not fit ends
 * in `Refuse`, which throws.
 */
#include "platform/system/Settings.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/system/FatalError.h"
#include "platform/system/Files.h"
#include "platform/system/Resources.h"

namespace crumbtrail {
namespace {

using Json = nlohmann::json;

struct Field {
    std::string_view key;
    std::string_view form;                              ///< Completes "... must be".
    std::function<bool(Settings&, const Json&)> store;  ///< False for a value that lacks the form.
};

// The text is stored before its form is checked. A refused one does no harm, because `Refuse`
// throws and the half-filled settings are dropped with it. Without `hasForm` any text will do,
// even an empty one.
Field Text(std::string_view key, std::string Settings::*member, std::string_view form = "a text",
           bool (*hasForm)(std::string_view) = nullptr) {
    return {key, form, [=](Settings& settings, const Json& value) {
                if (!value.is_string()) return false;
                settings.*member = value.get<std::string>();
                return !hasForm || hasForm(settings.*member);
            }};
}

Field Port(std::string_view key, int Settings::*member) {
    return {key, "a whole number from 1 to 65535", [=](Settings& settings, const Json& value) {
                // The first test turns away negative numbers and those written with a fraction,
                // such as 80.0, so the conversion to `int` below is exact.
                if (!value.is_number_unsigned() || value < 1 || value > UINT16_MAX) return false;
                settings.*member = value.get<int>();
                return true;
            }};
}

bool IsSalt(std::string_view text) {
    // The character is taken as unsigned because `isxdigit` is undefined for negative values,
    // which bytes above 127 may give.
    return text.size() == 16 && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
}

bool IsBackupKey(std::string_view text) {
    return text.size() == 16 && std::ranges::all_of(text, [](unsigned char c) { return isascii(c); });
}

bool IsSecureAddress(std::string_view text) {
    return text.starts_with("https://");
}

const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        Text("keyPassPhrase", &Settings::keyPassPhrase),
        Text("valuePassPhrase", &Settings::valuePassPhrase),
        Text("derivationSalt", &Settings::derivationSalt, "a text of 16 hexadecimal digits", IsSalt),
        Text("timeServer", &Settings::timeServer),
        Port("timeServerPort", &Settings::timeServerPort),
        Text("serverUrl", &Settings::serverUrl, "an https:// address", IsSecureAddress),
        Text("serverPassPhrase", &Settings::serverPassPhrase),
        Text("backupKey", &Settings::backupKey, "a text of 16 ASCII characters", IsBackupKey),
        Text("trustedCertificates", &Settings::trustedCertificates),
        Text("supportMail", &Settings::supportMail),
        Text("storePageUrl", &Settings::storePageUrl),
        Text("socialPageUrl", &Settings::socialPageUrl),
        Text("secondSocialPageUrl", &Settings::secondSocialPageUrl),
        Text("couponCode", &Settings::couponCode),
    };
    return fields;
}

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view reason) {
    throw FatalError(fmt::format("settings file {}: {}", file.string(), reason));
}

Json ReadObject(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) Refuse(file, "cannot be read");
    // The parser's own message is not passed on, since it quotes the text, pass phrases included.
    Json object = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // Text that does not parse yields a discarded value, which is no object either, so broken JSON
    // and a bare list get the same message.
    if (!object.is_object()) Refuse(file, "is not a JSON object");
    return object;
}

void Apply(Settings& settings, const Json& object, const std::filesystem::path& file) {
    // Goes by the keys of the file, not by the table, so a setting that the file leaves out keeps
    // its value.
    for (const auto& [key, value] : object.items()) {
        const auto field = std::ranges::find(Fields(), key, &Field::key);
        // Dumping the key as JSON escapes line breaks and quotes in it, which keeps the message on
        // one line.
        if (field == Fields().end()) Refuse(file, fmt::format("unknown key {}", Json(key).dump()));
        if (!field->store(settings, value)) Refuse(file, fmt::format("\"{}\" must be {}", key, field->form));
    }
}

Settings ReadDefaults() {
    const std::filesystem::path file = Resources::Root() / "settings.json";
    const Json object = ReadObject(file);
    // `Apply` would not notice an absent key, so completeness is checked here.
    for (const Field& field : Fields()) {
        if (!object.contains(field.key)) Refuse(file, fmt::format("\"{}\" is missing", field.key));
    }
    Settings settings;
    Apply(settings, object, file);
    return settings;
}

}  // namespace

const Settings& Settings::Defaults() {
    // If reading throws, nothing is kept and the next call reads the file again.
    static const Settings defaults = ReadDefaults();
    return defaults;
}

Settings Settings::Load(const std::filesystem::path& overlay) {
    // A copy, so that an overlay with only `timeServerPort` changes that field and leaves the
    // shared defaults alone.
    Settings settings = Defaults();
    Apply(settings, ReadObject(overlay), overlay);
    return settings;
}

}  // namespace crumbtrail
