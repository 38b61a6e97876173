#include "platform/ui/InputField.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/text/Pictographs.h"
#include "platform/ui/Utf8.h"

void InputField::SetText(std::string_view value) {
    // Emptied first: the limit counts what the field already holds.
    text_.clear();
    bool refused = false;
    text_ = Accepted(value, refused);
    caret_ = text_.size();
    allSelected_ = false;
    Show();
}

void InputField::InsertText(std::string_view utf8) {
    if (!focused_) return;
    bool refused = false;
    // Typing over the selection counts the limit without the text it replaces; typing that is
    // all refused leaves the selection standing.
    std::string before = text_;
    if (allSelected_) text_.clear();
    std::string typed = Accepted(utf8, refused);
    if (typed.empty()) {
        text_ = before;
    } else {
        if (allSelected_) caret_ = 0;
        allSelected_ = false;
        text_.insert(caret_, typed);
        caret_ += typed.size();
    }
    Show();
    if (refused) onRefused.Invoke();
}

void InputField::Backspace() {
    if (focused_ && allSelected_) {
        allSelected_ = false;
        text_.clear();
        caret_ = 0;
        Show();
        return;
    }
    if (!focused_ || caret_ == 0) return;
    // One code point, not a whole cluster: a Thai or Devanagari typist removes a tone mark or a
    // vowel sign on its own, as phone keyboards do.
    std::size_t start = Utf8::PreviousBoundary(text_, caret_);
    text_.erase(start, caret_ - start);
    caret_ = start;
    Show();
}

void InputField::SetCaretPosition(std::size_t byte) {
    allSelected_ = false;
    caret_ = Utf8::BoundaryAtOrBefore(text_, byte);
}

void InputField::Start() {
    Selectable::Start();
    Show();
}

void InputField::OnPointerDown() {
    Selectable::OnPointerDown();
    if (focused_) return;
    focused_ = true;
    caret_ = text_.size();
    allSelected_ = selectAllOnFocus && !text_.empty();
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

std::string InputField::Accepted(std::string_view typed, bool& refused) const {
    bool malformed = false;
    std::string clean = Pictographs::Without(Utf8::Printable(typed, malformed), refused);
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
    allSelected_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Show() {
    if (Text* shown = textComponent.get()) shown->text = text_;
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}
