#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

using UpdatingFormatNumber = std::function<std::string(std::int64_t)>;

// A number label that counts from what it shows to a target over a duration, stepping every
// INTERVAL seconds of game time.
class UpdatingLabel : public Engine::Behaviour {
public:
    const float INTERVAL = 0.02f;
    std::int64_t curent = 0;
    std::int64_t target = 0;
    int deltaNumber = 0;  // units per second; 0 while idle
    float duration = 1.0f;
    float deltaTime = 0;
    std::string currency;
    UpdatingFormatNumber formatFunction;
    Engine::Ref<Engine::Label> label;

    void Awake() override;
    void Update() override;

    // From the number the label shows: "1.250" counts as 1250, "3K" as 3000, other text as 0.
    // Throws std::invalid_argument for a K, M or B text whose number is not a number.
    void StartRunning(std::int64_t target, float duration);
    // From the label's text less the `sub` suffix, which must be a plain 32-bit number (else
    // std::invalid_argument); `sub` is shown after the number.
    void StartRunning(std::int64_t target, float duration, const std::string& sub);
    // From 0, each value shown through `callback` and followed by `sub`.
    void StartRunning(std::int64_t target, float duration, const std::string& sub,
                      UpdatingFormatNumber callback);

private:
    void TakeLabel();
    // The rate for the gap to the target, or a jump to it when the duration gives no finite rate.
    void SetRate(double gap, int whenZero);
    void Show();
};
