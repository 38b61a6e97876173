#pragma once

// The start scene: for now it hands over to the Game scene on its first frame.
void BuildStartScene();
