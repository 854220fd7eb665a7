/*
 * Awake builds a canvas with two labels under this object, Update keeps a smoothed frame time, and
 * LateUpdate turns it into text and colour. Sizes and places are computed again from the screen on
 * each LateUpdate, so a resize or rotation is followed without further calls.
 */
#include "framework/widgets/VantixFPSDisplay.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace Vantix {

namespace {

// The highest order any canvas uses, so the read-out is drawn after everything else.
constexpr int kTopOrder = 32767;

Engine::Label* NewLine(const char* name, Engine::Transform* parent) {
    Engine::Label* label = Engine::UI::NewLabel(name, parent, {100, 10}, "", 10);
    label->alignment = Engine::TextAnchor::UpperLeft;
    label->wrap = false;
    return label;
}

// A rectangle of the screen in pixels from its top-left corner, as the read-out is laid out.
void PlaceFromTopLeft(Engine::Label* label, float y, float w, float h) {
    // y is counted downward by callers, so it is negated for an axis that points up.
    Engine::UI::Place(label->gameObject(), {0, 1}, {0, -y}, {w, h}, {0, 1});
}

}  // namespace

void FPSDisplay::Awake() {
    // The read-out survives scene loads, which is why the scene's name is fetched anew in
    // LateUpdate.
    Engine::Object::DontDestroyOnLoad(gameObject());
    // A canvas without a scaler lays out in screen pixels, as the read-out measures itself.
    Engine::GameObject* root =
        Engine::GameObject::CreateWith<Engine::RectTransform>("FPS Overlay", transform());
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = kTopOrder;
    canvas->overrideSorting = true;
    timeLine_ = NewLine("Frame Time", root->transform());
    sceneLine_ = NewLine("Scene", root->transform());
    canvas->UpdateLayout();
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the newest frame time, which steadies the numbers: from 0.020 s,
    // one frame of 0.030 s gives 0.021 s. Unscaled time keeps slow motion from distorting it.
    deltaTime += (Engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
}

Engine::Color FPSDisplay::TextColor() const {
    if (option == Systems::OptionColor::Color) return _color;
    float rate = 1.0f / deltaTime;
    // 0.020 s is 50 fps and good, 0.025 s is 40 and average; exactly 30 already counts as bad.
    if (rate > 45) return GoodPerformance;
    if (rate > 30) return AvgPerformance;
    return BadPerformance;
}

void FPSDisplay::LateUpdate() {
    Engine::Label* timeLine = timeLine_.Get();
    Engine::Label* sceneLine = sceneLine_.Get();
    if (!timeLine || !sceneLine) return;
    int w = Engine::Screen::Width();
    int h = Engine::Screen::Height();
    // Three percent of the height: 1920 pixels at a sizeScale of 1 give 57.6, cut to 57.
    int fontSize = static_cast<int>(3.0f * h * sizeScale / 100.0f);
    float lineHeight = static_cast<float>(3 * h / 100);
    Engine::Color color = TextColor();

    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
    timeLine->SetText(text);
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    // Without an active scene the name stays empty.
    sceneLine->SetText("Scene: " + (scene ? scene->name : std::string()));
    for (Engine::Label* line : {timeLine, sceneLine}) {
        line->fontSize = fontSize;
        line->color = color;
    }
    PlaceFromTopLeft(timeLine, 0, static_cast<float>(w), lineHeight);
    // The second line starts one scaled text height down, 57.6 pixels in the same example.
    PlaceFromTopLeft(sceneLine, sizeScale * 3.0f * h / 100.0f, static_cast<float>(w), lineHeight);
}

}  // namespace Vantix
