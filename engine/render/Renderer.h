#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace Engine {

class DrawContext;

// Base of everything the frame draws in the world: a sorting layer and order and a shared material.
// Every renderer is known to the frame's draw-list builder from construction to destruction.
class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial;

    // Appends this renderer's triangles for one camera. Called only for active, enabled renderers
    // whose layer the camera sees.
    virtual void BuildDrawItems(DrawContext& context) {}

    // Every renderer alive, in no particular order; creationSequence orders them.
    static const std::vector<Renderer*>& All();
    uint64_t creationSequence() const { return sequence_; }

private:
    uint64_t sequence_;
    size_t slot_;
};

}  // namespace Engine
