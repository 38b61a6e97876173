#include "race/FinishPlatform.h"

#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "race/Ball.h"
#include "race/ControllerEnemy.h"
#include "race/ControllerLvl.h"
#include "screens/ControllerUI.h"

void FinishPlatform::OnTriggerEnter(Collider& other) {
    Ball* ball = other.gameObject().GetComponent<Ball>();
    if (ball != nullptr) {
        ball->FreezePosition();
        // Frozen in the air above the finish, it would still go round with the turning part it
        // dropped from; the still finish takes it over.
        ball->transform().SetParent(&transform(), true);
    }
    if (!ControllerLvl::isGame) return;
    ControllerEnemy* spawner = ControllerEnemy::instance.get();
    if (other.gameObject().CompareTag("Player")) {
        if (spawner != nullptr) spawner->finishPlayers.emplace_back(ball);
        ControllerLvl::isGame = false;
        if (spawner != nullptr) spawner->FinishSort();
        if (ControllerUI::instance) ControllerUI::instance->EndGame();
    } else if (ball != nullptr && spawner != nullptr) {
        spawner->finishPlayers.emplace_back(ball);
    }
}
