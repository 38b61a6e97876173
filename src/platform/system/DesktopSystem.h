#pragma once

#include "platform/system/SystemService.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The desktop: language from --lang or the user's locale, web pages through xdg-open.
class DesktopSystem : public SystemService {
public:
    // languageOverride is a locale code such as "de" or "pt-BR"; an unknown one is logged and the
    // user's locale is used instead.
    DesktopSystem(const std::optional<std::string>& languageOverride, std::string packageId);

    // Where every face is a local file: a language that none of them draws is reported as English,
    // so that the player reads the game and the consent window in a language they can see. The
    // faces are looked for in fontFolder, then in the system's Noto folders or systemFolders.
    void KeepReadable(const std::string& fontFolder);
    void KeepReadable(const std::string& fontFolder, const std::vector<std::filesystem::path>& systemFolders);

    SystemLanguage Language() override;
    bool OpenUrl(std::string_view url) override;
    void Quit() override;
    std::string PackageId() override;
    bool QuitRequested() override;

    // Off for the bot's runs: a page it would open is only logged.
    bool opensUrls = true;

private:
    SystemLanguage language_ = SystemLanguage::Unknown;
    std::string packageId_;
    bool quitRequested_ = false;
};
