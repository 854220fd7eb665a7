/*
 * Keeps one table of materials by name: Get makes an entry on its first request and hands out that
 * same object afterwards, while Set replaces the entry, which only later Get calls see.
 */
#include "gameplay/level/LevelMaterials.h"

#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace Ostrel::Core {
namespace {

using Library = std::map<std::string, std::shared_ptr<Engine::Material>, std::less<>>;

Library& State() {
    static Library* library = [] {
        auto* l = new Library();
        // The hook empties the table rather than deleting it, so the captured pointer stays valid
        // for the whole run.
        Engine::World::AddResetHook([l] { l->clear(); });
        return l;
    }();
    return *library;
}

}  // namespace

std::shared_ptr<Engine::Material> LevelMaterials::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    Library& library = State();
    if (auto it = library.find(name); it != library.end()) return it->second;
    auto material = std::make_shared<Engine::Material>();
    material->name = std::string(name);
    library.emplace(std::string(name), material);
    return material;
}

void LevelMaterials::Set(std::string_view name, std::shared_ptr<Engine::Material> material) {
    State().insert_or_assign(std::string(name), std::move(material));
}

}  // namespace Ostrel::Core
