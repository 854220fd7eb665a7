#include "framework/widgets/FPSDisplay.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

void FPSDisplay::Start() {
    StartCoroutine(FPS());
}

// The sample already reads "FPS: n"; a second prefix in front of it would only repeat it.
void FPSDisplay::Update() {
    if (Engine::Label* label = fpsText.Get()) label->SetText(fps);
}

Engine::Routine FPSDisplay::FPS() {
    for (;;) {
        int lastFrameCount = Engine::Time::FrameCount();
        double lastTime = Engine::Time::RealtimeSinceStartup();
        co_await Engine::WaitForSeconds{frequency};
        double timeSpan = Engine::Time::RealtimeSinceStartup() - lastTime;
        int frameCount = Engine::Time::FrameCount() - lastFrameCount;
        if (timeSpan > 0)
            fps = Engine::Format("FPS: {0}", static_cast<long long>(std::nearbyint(frameCount / timeSpan)));
    }
}
