#pragma once

class SceneManager;

// The start scene at build index 0, then "Game".
void RegisterScenes(SceneManager& scenes);
