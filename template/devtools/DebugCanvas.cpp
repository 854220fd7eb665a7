/*
 * Shows the latest bridge messages in one label, oldest at the top. The instance that wins the
 * claim in Awake registers the callback that feeds ShowDebugMessage.
 */
#include "template/devtools/DebugCanvas.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "framework/singletons/SceneInstance.h"
#include "services/bridge/Bridge.h"

DebugCanvas* DebugCanvas::Instance() {
    return SceneInstance<DebugCanvas>::Get();
}

void DebugCanvas::Awake() {
    if (!SceneInstance<DebugCanvas>::Claim(this, true)) return;
    Engine::Debug::Log("DebugCanvas created");
    // Looks the overlay up for each message and captures no pointer, so the callback does not
    // depend on this object's lifetime.
    Bridge::SetDebugOverlay([](const std::string& message) {
        if (DebugCanvas* overlay = Instance()) overlay->ShowDebugMessage(message);
    });
}

void DebugCanvas::Start() {
    gameObject()->SetActive(false);
}

void DebugCanvas::OnClickButtonHide() {
    gameObject()->SetActive(false);
}

void DebugCanvas::ShowDebugMessage(const std::string& message) {
    // With five lines held, the oldest goes before the new one is added: a sixth message pushes
    // out the first.
    if (debugMessages.size() > NUM_LIMIT_MESSAGE - 1) debugMessages.erase(debugMessages.begin());
    debugMessages.push_back(message);
    std::string text;
    for (size_t i = 0; i < debugMessages.size(); ++i) text += (i ? "\n" : "") + debugMessages[i];
    if (Engine::Label* label = debugText.Get()) label->SetText(text);
}
