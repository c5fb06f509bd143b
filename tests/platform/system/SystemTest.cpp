/*
 * Checks clamped arithmetic at compile time, then settings, whole-file writes, the choice of
 * language and the opening of addresses against real files, variables and a script. The tests
 * share no state: they work in a ScratchFolder of their own or set variables through
 * ScopedVariable. Failures are judged by what a caller meets, such as an exception's text or a
 * count of log lines.
 */
#include <climits>
#include <thread>

#include <gmock/gmock.h>

#include "platform/system/Desktop.h"
#include "platform/system/FatalError.h"
#include "platform/system/Log.h"
#include "platform/system/Saturating.h"
#include "platform/system/Settings.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

static_assert(SaturatingAdd(INT_MAX, 1) == INT_MAX && SaturatingSubtract(INT_MIN, 1) == INT_MIN);
static_assert(SaturatingMultiply(INT_MIN, -1) == INT_MAX && SaturateToInt(3e9f) == INT_MAX);

TEST(SettingsTest, AnOverlayReplacesOnlyWhatItNames) {
    const ScratchFolder folder;
    const Settings settings = Settings::Load(folder.Write("s.json", R"({"timeServerPort": 4123})"));
    EXPECT_EQ(settings.timeServerPort, 4123);
    EXPECT_EQ(settings.timeServer, Settings::Defaults().timeServer);
}

TEST(SettingsTest, ABadOverlayIsRefusedWithoutQuotingAValue) {
    // Several are near misses: "timeserver" differs from a known key only in case, 65536 is one
    // above the last port, and "secret0123456789" has 16 characters but not all hexadecimal.
    // 18446744073709551615 would become -1 if it were narrowed to an int.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"keyPassPhrase": "secret)", "is not a JSON object"},
        {R"(["secret"])", "is not a JSON object"},
        {R"({"timeserver": "secret"})", R"(unknown key "timeserver")"},
        {R"({"timeServer": 1})", R"("timeServer" must be a text)"},
        {R"({"timeServerPort": "123"})", "from 1 to 65535"},
        {R"({"timeServerPort": 65536})", "from 1 to 65535"},
        {R"({"timeServerPort": 18446744073709551615})", "from 1 to 65535"},
        {R"({"derivationSalt": "secret0123456789"})", "16 hexadecimal digits"},
        {R"({"backupKey": "secret"})", "16 ASCII characters"},
        {R"({"serverUrl": "http://secret/"})", "https://"},
    };
    const ScratchFolder folder;
    for (const auto& [text, reason] : cases) {
        const fs::path file = folder.Write("s.json", text);
        EXPECT_THAT([&] { Settings::Load(file); },
                    testing::ThrowsMessage<FatalError>(
                        AllOf(HasSubstr("s.json"), HasSubstr(reason), Not(HasSubstr("secret")))))
            << text;
    }
    EXPECT_THROW(Settings::Load(folder.Path()), FatalError);
}

TEST(FilesTest, AWriteSwapsTheFileWholeAndLeavesNoDraft) {
    const ScratchFolder folder;
    const fs::path file = folder.Write("made/on/the/way.txt", "old");
    // Writing in place would change what the link reads. Swapping in another file leaves "old"
    // behind it.
    fs::create_hard_link(file, folder.Path() / "link");

    EXPECT_FALSE(WriteWholeFile(file, "new"));
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_EQ(ReadWholeFile(folder.Path() / "link"), "old");

    // A true result means failure. The top level must then hold just "made" and "link", so a count
    // of 2 shows that no draft stayed there.
    EXPECT_TRUE(WriteWholeFile(folder.Path() / "made", "a folder is in the way"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

TEST(DesktopTest, TheLanguageComesFromTheLocale) {
    // These can outrank LANG, so they are overridden to keep the tester's own settings out of the
    // result.
    const ScopedVariable list("LANGUAGE", ""), all("LC_ALL", ""), messages("LC_MESSAGES", "");
    for (const auto& [locale, language] :
         {std::pair{"zh_TW.UTF-8", "zh_TW"}, {"de_DE@euro", "de_DE"}, {"C.UTF-8", "en"}, {"", "en"}}) {
        const ScopedVariable lang("LANG", locale);
        EXPECT_EQ(SystemDesktop().SystemLanguage(), language);
    }
}

TEST(DesktopTest, AnAddressReachesTheOpenerUntouchedAndNothingElseDoes) {
    const ScratchFolder folder;
    // Logs the argument count and the first argument. "1:" before the whole address shows that no
    // shell split it at its spaces or ran the $(id).
    const fs::path opener = folder.Write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#:$1\" >>\"$0.log\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    const ScopedVariable path("PATH", folder.Path());
    int refusals = 0;
    const LogCapture log([&refusals](LogLevel, std::string_view) { ++refusals; });

    const std::string url = "mailto:a@b.example?subject=$(id); `x` 'y'";
    for (const std::string& each : {std::string("file:///etc/passwd"), std::string("--help"), url}) {
        SystemDesktop().OpenURL(each);
    }
    const auto opened = [&] { return ReadWholeFile(opener.string() + ".log").value_or(""); };
    // The script runs in its own time and its log may be absent or still empty, so this polls for
    // up to 3000 times 10 ms, which is 30 seconds.
    for (int i = 0; i < 3000 && opened().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(opened(), "1:" + url + "\n");
    EXPECT_EQ(refusals, 2);
}

}  // namespace
}  // namespace crumbtrail
