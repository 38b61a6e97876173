#pragma once

#include <string>

#include "platform/runtime/Component.h"

// Fills the text label on its object with a consent text when the component is created.
class PrivacyLocalizedText : public Component {
public:
    // Empty: the label keeps the text it was built with.
    std::string key;

    void Awake() override;
    // Shows the text of another key at once; the key field stays as it was.
    void setKey(const std::string& otherKey);
};
