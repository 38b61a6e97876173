#include "platform/ui/InputField.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Utf8.h"

void InputField::SetText(std::string_view value) {
    // Emptied first: the limit counts what the field already holds.
    text_.clear();
    text_ = Accepted(value);
    caret_ = text_.size();
    Show();
}

void InputField::InsertText(std::string_view utf8) {
    if (!focused_) return;
    std::string typed = Accepted(utf8);
    text_.insert(caret_, typed);
    caret_ += typed.size();
    Show();
}

void InputField::Backspace() {
    if (!focused_ || caret_ == 0) return;
    // One code point, not a whole cluster: a Thai or Devanagari typist removes a tone mark or a
    // vowel sign on its own, as phone keyboards do.
    std::size_t start = Utf8::PreviousBoundary(text_, caret_);
    text_.erase(start, caret_ - start);
    caret_ = start;
    Show();
}

void InputField::SetCaretPosition(std::size_t byte) { caret_ = Utf8::BoundaryAtOrBefore(text_, byte); }

void InputField::Start() {
    Selectable::Start();
    Show();
}

void InputField::OnPointerDown() {
    Selectable::OnPointerDown();
    if (focused_) return;
    focused_ = true;
    caret_ = text_.size();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A scene being torn down is not the player finishing an edit; its handlers may be gone.
    if (gameObject().pendingDestroy) {
        focused_ = false;
        return;
    }
    EndEdit();
}

std::string InputField::Accepted(std::string_view typed) const {
    bool malformed = false;
    std::string clean = Utf8::Printable(typed, malformed);
    if (malformed) Log::Warning("ui", "input field '{}' dropped ill-formed UTF-8", gameObject().name);
    if (characterLimit <= 0) return clean;
    std::size_t used = Utf8::CodePointCount(text_);
    std::size_t room = used < static_cast<std::size_t>(characterLimit) ? characterLimit - used : 0;
    clean.resize(Utf8::PrefixBytes(clean, room));
    return clean;
}

void InputField::EndEdit() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Show() {
    if (Text* shown = textComponent.get()) shown->text = text_;
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}
