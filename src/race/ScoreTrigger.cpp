#include "race/ScoreTrigger.h"

#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "race/Ball.h"
#include "shell/ControllerSound.h"

ScoreTrigger::ScoreTrigger() { RegisterInvokable("PlaySound", [this] { PlaySound(); }); }

void ScoreTrigger::OnTriggerEnter(Collider& other) {
    if (Ball* ball = other.gameObject().GetComponent<Ball>()) ball->UpdateProgress();
    if (other.gameObject().CompareTag("Player")) Invoke("PlaySound", 0.4f);
}

void ScoreTrigger::PlaySound() {
    if (ControllerSound::instance) ControllerSound::instance->PlayClick();
}
