/*
 * Puts a KeyNavigation on the screen's own object and fills it with the controls in the order they
 * are passed, skipping null ones, so a caller may leave a missing control in its list.
 */
#include "content/ScreenKeys.h"

#include <utility>

#include "platform/runtime/GameObject.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/PointerTarget.h"

KeyNavigation* AddScreenKeys(GameObject& screen, std::initializer_list<PointerTarget*> controls,
                             PointerTarget* mainAction, bool rightToLeft, std::function<void()> onBack) {
    auto* keys = screen.AddComponent<KeyNavigation>();
    for (PointerTarget* control : controls) {
        if (control != nullptr) keys->items.push_back(control);
    }
    keys->mainAction = mainAction;
    keys->rightToLeft = rightToLeft;
    keys->onBack = std::move(onBack);
    return keys;
}
