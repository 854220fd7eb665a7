/*
 * Keeps the one screen registry, made on first use; a world reset empties it but keeps the map
 * itself.
 */
#include "framework/boxes/ScreenManager.h"

#include "engine/core/World.h"

namespace Vantix {

std::map<std::string, Engine::Ref<Features::FeatureBox<>>>& ScreenManager::screenDict() {
    static auto* dict = [] {
        auto* d = new std::map<std::string, Engine::Ref<Features::FeatureBox<>>>();
        Engine::World::AddResetHook([d] { d->clear(); });
        return d;
    }();
    return *dict;
}

}  // namespace Vantix
