#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "screens/popups/PopupScreens.h"
#include "sdk/Registry.h"
#include "sdk/core/Timing.h"
#include "tests/support/WorldFixture.h"

namespace Testing {

// The popup screens' templates and openers over fresh stand-ins whose delays are scaled down.
class PopupFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::PlayerPrefs::DeleteAll();
        Engine::Canvas::SetScreenSize(1080, 1920);
        Sdk::Timing::SetScale(0.05);
        Ostrel::Box::PopupScreens::Register();
    }
    void TearDown() override {
        Sdk::Registry::Shutdown();
        WorldFixture::TearDown();
    }
    // Steps frames, with a little real time for the stand-ins' threads, until `done` holds.
    bool PumpUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            Sdk::Registry::WaitIdle(std::chrono::seconds(2));
            Frames(1);
        }
    }
    static float Now() { return Engine::Time::CurrentTime(); }
};

}  // namespace Testing
