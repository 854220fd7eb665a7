/*
 * Keeps the registry of live renderers, each remembering its slot so that removal takes constant
 * time.
 */
#include "engine/render/Renderer.h"

namespace Engine {
namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
uint64_t g_nextSequence = 0;
}  // namespace

Renderer::Renderer() : sequence_(g_nextSequence++), slot_(Registry().size()) {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    auto& all = Registry();
    // The last renderer moves into the freed slot and must learn its new index.
    Renderer* last = all.back();
    all[slot_] = last;
    last->slot_ = slot_;
    all.pop_back();
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

}  // namespace Engine
