#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemSimulationSpace { Local, World };

// Emits square particles (the material's texture, if any) from its transform: a start lifetime,
// speed, size and colour each picked between two values, a rate per second, timed bursts and
// gravity. Play, Stop and Clear reach the particle systems of child objects too unless told not
// to. The random generator is seeded, so a run repeats exactly.
class ParticleSystem : public Renderer {
public:
    struct MinMax {
        float min = 0, max = 0;
        MinMax(float constant = 0) : min(constant), max(constant) {}  // NOLINT: implicit, as in the game
        MinMax(float lo, float hi) : min(lo), max(hi) {}
    };
    struct MinMaxColor {
        Color min = Color::White(), max = Color::White();
        MinMaxColor(Color constant = Color::White()) : min(constant), max(constant) {}  // NOLINT
        MinMaxColor(Color lo, Color hi) : min(lo), max(hi) {}
    };
    struct Burst {
        float time = 0;
        int count = 0;
        int cycleCount = 1;
        float repeatInterval = 0.01f;
    };
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        Color color;
        float size = 1;
        float startLifetime = 1;
        float remainingLifetime = 1;
    };

    ParticleSystem();

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    MinMax startLifetime{5.0f};
    MinMax startSpeed{5.0f};
    MinMax startSize{1.0f};
    MinMaxColor startColor{Color::White()};
    float gravityModifier = 0;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    float shapeRadius = 0;       // particles start within this distance of the centre
    Vector3 direction{0, 1, 0};  // centre of the emission cone
    float spreadAngle = 360.0f;  // degrees; 360 emits every way
    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;
    bool useUnscaledTime = false;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not.
    void Emit(int count);
    // Advances the simulation by `seconds` (Update does it every frame).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void Update() override;
    void BuildDrawItems(DrawContext& context) override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void StartPlaying();
    void EmitOne();
    void FireBursts(float from, float to);
    float Random01();
    float Range(const MinMax& r) { return r.min + (r.max - r.min) * Random01(); }

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool seeded_ = false;
    bool startPending_ = false;
    float time_ = 0;
    float emitAccumulator_ = 0;
    uint64_t rng_ = 0;
};

}  // namespace Engine
