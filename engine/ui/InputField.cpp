/*
 * Edits a text at its end and keeps the single focus, shared by the fields, in one static Ref.
 * Input runs from Type or Backspace into text_, then Show copies it to the label and Changed
 * raises the event; SetText stops at Show. Text is UTF-8, and cuts fall between code points.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace Engine {
namespace {

Ref<InputField>& FocusedRef() {
    static Ref<InputField> focused;
    static bool hooked = false;
    if (!hooked) {
        // Registered once; a world reset then drops the focus without raising onEndEdit.
        hooked = true;
        World::AddResetHook([] { FocusedRef() = nullptr; });
    }
    return focused;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// The first `count` code points of `s`.
std::string FirstCodePoints(const std::string& s, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // Cuts before the lead byte of the next code point: the first two of "aéb" are 3 bytes,
        // since é takes two.
        if (seen == count) return s.substr(0, i);
        ++seen;
    }
    return s;
}

}  // namespace

InputField* InputField::Focused() {
    return FocusedRef().Get();
}

bool InputField::isFocused() const {
    return Focused() == this;
}

void InputField::SetText(std::string text) {
    if (characterLimit > 0 && CodePoints(text) > static_cast<size_t>(characterLimit))
        text = FirstCodePoints(text, static_cast<size_t>(characterLimit));
    text_ = std::move(text);
    Show();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled() || isFocused()) return;
    if (InputField* other = Focused()) other->DeactivateInputField();
    FocusedRef() = this;
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared before the event, so a handler sees the field unfocused and a second call from it
    // returns at once.
    FocusedRef() = nullptr;
    onEndEdit.Invoke(text_);
}

void InputField::Type(const std::string& utf8) {
    std::string accepted;
    for (char c : utf8) {
        auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, which the unsigned cast ensures where char is signed, so
        // multi-byte characters stay whole.
        if ((u < 0x20 && !(multiLine && c == '\n')) || u == 0x7f) continue;
        accepted += c;
    }
    if (accepted.empty()) return;
    std::string before = text_;
    SetText(text_ + accepted);
    // At the limit SetText cuts the addition off again, and no event follows.
    if (text_ != before) Changed();
}

void InputField::Backspace() {
    if (text_.empty()) return;
    size_t cut = text_.size() - 1;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
    text_.erase(cut);
    Show();
    Changed();
}

void InputField::Return() {
    if (multiLine)
        Type("\n");
    else
        DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::OnDestroy() {
    if (isFocused()) FocusedRef() = nullptr;
}

void InputField::Show() {
    if (Label* label = textComponent.Get()) {
        // Typed angle-bracket tags must show as they are, not style the text.
        label->richText = false;
        label->SetText(text_);
    }
    if (Label* hint = placeholder.Get()) hint->gameObject()->SetActive(text_.empty());
}

void InputField::Changed() {
    onValueChanged.Invoke(text_);
}

}  // namespace Engine
