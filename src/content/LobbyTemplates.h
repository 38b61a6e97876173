#pragma once

#include "platform/runtime/Template.h"

// The lobby before a normal round: four loading rows and the countdown label.
Template LobbyTemplate();
// The prompt panel of the tutorial round.
Template TutorialTemplate();
