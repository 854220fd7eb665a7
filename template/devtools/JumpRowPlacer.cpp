/*
 * Looks for the play screen each frame until its content exists, then builds the row inside it; a
 * live row_ stops the search, and losing the row starts it again.
 */
#include "template/devtools/JumpRowPlacer.h"

#include "engine/core/GameObject.h"
#include "framework/boxes/ScreenManager.h"
#include "screens/play/ChallengeBox.h"
#include "screens/play/GameplayBox.h"
#include "template/devtools/layouts/DevToolsLayouts.h"

void JumpRowPlacer::LateUpdate() {
    if (row_) return;
    Engine::GameObject* content = nullptr;
    if (classic) {
        if (auto* box = Vantix::ScreenManager::GetScreen<Ostrel::Box::GameplayBox>())
            content = box->NormalContent.Get();
    } else if (auto* box = Vantix::ScreenManager::GetScreen<Ostrel::Box::ChallengeBox>()) {
        content = box->NormalContent.Get();
    }
    if (content) row_ = DevToolsLayouts::BuildJumpRow(content->transform(), classic);
}
