/*
 * Start swaps a "Text_" key for its looked-up text; an object with no label, or with other text,
 * is left alone.
 */
#include "framework/widgets/CustomTextExtension.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "framework/widgets/LocalizeHook.h"

void CustomTextExtension::Start() {
    UpdateLocalize();
}

void CustomTextExtension::UpdateLocalize() {
    Engine::Label* label = GetComponent<Engine::Label>();
    if (label && label->text().starts_with("Text_")) label->SetText(LocalizeHook::GetString(label->text()));
}
