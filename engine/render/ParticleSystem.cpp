/*
 * Simulates particles and draws each as a textured square. Play only marks a start as pending;
 * Update then calls Simulate, which fires the bursts at time 0, ages and moves the live particles,
 * and adds new ones by rate and by burst. BuildDrawItems writes all live particles into one draw
 * item, so they share a sort key. Random01 seeds itself at its first use after a start, and the
 * order of the draws in EmitOne decides what a given seed looks like.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kGravity = 9.81f;

// Auto seeds come from a fixed sequence restarted with the world, never from the clock.
uint64_t g_autoSeed = 0;
bool g_resetHooked = false;

// Advances `state` and returns mixed bits; equal starting states give equal sequences, so a fixed
// randomSeed repeats.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

ParticleSystem::ParticleSystem() {
    // The hook is added once per process, and it captures nothing, so it does not depend on the
    // system that added it.
    if (!g_resetHooked) {
        g_resetHooked = true;
        World::AddResetHook([] { g_autoSeed = 0; });
    }
}

float ParticleSystem::Random01() {
    if (!seeded_) {
        seeded_ = true;
        uint64_t seed = useAutoRandomSeed ? SplitMix(g_autoSeed) : randomSeed;
        rng_ = seed;
    }
    // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but stays below
    // 1.
    return static_cast<float>(SplitMix(rng_) >> 40) / static_cast<float>(1ull << 24);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::StartPlaying() {
    // A system that has stopped emitting but still has live particles does start again, and keeps
    // those particles.
    if (playing_ && emitting_) return;
    // Seeding and the bursts at time 0 wait for the first step, so settings made right after Play
    // (or after the component was added with play on awake) still count.
    seeded_ = false;
    startPending_ = true;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    emitAccumulator_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->StartPlaying();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->playing_ = false;
        p->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit the particle is dropped, not postponed, and no random number is used up.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    float half = std::clamp(spreadAngle, 0.0f, 360.0f) * 0.5f * kPi / 180.0f;
    float base = std::atan2(direction.y, direction.x);
    float a = base + (Random01() * 2 - 1) * half;
    Vector3 dir{std::cos(a), std::sin(a), 0};
    // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
    // and a quarter of the area lies within it.
    float r = shapeRadius > 0 ? shapeRadius * std::sqrt(Random01()) : 0;
    float pa = Random01() * 2 * kPi;
    Vector3 offset{std::cos(pa) * r, std::sin(pa) * r, 0};
    float speed = Range(startSpeed);
    // In world space the transform is applied once, at birth. Otherwise positions stay relative
    // and BuildDrawItems applies the current matrix.
    if (simulationSpace == ParticleSystemSimulationSpace::World && transform()) {
        p.position = transform()->position() + transform()->rotation() * offset;
        p.velocity = transform()->rotation() * dir * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    p.color = Color::LerpUnclamped(startColor.min, startColor.max, Random01());
    p.size = Range(startSize);
    p.startLifetime = std::max(Range(startLifetime), 1e-4f);
    p.remainingLifetime = p.startLifetime;
    particles_.push_back(p);
}

// Fires the bursts whose times fall in (from, to] of the current cycle.
void ParticleSystem::FireBursts(float from, float to) {
    for (const Burst& b : bursts)
        for (int c = 0; c < std::max(b.cycleCount, 1); ++c) {
            // Time 0.5 with 3 cycles 0.2 apart fires at 0.5, 0.7 and 0.9. The half-open range
            // keeps a burst on a step's edge from firing in both steps.
            float t = b.time + c * b.repeatInterval;
            if (t > from && t <= to) Emit(b.count);
        }
}

void ParticleSystem::Simulate(float dt) {
    if (startPending_ && emitting_) {
        startPending_ = false;
        // Starting from -1 brings time 0 into the range. This runs before the `dt` check, so a
        // paused step still fires the first bursts.
        FireBursts(-1, 0);
    }
    if (dt <= 0) return;
    float g = kGravity * gravityModifier * dt;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) {
            // The last particle fills the hole and `i` stays put, so the moved one is stepped too.
            // Array order is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= g;
        p.position += p.velocity * dt;
        ++i;
    }
    // Comes after the movement, so particles already alive finish their flight once emission
    // stops.
    if (!emitting_) return;
    float from = time_, to = time_ + dt;
    float cycle = duration > 0 ? duration : 1e-3f;
    // The fraction carries over: a rate of 10 with steps of 0.25 emits 2, keeps 0.5, then emits 3.
    emitAccumulator_ += rateOverTime * dt;
    int due = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= static_cast<float>(due);
    Emit(due);
    // Splits a step at each cycle's end. With a cycle of 1, going from 0.9 to 1.2 covers (0.9, 1],
    // then time 0, then (0, 0.2].
    while (to >= cycle) {
        FireBursts(from, cycle);
        if (!loop) {
            time_ = cycle;
            emitting_ = false;
            return;
        }
        to -= cycle;
        from = -1;
        FireBursts(from, 0);
        from = 0;
    }
    FireBursts(from, to);
    time_ = to;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::BuildDrawItems(DrawContext& context) {
    if (particles_.empty()) return;
    Texture* tex = nullptr;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    Color tint = Color::White();
    if (sharedMaterial) {
        tint = sharedMaterial->color;
        if (sharedMaterial->mainTexture && sharedMaterial->mainTexture->texture) {
            const Sprite& sp = *sharedMaterial->mainTexture;
            tex = sp.texture.get();
            if (tex->width() > 0 && tex->height() > 0) {
                u0 = sp.textureRect.x / tex->width();
                u1 = (sp.textureRect.x + sp.textureRect.width) / tex->width();
                v0 = sp.textureRect.y / tex->height();
                v1 = (sp.textureRect.y + sp.textureRect.height) / tex->height();
            }
        }
    }
    Matrix4x4 m = simulationSpace == ParticleSystemSimulationSpace::World
                      ? context.worldToTarget
                      : context.worldToTarget * transform()->localToWorldMatrix();
    DrawList& list = context.list;
    list.BeginItem(context.KeyFor(*this, transform()->position()), tex);
    for (const Particle& p : particles_) {
        Vector3 c = m.MultiplyPoint3x4(p.position);
        // Size follows pixelsPerUnit alone, so the transform's scale moves local particles apart
        // without enlarging them.
        float h = p.size * context.pixelsPerUnit * 0.5f;
        Color32 col = p.color * tint;
        uint32_t i0 = list.AddVertex(c.x - h, c.y - h, col, u0, v0);
        uint32_t i1 = list.AddVertex(c.x + h, c.y - h, col, u1, v0);
        uint32_t i2 = list.AddVertex(c.x + h, c.y + h, col, u1, v1);
        uint32_t i3 = list.AddVertex(c.x - h, c.y + h, col, u0, v1);
        list.AddTriangle(i0, i1, i2);
        list.AddTriangle(i0, i2, i3);
    }
}

}  // namespace Engine
