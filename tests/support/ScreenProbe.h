#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

// The centre of `t` when nothing covers it there, as a player would find the button.
inline bool Reachable(Engine::Transform* t, Engine::Vector2& at) {
    if (!t || !t->gameObject()->activeInHierarchy()) return false;
    Engine::Canvas::UpdateAllLayouts();
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(t)->GetWorldCorners(corners);
    at = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    Engine::Graphic* top = Engine::EventSystem::Raycast(at);
    return top && top->transform()->IsChildOf(t);
}

// The world rendered at 540x960 and at the phone shape 540x1170, as `stem`-540xH.png in the
// test's temp folder.
inline void SaveShots(const std::string& stem) {
    for (int height : {960, 1170}) {
        Engine::OffscreenRenderer off(540, height);
        off.RenderWorld();
        EXPECT_TRUE(off.SavePng(::testing::TempDir() + stem + "-540x" + std::to_string(height) + ".png"));
    }
}

}  // namespace Testing
