/*
 * Drives a text field through queued pointer, key and text input, as a player would. Input takes
 * effect when a frame runs, so the helpers queue it and then step one frame. A tap decides which
 * field has the focus, typed text goes to that field, and its listeners record changes and
 * finished edits for the tests to compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Input;
using Engine::InputField;
using Engine::KeyCode;
using Engine::PointerPhase;
using Engine::Vector2;
namespace UI = Engine::UI;

class InputFieldTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Canvas::SetScreenSize(1080, 1920);
        Engine::Canvas* canvas = UI::NewCanvas("Canvas", 0);
        // Fills the screen behind the field, so that a tap beside the field still lands on a UI
        // element. It is made first and therefore lies below the field.
        UI::NewImage("Elsewhere", canvas->transform(), {1080, 1920});
        Engine::Image* box = UI::NewImage("Field", canvas->transform(), {600, 200});
        UI::Place(box->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 200});
        text = UI::NewLabel("Text", box->transform(), {560, 180}, "");
        hint = UI::NewLabel("Placeholder", box->transform(), {560, 180}, "Say something");
        field = box->gameObject()->AddComponent<InputField>();
        field->textComponent = text;
        field->placeholder = hint;
        field->targetGraphic = box;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        Frames(1);
    }
    // Press and release are queued together, so the whole tap is handled within one frame.
    void Tap(Vector2 at) {
        Input::QueuePointer(0, at, PointerPhase::Down);
        Input::QueuePointer(0, at, PointerPhase::Up);
        Frames(1);
    }
    void TypeText(const std::string& t) {
        Input::QueueText(t);
        Frames(1);
    }
    static constexpr Vector2 kOnField{540, 960};
    // 740 above the screen's centre, well outside the field, which reaches 100 up and down from
    // it.
    static constexpr Vector2 kOff{540, 1700};
    InputField* field = nullptr;
    Engine::Label* text = nullptr;
    Engine::Label* hint = nullptr;
    std::vector<std::string> changes, ended;
};

// Typing reaches the field only once a tap has focused it, a tap elsewhere ends the edit, and
// the placeholder shows exactly while the text is empty.
TEST_F(InputFieldTest, Typing_GoesToTheFieldOnlyWhileItIsFocused) {
    TypeText("lost");
    EXPECT_EQ(field->text(), "");
    Tap(kOnField);
    EXPECT_TRUE(field->isFocused());
    TypeText("Nice");
    TypeText(" game");
    EXPECT_EQ(field->text(), "Nice game");
    EXPECT_EQ(text->text(), "Nice game");
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    Tap(kOff);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Nice game"});
    TypeText("!");
    EXPECT_EQ(field->text(), "Nice game");
    // Each batch of text gives one change with the full new text. What was typed before and after
    // the focus leaves no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"Nice", "Nice game"}));
    field->SetText("");
    EXPECT_TRUE(hint->gameObject()->activeSelf());
}

// Characters, not bytes: the limit and Backspace take whole UTF-8 characters; control
// characters are dropped and Return breaks the line only in a multi-line field.
TEST_F(InputFieldTest, Editing_CountsCharactersAndKeepsControlCharactersOut) {
    field->characterLimit = 4;
    Tap(kOnField);
    // The é takes two bytes but counts as one character. Escape and tab are dropped and use up
    // none of the limit, so h, é, l, l fill the four places and the o is refused.
    TypeText("h\xC3\xA9\x1b\tllo");
    EXPECT_EQ(field->text(), "h\xC3\xA9ll");
    Input::QueueKeyDown(KeyCode::Backspace);
    Input::QueueKeyDown(KeyCode::Backspace);
    Input::QueueKeyDown(KeyCode::Backspace);
    Frames(1);
    // Three presses remove l, l and é. Removing single bytes would have left half of the é behind.
    EXPECT_EQ(field->text(), "h");
    field->multiLine = true;
    Input::QueueKeyDown(KeyCode::Return);
    // Return is still queued when the text is added, so one frame handles both, and the line break
    // must come before the i.
    TypeText("i");
    EXPECT_EQ(field->text(), "h\ni");
    EXPECT_TRUE(field->isFocused());
    field->multiLine = false;
    Input::QueueKeyDown(KeyCode::Return);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    // Switching the field off and on again must leave it able to take the focus from a new tap.
    field->gameObject()->SetActive(false);
    field->gameObject()->SetActive(true);
    Tap(kOnField);
    field->gameObject()->SetActive(false);
    // A field that is switched off while focused has to give up the focus, or later typing would
    // go to a hidden field.
    EXPECT_EQ(InputField::Focused(), nullptr);
}

}  // namespace
