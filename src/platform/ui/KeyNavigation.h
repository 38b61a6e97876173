#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class EventSystem;
class PointerTarget;

// The keys and a game controller's pad on one screen or dialog: a focus ring that Tab and
// Shift+Tab, the arrows and the pad move through its controls in reading order, and Enter, Space
// or the pad's A press the focused one. Only the navigation drawn in front of every other takes
// keys, so that a dialog owns them over the screen below it. The ring (the control's child
// "Highlight", see FocusRing.h) shows from the first key until the next touch or mouse press; a
// list the control lies in scrolls to show it. Each time the object is enabled the focus starts
// again on the screen's main action.
class KeyNavigation final : public Component {
public:
    // In any order: the keys take them as they read on screen, row by row from the top, each row
    // from where the texts start. Controls that are hidden, shrunk to nothing or turn presses
    // away are stepped over.
    std::vector<Ref<PointerTarget>> items;
    // The main action; the first usable control when unset or unusable.
    Ref<PointerTarget> mainAction;
    // The texts run right to left: rows read from the right, and the Left arrow steps forward.
    bool rightToLeft = false;
    // What Escape or the pad's B do here, when this navigation takes the keys; nothing when unset.
    std::function<void()> onBack;

    // The focused control's index; -1 while none has been usable.
    int focused() const { return index_; }
    bool ringShown() const { return shown_ >= 0; }

    // The navigation in front: the open one whose first picture is drawn last.
    static KeyNavigation* TopMost();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TakeKeys(EventSystem& events);
    void IgnoreHeldKeys();
    int HeldDirection() const;
    bool Usable(int index) const;
    std::vector<int> ReadingOrder() const;
    void FocusUsable();
    void Move(int step, bool wrap);
    void ScrollIntoView() const;
    void ShowRing(bool shown);

    int index_ = -1;
    int shown_ = -1;
    int direction_ = 0;
    double repeatAt_ = 0.0;
};
