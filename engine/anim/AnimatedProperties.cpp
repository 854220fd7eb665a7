/*
 * Keeps one process-wide table of float setters by name; registering a name again replaces its
 * setter.
 */
#include "engine/anim/AnimatedProperties.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, AnimatedProperties::Setter, std::less<>>& Table() {
    // Made on first use and never deleted, so it stays usable while static objects are destroyed
    // at exit.
    static auto* table = new std::map<std::string, AnimatedProperties::Setter, std::less<>>();
    return *table;
}
}  // namespace

void AnimatedProperties::Register(std::string name, Setter setter) {
    Table()[std::move(name)] = std::move(setter);
}

const AnimatedProperties::Setter* AnimatedProperties::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

void AnimatedProperties::Clear() {
    Table().clear();
}

}  // namespace Engine
