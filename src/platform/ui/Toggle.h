#pragma once

#include "platform/runtime/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

// An on/off switch; a click flips it.
class Toggle : public Selectable {
public:
    // Shown while on (a check mark, a knob).
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Calls the handlers when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick() override { SetIsOn(!isOn_); }

private:
    void ShowGraphic();

    bool isOn_ = true;
};
