/*
 * Start localises after the base class has started; UpdateLocalize leaves text without the prefix
 * unchanged.
 */
#include "framework/widgets/CustomText.h"

#include "framework/widgets/LocalizeHook.h"

void CustomText::Start() {
    Label::Start();
    UpdateLocalize();
}

void CustomText::UpdateLocalize() {
    if (text().starts_with("Text_")) SetText(LocalizeHook::GetString(text()));
}
