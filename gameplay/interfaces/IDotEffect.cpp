/*
 * Holds the one installer function and calls it on request.
 */
#include "gameplay/interfaces/IDotEffect.h"

namespace Ostrel::Core {
namespace {

// Created on first use and never deleted, so it is usable during static initialisation and
// shutdown.
IDotEffect::Installer& State() {
    static auto* installer = new IDotEffect::Installer();
    return *installer;
}

}  // namespace

void IDotEffect::SetInstaller(Installer installer) {
    State() = std::move(installer);
}

IDotEffect* IDotEffect::Install(Engine::GameObject* pointObject) {
    auto& installer = State();
    // An unset installer is an empty function, and calling it would throw.
    return installer && pointObject ? installer(pointObject) : nullptr;
}

}  // namespace Ostrel::Core
