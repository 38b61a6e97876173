#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class Text;

// The message bar: it slides down into view with one line, stays two seconds and slides away.
// It rests 100 units above where the message is read.
class Snackbox : public Component {
public:
    static inline Ref<Snackbox> Instance;

    void Awake() override;
    void Start() override;
    // A message that comes while one is showing is dropped, not queued.
    void ShowMessage(const std::string& text);

private:
    bool isShowing = false;
    Ref<Text> _textMessage;
};
