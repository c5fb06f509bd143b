#include "platform/system/Desktop.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

/// Anything else could name a local file or be taken for an option of the opener.
constexpr std::array<std::string_view, 3> kSchemes = {"https://", "http://", "mailto:"};

}  // namespace

std::string SystemDesktop::SystemLanguage() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale(value, std::strcspn(value, ":.@"));
        return locale == "C" || locale == "POSIX" ? "en" : locale;
    }
    return "en";
}

void SystemDesktop::OpenURL(std::string_view url) {
    if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        return LogError("not a web or mail address: {}", url);
    }
    std::string opener = "xdg-open";
    std::string address(url);
    const std::array<char*, 3> arguments = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        return LogError("cannot open {}: {}: {}", url, opener, std::strerror(error));
    }
    // The opener may live as long as the browser does, so it is waited for off the main thread.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace crumbtrail
