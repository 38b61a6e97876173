#pragma once

#include <cstdlib>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "race/Player.h"

// A fault on purpose, for the tests of crash reports: the game aborts once the player's ball has
// passed `score` holes. Only the hidden option --fault-at-score makes one.
class ForcedFault : public Component {
public:
    int score = 1;

    void Update() override {
        if (Player::instance && Player::instance->currentScore >= score) std::abort();
    }

    static void Spawn(int score) {
        GameObject* host = GameObject::Create("ForcedFault");
        DontDestroyOnLoad(host);
        host->AddComponent<ForcedFault>()->score = score;
    }
};
