#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Label;
}

// The on-screen debug log of the developer tools: the last few lines the web bridge shows in game.
// The first overlay stays for the run; a later one destroys its own object. It hides itself before
// its first frame and when its hide button is pressed; nothing in code shows it again.
class DebugCanvas : public Engine::Behaviour {
public:
    static constexpr int NUM_LIMIT_MESSAGE = 5;

    static DebugCanvas* Instance();

    Engine::Ref<Engine::Label> debugText;
    std::vector<std::string> debugMessages;

    void Awake() override;
    void Start() override;
    void OnClickButtonHide();
    void ShowDebugMessage(const std::string& message);
};
