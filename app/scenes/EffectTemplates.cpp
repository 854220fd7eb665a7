/*
 * Registers builder functions for the level effects under resource paths. The five background
 * effects go through BackgroundLoop, which pairs a particle system from Drift with a
 * ParticleDelayLoop. The three endgame effects have builders of their own, which make hidden
 * models or a hidden particle system and hand the references to the effect component. Each builder
 * returns the root object it made under the given parent.
 */
#include "app/scenes/EffectTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/effects/AntEndgame.h"
#include "gameplay/effects/ButterflyEndgame.h"
#include "gameplay/effects/MeteorEndgame.h"
#include "gameplay/effects/ParticleDelayLoop.h"

namespace Ostrel::App {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Transform;
using Engine::Vector3;

// Behind the level (whose picture sorts at 0), in front of the background screen.
constexpr int kBehindLevel = -10;
// Higher than the level picture's 0, so the endgame models and meteors are drawn on top of it.
constexpr int kOverLevel = 30;

// Every call makes a new material, so changing one effect's material leaves the others alone.
// `sprite` is a name relative to the effects folder.
std::shared_ptr<Engine::Material> Textured(const std::string& sprite) {
    auto material = std::make_shared<Engine::Material>();
    material->name = sprite;
    material->mainTexture = Engine::Sprite::Load("sprites/effects/" + sprite);
    return material;
}

// Size, speed and lifetime are upper limits; the lower ends are derived from them below.
ParticleSystem* Drift(const char* name, Transform* parent, const std::string& sprite, Color from, Color to,
                      float size, float speed, float lifetime) {
    GameObject* go = GameObject::Create(name, parent);
    auto* p = go->AddComponent<ParticleSystem>();
    p->sharedMaterial = Textured(sprite);
    p->sortingOrder = kBehindLevel;
    // With a rate of zero the system emits nothing by itself; the counts given to
    // ParticleDelayLoop in BackgroundLoop are what bring particles out.
    p->rateOverTime = 0;
    p->loop = true;
    p->startColor = {from, to};
    // A size of 0.25 gives particles between 0.125 and 0.25.
    p->startSize = {size * 0.5f, size};
    p->startSpeed = {speed * 0.5f, speed};
    // The lower end is 70 percent here, so a lifetime of 6 s varies from 4.2 to 6 s.
    p->startLifetime = {lifetime * 0.7f, lifetime};
    p->shapeRadius = 4.5f;
    // In world space, particles already out do not follow the emitter if its parent moves.
    p->simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    return p;
}

// A slow drift of particles behind the level, a few at a time.
GameObject* BackgroundLoop(const char* name, Transform* parent, const std::string& sprite, Color from,
                           Color to, float size, float rate, int minCount, int maxCount) {
    GameObject* root = GameObject::Create(name, parent);
    auto* loop = root->AddComponent<Core::ParticleDelayLoop>();
    loop->repeatRate = rate;
    ParticleSystem* p = Drift("Particles", root->transform(), sprite, from, to, size, 0.25f, 6.0f);
    // Without this entry the loop would have no system to drive, and the background would stay
    // empty.
    loop->particles.push_back({p, minCount, maxCount});
    return root;
}

// Makes a sprite object that starts out hidden with its animator off; it stays unseen until
// something activates it, and the animator has to be enabled separately.
GameObject* Model(const char* name, Transform* parent, const char* sprite, float scale) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalScale(Vector3(scale, scale, 1));
    auto* r = go->AddComponent<Engine::SpriteRenderer>();
    r->sprite = Engine::Sprite::Load(std::string("sprites/effects/") + sprite);
    r->sortingOrder = kOverLevel;
    go->AddComponent<Engine::Animator>()->SetEnabled(false);
    go->SetActive(false);
    return go;
}

// Two ants from the same sprite, the second slightly smaller at 0.4 against 0.45.
GameObject* Ants(Transform* parent) {
    GameObject* root = GameObject::Create("AntEndgame", parent);
    auto* ants = root->AddComponent<Core::AntEndgame>();
    ants->duration = 2.5f;
    GameObject* a = Model("Ant", root->transform(), "ant", 0.45f);
    GameObject* b = Model("Ant2", root->transform(), "ant", 0.4f);
    // The effect holds object, transform and animator as separate references, so the three must
    // come from the same model.
    ants->antModel = a;
    ants->antTransform = a->transform();
    ants->antAnimator = a->GetComponent<Engine::Animator>();
    ants->ant2Model = b;
    ants->ant2Transform = b->transform();
    ants->ant2Animator = b->GetComponent<Engine::Animator>();
    // The two routes run opposite ways: this one climbs the left side from y -5 to 6.5, the next
    // comes down the right side from 6.5 to -6.5.
    ants->path = {{-3.2f, -5.0f, 0}, {-2.0f, -2.0f, 0}, {-2.8f, 1.0f, 0}, {-1.5f, 4.0f, 0}, {-2.2f, 6.5f, 0}};
    ants->path2 = {{3.2f, 6.5f, 0}, {2.2f, 3.0f, 0}, {2.9f, 0.0f, 0}, {1.8f, -3.0f, 0}, {2.6f, -6.5f, 0}};
    return root;
}

// Built like Ants, but each butterfly is given a start and an end point instead of a list of
// points.
GameObject* Butterflies(Transform* parent) {
    GameObject* root = GameObject::Create("ButterflyEndgame", parent);
    auto* flies = root->AddComponent<Core::ButterflyEndgame>();
    flies->duration = 2.2f;
    GameObject* a = Model("Butterfly", root->transform(), "butterfly", 0.55f);
    GameObject* b = Model("Butterfly2", root->transform(), "butterfly", 0.45f);
    flies->butterflyModel = a;
    flies->butterflyTransform = a->transform();
    flies->butterflyAnimator = a->GetComponent<Engine::Animator>();
    flies->butterfly2Model = b;
    flies->butterfly2Transform = b->transform();
    flies->butterfly2Animator = b->GetComponent<Engine::Animator>();
    // The first pair rises from lower left to upper right and the second from lower right to upper
    // left, so their straight lines cross near the middle.
    flies->start1 = {-4.0f, -3.0f, 0};
    flies->end1 = {3.5f, 4.5f, 0};
    flies->start2 = {4.0f, -4.5f, 0};
    flies->end2 = {-3.0f, 3.5f, 0};
    return root;
}

// Unlike the ants and butterflies, this effect is one particle system on a child object, and the
// component is given only that system.
GameObject* Meteors(Transform* parent) {
    GameObject* root = GameObject::Create("MeteorEndgame", parent);
    auto* meteors = root->AddComponent<Core::MeteorEndgame>();
    meteors->duration = 2.0f;
    GameObject* holder = GameObject::Create("Meteors", root->transform());
    // The emitter sits at the upper right, and the direction (-1, -1) below sends the meteors down
    // to the left across the level.
    holder->transform()->SetLocalPosition({3.5f, 6.0f, 0});
    auto* p = holder->AddComponent<ParticleSystem>();
    p->sharedMaterial = Textured("meteor");
    p->sortingOrder = kOverLevel;
    // Neither creating nor activating the holder starts the shower; the system has to be played
    // explicitly.
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 1.2f;
    // Five a second over a single run of 1.2 s makes about six meteors.
    p->rateOverTime = 5;
    p->startLifetime = {1.0f, 1.6f};
    // With lifetimes of 1.0 to 1.6 s, a meteor covers between 6 and 14.4 units before it
    // disappears.
    p->startSpeed = {6.0f, 9.0f};
    p->startSize = {0.6f, 1.0f};
    p->direction = {-1, -1, 0};
    p->spreadAngle = 20;
    p->shapeRadius = 2.5f;
    p->startColor = {Color(1, 1, 1, 1), Color(1, 0.92f, 0.7f, 1)};
    meteors->particle = p;
    // Hides the holder but not the root, so the effect component itself stays active.
    holder->SetActive(false);
    return root;
}

// `build` is a plain function pointer, so a lambda passed here cannot capture anything; whatever
// differs between effects is written inside its body.
void RegisterAt(const char* path, GameObject* (*build)(Transform*)) {
    Engine::Resources::RegisterTemplate(path, build);
}

}  // namespace

// The paths are the keys the effects are looked up by, so renaming one means changing its users as
// well.
void EffectTemplates::Register() {
    RegisterAt("effects/PaperEffect", [](Transform* parent) {
        // After the two colours come the largest size, the loop's repeat rate, and the smallest
        // and largest particle count: here 0.25, 2.0 and 1 to 3.
        return BackgroundLoop("PaperEffect", parent, "fleck", Color(0.55f, 0.45f, 0.35f, 0.35f),
                              Color(0.7f, 0.6f, 0.5f, 0.25f), 0.25f, 2.0f, 1, 3);
    });
    RegisterAt("effects/PaperTwoEffect", [](Transform* parent) {
        return BackgroundLoop("PaperTwoEffect", parent, "fleck", Color(0.45f, 0.35f, 0.25f, 0.35f),
                              Color(0.6f, 0.5f, 0.35f, 0.3f), 0.3f, 1.6f, 1, 3);
    });
    RegisterAt("effects/CosmosEffect", [](Transform* parent) {
        // The star variants use higher counts than the flecks, from 2 up to 5 or 6, and more
        // opaque colours.
        return BackgroundLoop("CosmosEffect", parent, "star", Color(1, 1, 1, 0.9f),
                              Color(0.8f, 0.85f, 1, 0.6f), 0.25f, 0.6f, 2, 5);
    });
    RegisterAt("effects/CosmosTwoEffect", [](Transform* parent) {
        return BackgroundLoop("CosmosTwoEffect", parent, "star", Color(1, 0.85f, 1, 0.9f),
                              Color(0.8f, 0.7f, 1, 0.6f), 0.3f, 0.5f, 2, 6);
    });
    RegisterAt("effects/CosmosThreeEffect", [](Transform* parent) {
        return BackgroundLoop("CosmosThreeEffect", parent, "star", Color(0.8f, 1, 0.95f, 0.9f),
                              Color(0.6f, 1, 0.8f, 0.6f), 0.3f, 0.5f, 2, 6);
    });
    // These builders already have the expected signature, so they are registered directly without
    // a lambda.
    RegisterAt("effects/AntEndgame", &Ants);
    RegisterAt("effects/ButterflyEndgame", &Butterflies);
    RegisterAt("effects/MeteorEndgame", &Meteors);
}

}  // namespace Ostrel::App
