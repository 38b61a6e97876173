#pragma once

#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiEvent.h"

// Pointer callbacks for any widget with a raycast-target graphic, such as a rating star.
class PointerHandlers : public PointerTarget {
public:
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;
    UiEvent<> onClick;

    void OnPointerDown() override { onPointerDown.Invoke(); }
    void OnPointerUp() override { onPointerUp.Invoke(); }
    void OnPointerClick() override { onClick.Invoke(); }
};
