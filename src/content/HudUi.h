#pragma once

class Transform;

// The race's own corner of the screen: the live place and the course bar.
void BuildRaceHud(Transform* layer);
