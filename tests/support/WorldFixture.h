#pragma once

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"

namespace Testing {

// A fresh engine world for each test, stepped by hand on the headless clock.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        Engine::MainThread::BindToCurrentThread();
    }
    void TearDown() override { Engine::World::Reset(); }

    static constexpr float kDelta = 1.0f / 90.0f;
    void Frames(int n) { Engine::FrameLoop::Run(n, kDelta); }
    void Seconds(float s) { Engine::FrameLoop::RunSeconds(s, kDelta); }
};

}  // namespace Testing
