#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class Selectable;

// Moves a highlight through a column of controls with the Up and Down keys (held, they repeat)
// and clicks the highlighted control on Submit. The highlight is the control's child named
// "Highlight", shown only once a key has been used, so that touch players never see it; a list
// the control lies in scrolls to show it. Each time the object is enabled it starts afresh.
class KeyNavigation : public Component {
public:
    std::vector<Ref<Selectable>> items;

    // -1 until a key has moved the highlight.
    int highlighted() const { return index_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int HeldDirection() const;
    void Move(int step);
    void Show(bool shown) const;
    void Click() const;

    int index_ = -1;
    int direction_ = 0;
    bool submitHeld_ = false;
    double repeatAt_ = 0.0;
};
