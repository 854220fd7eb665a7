/*
 * Checks that framework labels get their texts from the LocalizeMgr table through an installed
 * hook. Two labels hold a key and one an ordinary text; after one frame the keys are replaced and
 * the other text is untouched. The hook and the table entry are set before the labels are built.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/widgets/CustomText.h"
#include "framework/widgets/CustomTextExtension.h"
#include "template/records/config/LocalizeMgr.h"
#include "tests/support/WorldFixture.h"

namespace {

class LocalizeLabelTest : public Testing::WorldFixture {};

// The framework's labels read the template's table through the hook the template installs.
TEST_F(LocalizeLabelTest, KeysAreReplacedBeforeTheFirstFrameAndOtherTextsStay) {
    LocalizeMgr::InstallLabelHook();
    LocalizeMgr::Instance()->keyValues["Text_Claim"] = "Claim";
    CustomText* own = nullptr;
    Engine::Label* plain = nullptr;
    Engine::Label* keyed = nullptr;
    {
        // All three labels are built within this scope. It closes before the first check, which
        // still finds the bare key: the replacement waits for the frame.
        Engine::World::ConstructionScope scope;
        own = Engine::UI::NewElement("own", nullptr)->AddComponent<CustomText>();
        own->SetText("Text_Claim");
        keyed = Engine::UI::NewLabel("keyed", nullptr, {100, 100}, "Text_Claim");
        keyed->gameObject()->AddComponent<CustomTextExtension>();
        plain = Engine::UI::NewLabel("plain", nullptr, {100, 100}, "Claim_Text");
        plain->gameObject()->AddComponent<CustomTextExtension>();
    }
    EXPECT_EQ(own->text(), "Text_Claim");
    Frames(1);
    EXPECT_EQ(own->text(), "Claim");
    EXPECT_EQ(keyed->text(), "Claim");
    EXPECT_EQ(plain->text(), "Claim_Text");
    // A key the table lacks shows the key.
    own->SetText("Text_Missing");
    // Text set after that first frame is looked up through this explicit call.
    own->UpdateLocalize();
    EXPECT_EQ(own->text(), "Text_Missing");
}

}  // namespace
