/*
 * Follows pointer and key input from the queue, or from raw SDL events, to game code. Queued input
 * waits for the next frame; the Recorder that SetUp places in the world stores what each Update
 * saw, so entry n belongs to the n-th frame a test runs, counted from zero. The SDL tests build
 * events with small helpers and pass them through Send, after which they arrive by the same route.
 * Focus and pause changes reach the Recorder at once, without a frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/Input.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace Engine;

// Records what game code sees: this frame's pointer events and back key in Update, and the
// application hooks.
class Recorder : public Behaviour {
public:
    // This list, back and uiSawDown grow together, one entry for each Update, so one index means
    // one frame in all three. The focus and pause lists grow by hook call instead.
    std::vector<std::vector<PointerEvent>> perFrame;
    std::vector<bool> back;
    std::vector<bool> uiSawDown;
    std::vector<bool> focus, pause;
    void Update() override {
        perFrame.push_back(Input::PointerEvents());
        uiSawDown.push_back(EventSystem::IsPointerDown(0));
        back.push_back(Input::GetKeyDown(KeyCode::Escape));
    }
    void OnApplicationFocus(bool f) override { focus.push_back(f); }
    void OnApplicationPause(bool p) override { pause.push_back(p); }
};

class InputTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The expected positions below are worked out from this size, for touch fractions and for
        // the flip of y.
        Screen::SetSize(540, 960);
        rec = GameObject::Create("rec")->AddComponent<Recorder>();
    }
    Recorder* rec = nullptr;
};

TEST_F(InputTest, Queue_DeliversAtTheNextInputStageBeforeUpdate) {
    // A frame without input goes first, so entry 0 shows the pointer up and the queued events land
    // in entry 1.
    Frames(1);
    Input::QueuePointer(0, {10, 20}, PointerPhase::Down);
    Input::QueuePointer(0, {15, 25}, PointerPhase::Move);
    EXPECT_TRUE(Input::PointerEvents().empty());
    EXPECT_FALSE(EventSystem::IsPointerDown(0));
    Frames(1);
    // The event system had the press before the frame's Update ran.
    EXPECT_EQ(rec->uiSawDown, (std::vector<bool>{false, true}));
    ASSERT_EQ(rec->perFrame[1].size(), 2u);
    EXPECT_EQ(rec->perFrame[1][1].position, Vector2(15, 25));
    EXPECT_EQ(Input::PointerPosition(0), Vector2(15, 25));
    Input::QueuePointer(0, {15, 25}, PointerPhase::Up);
    // The first of these frames carries the release; the second shows that events do not linger.
    Frames(2);
    EXPECT_EQ(rec->perFrame[2].size(), 1u);
    EXPECT_TRUE(rec->perFrame[3].empty());
    EXPECT_FALSE(Input::IsPointerDown(0));
}

TEST_F(InputTest, Queue_DropsStrayPointersWithOneLineEach) {
    LogCapture log;
    Input::QueuePointer(-1, {1, 1}, PointerPhase::Down);
    Input::QueuePointer(3, {1, 1}, PointerPhase::Move);
    Input::QueuePointer(4, {1, 1}, PointerPhase::Down);
    Input::QueuePointer(4, {1, 1}, PointerPhase::Down);
    Frames(1);
    // Of the four calls only the first press of pointer 4 gets through.
    ASSERT_EQ(rec->perFrame[0].size(), 1u);
    EXPECT_EQ(rec->perFrame[0][0].pointerId, 4);
    EXPECT_EQ(log.Count("pointer id -1"), 1);
    EXPECT_EQ(log.Count("pointer 3 move without a down"), 1);
    EXPECT_EQ(log.Count("pointer 4 went down twice"), 1);
}

TEST_F(InputTest, BackKey_IsDownForExactlyOneFrame) {
    // No key release is sent: the down state clears by itself after one frame.
    Input::QueueKeyDown(KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(rec->back, (std::vector<bool>{true, false}));
}

void Send(SDL_Event e) {
    SdlWindowBackend::HandleEvent(&e);
}

// SDL_Event is a union, so the fields must go into the member that matches the type. The defaults
// stand for the left button of a real mouse.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL gives touch positions as fractions of the window, 0 to 1, unlike the mouse's pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST_F(InputTest, SdlEvents_MouseIsPointerZeroWithYUp) {
    Send(Mouse(SDL_MOUSEMOTION, 5, 5));  // hovering is not a pointer
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // made from a touch
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Send(Mouse(SDL_MOUSEMOTION, 110, 210));
    Send(Mouse(SDL_MOUSEBUTTONUP, 110, 210));
    Frames(1);
    const auto& events = rec->perFrame[0];
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    // Positions are pixel centres, with y counted from the bottom: 200 from the top becomes 960 -
    // 200.5 = 759.5.
    EXPECT_EQ(events[0].position, Vector2(100.5f, 959.5f - 200));
    EXPECT_EQ(events[1].phase, PointerPhase::Move);
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
}

TEST_F(InputTest, SdlEvents_TouchesCountFromOneAndReuseFreedIds) {
    Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 99, 0.2f, 0.2f));
    Send(Finger(SDL_FINGERMOTION, 12, 0.1f, 0.2f));
    Frames(1);
    std::vector<int> ids;
    for (const auto& e : rec->perFrame[0]) ids.push_back(e.pointerId);
    // Finger 77 gets id 1 and finger 12 gets id 2. Lifting 77 frees id 1 for finger 99, while 12
    // keeps its own.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 1, 1, 2}));
    // 0.5 * 540 + 0.5 is 270.5 across; 0.25 * 960 + 0.5 is 240.5 down, which the flip turns into
    // 719.5.
    EXPECT_NEAR(rec->perFrame[0][0].position.x, 270.5f, 1e-3f);
    EXPECT_NEAR(rec->perFrame[0][0].position.y, 960 - 240.5f, 1e-3f);
    EXPECT_EQ(Input::PointersDown(), 2);
}

TEST_F(InputTest, SdlEvents_FocusPauseBackAndClose) {
    Frames(1);
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Only changes are passed on, so the repeated loss of focus adds no second entry.
    EXPECT_EQ(rec->focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(rec->pause, (std::vector<bool>{true, false}));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Send(key);
    Frames(1);
    // Entry 1, because the frame at the top of the test filled entry 0.
    EXPECT_TRUE(rec->back[1]);

    EXPECT_FALSE(Application::QuitRequested());
    Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
