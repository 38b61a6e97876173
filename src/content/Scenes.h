#pragma once

class Resources;
class SceneManager;

// The start scene at build index 0, then "Game".
void RegisterScenes(SceneManager& scenes);

// The templates the game loads by path.
void RegisterResources(Resources& resources);
