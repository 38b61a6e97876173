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
    // Tells the player once when the platform cannot keep their progress; the notice waits for a
    // free bar rather than being dropped.
    void Update() override;
    // A message that comes while one is showing is dropped, not queued.
    void ShowMessage(const std::string& text);
    // The line on the bar while it shows, "" otherwise.
    std::string Showing() const;

private:
    bool isShowing = false;
    Ref<Text> _textMessage;
};
