/*
 * Builds a fixed scene in one pass: a camera, three tinted sprites, a solid wave, a dashed line
 * and a spray of sparks. Positions, sizes and colours that the screenshot tests probe come from
 * the class's constants, so the tests can compute where each should appear. The remaining objects
 * use literal values and add variety to the picture. The seeded sparks keep the scene repeatable.
 */
#include "tests/engine/render/RenderTestScene.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void RenderTestScene::Build() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = kCameraSize;
    cam->backgroundColor = kBackground;

    // Both the red and the turned sprite share this picture; each renderer's colour gives it its
    // own tint.
    auto square = Sprite::Load("sprites/engine/square");

    GameObject* red = GameObject::Create("Red Sprite");
    red->transform()->SetPosition(kRedSpritePosition);
    auto* redRenderer = red->AddComponent<SpriteRenderer>();
    redRenderer->sprite = square;
    redRenderer->color = Color::Red();

    GameObject* turned = GameObject::Create("Rotated Sprite");
    turned->transform()->SetPosition(kRotatedSpritePosition);
    turned->transform()->SetLocalEulerAngles({0, 0, kRotatedSpriteAngle});
    // The scale stretches the 1x1 square to 2x1, and the rotation set above then turns that
    // rectangle about its centre.
    turned->transform()->SetLocalScale(kRotatedSpriteSize);
    auto* turnedRenderer = turned->AddComponent<SpriteRenderer>();
    turnedRenderer->sprite = square;
    turnedRenderer->color = kRotatedSpriteColor;
    turnedRenderer->sortingOrder = 1;

    GameObject* disc = GameObject::Create("Disc Sprite");
    disc->transform()->SetPosition({0, 0.6f, 0});
    auto* discRenderer = disc->AddComponent<SpriteRenderer>();
    discRenderer->sprite = Sprite::Load("sprites/engine/disc");
    discRenderer->color = Color(0.95f, 0.85f, 0.2f, 1);

    GameObject* wave = GameObject::Create("Wave Line");
    auto* line = wave->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = kWaveWidth;
    line->startColor = line->endColor = kWaveColor;
    // The count is set first, since SetPosition fills points by index.
    line->SetPositionCount(kWaveSamples);
    for (int i = 0; i < kWaveSamples; ++i) {
        // Dividing by 40, not 41, makes t reach exactly 1 at the last sample. Sample 20 has t =
        // 0.5, so x = 0 and y = -1.5 + 0.6 * sin(1.5 pi) = -2.1, the trough that the pixel test
        // probes.
        float t = static_cast<float>(i) / (kWaveSamples - 1);
        float x = -2.4f + 4.8f * t;
        line->SetPosition(i, {x, kWaveY + 0.6f * std::sin(t * 6.2831853f * 1.5f), 0});
    }

    GameObject* dashed = GameObject::Create("Dashed Line");
    auto* dash = dashed->AddComponent<LineRenderer>();
    dash->startWidth = dash->endWidth = 0.15f;
    dash->startColor = Color(0.4f, 0.8f, 1.0f, 1);
    dash->endColor = Color(0.9f, 0.4f, 1.0f, 1);
    // The dash picture repeats along the line instead of being stretched once over it; the texture
    // scale below sets how densely.
    dash->textureMode = LineTextureMode::Tile;
    dash->numCapVertices = 0;
    auto dashMaterial = std::make_shared<Material>();
    dashMaterial->name = "Dash";
    dashMaterial->mainTexture = Sprite::Load("sprites/engine/dash");
    dashMaterial->mainTextureScale = {3, 1};
    dash->sharedMaterial = dashMaterial;
    const Vector3 dashPoints[] = {{-2.2f, -3.2f, 0}, {-0.8f, -2.6f, 0}, {0.8f, -3.6f, 0}, {2.2f, -3.0f, 0}};
    dash->SetPositions(dashPoints, 4);

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({-1.2f, -4.5f, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 7;
    ps->startLifetime = {0.8f, 1.4f};
    ps->startSpeed = {1.0f, 2.0f};
    ps->startSize = {0.06f, 0.12f};
    ps->startColor = {Color(1, 0.9f, 0.3f, 1), Color(1, 0.4f, 0.2f, 1)};
    // With half gravity, a spark sent up at the top speed of 2 rises about 0.4 units, so the spray
    // stays far below the wave's lowest point at -2.1.
    ps->gravityModifier = 0.5f;
    ps->rateOverTime = 40;
    ps->spreadAngle = 60;
    // Thirty sparks at time 0 mean that even a picture taken after a few frames shows some.
    ps->bursts.push_back({0.0f, 30});
    ps->simulationSpace = ParticleSystemSimulationSpace::World;
}

}  // namespace Engine
