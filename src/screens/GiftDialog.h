#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class CameraFollow;

// What the two gift dialogs share: while one is open the results panel is hidden and the camera
// stands still; closing destroys the dialog and gives the results back.
class GiftDialog : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

protected:
    void CloseDial();

private:
    Ref<CameraFollow> follow;
};
