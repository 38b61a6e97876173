#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

// A one-line text box. A press focuses it; while focused the device layer types into it; Submit
// or losing focus ends the edit.
class InputField : public Selectable {
public:
    // Shows the text.
    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    // In code points; 0 for no limit.
    int characterLimit = 0;
    // Called once each time an edit ends, with the text.
    UiEvent<std::string> onEndEdit;
    // Called when typed characters were refused: colour emoji, which no face of the game draws.
    UiEvent<> onRefused;
    // A press that starts an edit selects the whole text, so that typing replaces it.
    bool selectAllOnFocus = false;
    // Drawn behind a selected text.
    Color selectionColor{0.2f, 0.5f, 1.0f, 0.3f};

    const std::string& text() const { return text_; }
    // Sets the text without ending an edit; the limit and the cleaning of typed text apply.
    void SetText(std::string_view value);
    bool isFocused() const { return focused_; }
    // The whole text is selected: the next typing or Backspace replaces it.
    bool allSelected() const { return focused_ && allSelected_; }

    // Typed text, composed UTF-8 as the system gives it; ignored unless focused.
    void InsertText(std::string_view utf8);
    // Removes the code point before the caret.
    void Backspace();
    void Submit() { EndEdit(); }

    // In bytes of the text, always at the start of a code point.
    std::size_t caretPosition() const { return caret_; }
    void SetCaretPosition(std::size_t byte);

    void Start() override;
    void OnPointerDown() override;
    void OnDeselect() override { EndEdit(); }
    void OnDisable() override;

private:
    std::string Accepted(std::string_view typed, bool& refused) const;
    void EndEdit();
    void Show();

    std::string text_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    bool allSelected_ = false;
};
