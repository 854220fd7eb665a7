#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Label.h"

namespace Testing {

// One number for what a frame holds and shows: every live object's name, active flag and
// transform, the label texts, the live tweens and where they stand, and, when asked, the frame's draw list
// (geometry, colours, sort keys), so two runs can be compared frame by frame.
class WorldHash {
public:
    static uint64_t Frame(bool withDrawList, int width = 270, int height = 480) {
        WorldHash h;
        for (const auto& go : Engine::World::Get().Objects()) {
            if (!go || !go->IsAlive()) continue;
            h.Text(go->name);
            h.Add(go->activeSelf());
            Engine::Transform* t = go->transform();
            h.Add(t->localPosition());
            h.Add(t->localRotation());
            h.Add(t->localScale());
        }
        for (Engine::Label* label : Engine::World::Get().FindObjectsOfType<Engine::Label>(true))
            h.Text(label->text());
        h.Add(Engine::TweenRunner::AliveCount());
        for (double position : Engine::TweenRunner::Positions()) h.Add(position);
        if (!withDrawList) return h.value_;
        static Engine::DrawList list;
        Engine::RenderPipeline::Build(list, width, height);
        for (const Engine::DrawItem& item : list.Items()) {
            h.Add(item.key.layer);
            h.Add(item.key.order);
            h.Add(item.blend);
            h.Add(item.texture != nullptr);
            for (uint32_t v = 0; v < item.vertexCount; ++v) h.Add(list.Vertices()[item.firstVertex + v]);
        }
        return h.value_;
    }

private:
    template <typename T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) Byte(b);
    }
    void Text(std::string_view text) {
        for (char c : text) Byte(static_cast<unsigned char>(c));
        Byte(0);
    }
    void Byte(unsigned char b) {
        value_ ^= b;
        value_ *= 1099511628211ull;  // FNV-1a
    }
    uint64_t value_ = 14695981039346656037ull;
};

}  // namespace Testing
