#include "platform/analytics/CrashSignalHandler.h"

// A page has no signals to catch: a fault in the game's code becomes an error of the page, which
// the browser reports. Nothing to install.
void CrashSignalHandler::Install(const std::filesystem::path&, const std::string&) {}

bool CrashSignalHandler::Installed() { return false; }

void CrashSignalHandler::Attach(const std::uint8_t*, std::size_t) {}
