#pragma once

#include "platform/app/WindowLoop.h"

#include <functional>
#include <memory>
#include <string>

class AppContext;

// Hands the game to the browser, which plays a frame on each of its animation frames; returns at
// once. The game lives as long as the page. probe gives the JSON the page's checks read through
// Module.probe().
void RunInBrowser(std::unique_ptr<AppContext> app, WindowRun run, std::function<std::string()> probe);
