#pragma once

#include <string>

#include "platform/runtime/Component.h"

// Fills the text label on its object with the text of a key when the label first comes up.
class LocalizedText : public Component {
public:
    std::string key;
    bool AllCaps = false;

    void Start() override;
    // Shows the text of another key at once, as it is written; the key field stays as it was.
    void setKey(const std::string& otherKey);
};
