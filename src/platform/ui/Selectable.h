#pragma once

#include "platform/runtime/Ref.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"

// A control the player presses: it tints its target graphic by its visual state.
class Selectable : public PointerTarget {
public:
    // The graphic on the same object unless set.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    SelectionState state() const;

    bool AcceptsPointer() const override { return interactable_; }
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    // Another control took the selection, or the player pressed outside every control.
    virtual void OnDeselect() {}

    void Awake() override;
    void Start() override { ApplyTint(); }
    void OnDisable() override;

private:
    void ApplyTint();

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};
