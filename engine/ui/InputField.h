#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"

namespace Engine {

class Label;

// A text box. A click focuses it; while focused it takes the typed text, Backspace and Return
// from the input stage (the window's keyboard, or text a headless test queues). The text shows
// in `textComponent`, and `placeholder` shows while it is empty. One field is focused at a time.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Label> textComponent;
    Ref<Label> placeholder;
    // 0: no limit. Counted in characters (UTF-8 code points), not bytes.
    int characterLimit = 0;
    bool multiLine = false;
    Event<const std::string&> onValueChanged;
    // Focus lost, or Return in a single-line field.
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limit) without raising onValueChanged.
    void SetText(std::string text);
    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    // The input stage's side. Control characters are dropped, except a line break in a
    // multi-line field.
    void Type(const std::string& utf8);
    void Backspace();
    void Return();

    static InputField* Focused();

    void OnPointerClick(PointerEventData&) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show();
    void Changed();
    std::string text_;
};

}  // namespace Engine
