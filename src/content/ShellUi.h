#pragma once

#include "platform/runtime/Template.h"

class GradientBackground;

// The app shell's parts of the Game scene: the backdrop behind the course, the message bar over
// everything, and the rating dialog's template.
GradientBackground* BuildBackdrop();
void BuildMessageBar();
Template RatingDialogTemplate();
