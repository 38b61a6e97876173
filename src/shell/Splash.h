#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The start scene's splash: it spins its loading icon, gives the first interstitial up to 3.5 s
// to load, then loads the Game scene and offers that interstitial.
class Splash : public Component {
public:
    // The pictures, shown from the second frame on.
    Ref<GameObject> art;
    Ref<GameObject> loading;

    void Start() override;

private:
    Routine WaitForInterstitial();
    Routine ShowArt();

    // Waits left, of 0.5 s each.
    int timer = 6;
};
