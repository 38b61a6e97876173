#pragma once

#include <vector>

#include "platform/runtime/Template.h"

// The course pieces: one template per hole layout, the finish platform and the loose cube.
std::vector<Template> PlatformTemplates();
Template FinishTemplate();
Template CubeTemplate();
