#pragma once

#include "platform/system/SystemService.h"

#include <string>
#include <vector>

// The system for tests: a set language, and the URLs that would have been opened.
class RecordingSystem : public SystemService {
public:
    explicit RecordingSystem(SystemLanguage language = SystemLanguage::English,
                             std::string packageId = "com.droprace.game");

    SystemLanguage Language() override;
    // Records the URL when the desktop would open it; refuses the same ones.
    bool OpenUrl(std::string_view url) override;
    void Quit() override;
    std::string PackageId() override;
    bool QuitRequested() override;

    void SetLanguage(SystemLanguage language);
    const std::vector<std::string>& openedUrls() const;

private:
    SystemLanguage language_;
    std::string packageId_;
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
};
