#pragma once

#include "platform/runtime/FrameFeed.h"

class Runtime;

// Plays the feed's frames one after another as fast as the machine allows.
void RunFed(Runtime& runtime, FrameFeed& feed);
