#pragma once

// One round: the course, the racers, the controllers and the screens.
void BuildGameScene();
