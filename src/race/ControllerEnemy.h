#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "race/BallComparer.h"

class Ball;

// Spawns the three opponents of a normal round and keeps the live and final standings.
class ControllerEnemy : public Component {
public:
    static inline Ref<ControllerEnemy> instance;

    Template enemyModel;
    Template nameModel;
    MaterialPtr materialModel;
    std::vector<Color> enemyColor;
    // Live standings; after spawning: opponents of slots 0, 1, 2, then the player.
    std::vector<Ref<Ball>> players;
    // Final standings, first place first.
    std::vector<Ref<Ball>> finishPlayers;

    void Awake() override;
    void CreateEnemy();
    void StartSort();
    void FinishSort();

private:
    Ball* SpawnKind();
    void DressWithSkin(Ball& enemy);
    void SortPlayers();
    Routine Sort();

    BallComparer ballComparer;
    std::array<std::array<std::string, 15>, 3> enemyName;
    std::array<Vec3, 3> startPoint = {Vec3{-1.8f, 1.0f, 1.8f}, Vec3{0.55f, 1.0f, 2.55f}, Vec3{1.88f, 1.0f, 1.88f}};
    int countAngry = 0;
};
