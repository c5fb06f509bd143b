#pragma once

#include <string>
#include <string_view>

namespace crumbtrail {

/// What the game asks of the system around it. The plain class is a machine in English on which
/// nothing opens.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// The player's locale without its encoding, such as "en_US", "zh_TW" or "de".
    virtual std::string SystemLanguage() const { return "en"; }

    /// Hands a web or mail address to the player's own program for it and returns at once.
    virtual void OpenURL(std::string_view /*url*/) {}
};

/// The real desktop: the locale of the environment, and xdg-open started without a shell.
class SystemDesktop final : public Desktop {
public:
    std::string SystemLanguage() const override;
    void OpenURL(std::string_view url) override;
};

}  // namespace crumbtrail
