#pragma once

#include "platform/system/SystemLanguage.h"

#include <string>
#include <string_view>

// What the game asks of the device: its language, opening a web page, quitting, its package id.
class SystemService {
public:
    virtual ~SystemService() = default;

    virtual SystemLanguage Language() = 0;
    // False, with one log line, for an address that is not a plain http or https URL.
    virtual bool OpenUrl(std::string_view url) = 0;
    // Asks the frame loop to end after the current frame.
    virtual void Quit() = 0;
    virtual std::string PackageId() = 0;
    virtual bool QuitRequested() = 0;
};
