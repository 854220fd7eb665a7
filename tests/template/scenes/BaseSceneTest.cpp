/*
 * Checks that enabling a scene component makes its object the UI manager's canvas, and that
 * UpdateLocalize() replaces label texts that are translation keys. LANG is set before the scene
 * exists, because the expected text is English, and is removed at the end.
 */
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/popups/UIManager.h"
#include "template/records/config/LocalizeMgr.h"
#include "template/scenes/BaseScene.h"
#include "tests/support/WorldFixture.h"

namespace {

class BaseSceneTest : public Testing::WorldFixture {};

TEST_F(BaseSceneTest, EnabledScene_IsTheCanvasAndItsActiveKeyLabelsAreTranslated) {
    setenv("LANG", "en_US.UTF-8", 1);
    Engine::GameObject* root = Engine::UI::NewElement("LobbyRoot", nullptr);
    auto* scene = root->AddComponent<BaseScene>();
    EXPECT_EQ(UIManager::Instance()->GetCanvas(), root);

    auto* key = Engine::UI::NewLabel("Key", root->transform(), {100, 100}, "Text_Cancel");
    auto* plain = Engine::UI::NewLabel("Plain", root->transform(), {100, 100}, "Level 3");
    auto* hidden = Engine::UI::NewLabel("Hidden", root->transform(), {100, 100}, "Text_Error");
    hidden->gameObject()->SetActive(false);
    // "Text_Cancel" is a known key and becomes "Cancel"; "Level 3" is not one and stays. The third
    // label is inactive, so it still shows its key.
    scene->UpdateLocalize();
    EXPECT_EQ(key->text(), "Cancel");
    EXPECT_EQ(plain->text(), "Level 3");
    EXPECT_EQ(hidden->text(), "Text_Error");

    Engine::GameObject* other = Engine::UI::NewElement("OtherRoot", nullptr);
    other->AddComponent<BaseScene>();
    EXPECT_EQ(UIManager::Instance()->GetCanvas(), other);  // the last enabled scene owns it
    unsetenv("LANG");
}

}  // namespace
