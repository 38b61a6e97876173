#include "race/ScoreTrigger.h"

#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "race/Ball.h"
#include "race/Platform.h"
#include "shell/ControllerSound.h"

ScoreTrigger::ScoreTrigger() { RegisterInvokable("PlaySound", [this] { PlaySound(); }); }

// A hole counts once, for the racer whose platform it is in, as the racer drops through it. A racer
// thrown up from the platform below into this volume has passed it already.
void ScoreTrigger::OnTriggerEnter(Collider& other) {
    Ball* ball = other.gameObject().GetComponent<Ball>();
    if (ball == nullptr || !platform || !ball->IsDroppingFrom(platform->number)) return;
    ball->UpdateProgress();
    if (other.gameObject().CompareTag("Player")) Invoke("PlaySound", 0.4f);
}

void ScoreTrigger::PlaySound() {
    if (ControllerSound::instance) ControllerSound::instance->PlayClick();
}
