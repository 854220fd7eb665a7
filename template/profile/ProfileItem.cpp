/*
 * Holds the lock, mark and click handling that both cell kinds share; Awake routes the button to
 * the virtual OnClick, and images that are not set are skipped.
 */
#include "template/profile/ProfileItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/buttons/SimpleButton.h"
#include "template/profile/ProfilePopup.h"

namespace {
void Show(const Engine::Ref<Engine::Image>& image, bool on) {
    if (Engine::Image* i = image.Get()) i->gameObject()->SetActive(on);
}
}  // namespace

void ProfileItem::Awake() {
    if (auto* button = btn.Get()) button->onClick.AddPersistentListener([this] { OnClick(); }, this);
}

void ProfileItem::SetDelegate(ProfilePopup* popup) {
    ui = popup;
}

void ProfileItem::SetSelected(bool selected) {
    Show(selectedImage, selected);
    Show(selectedBg, selected);
}

void ProfileItem::ShowEntry(bool owned, bool unlocked, bool selected) {
    if (owned) {
        SetSelected(selected);
        // An entry can exist and still be locked, so the lock follows `unlocked` here.
        Show(lockImage, !unlocked);
    } else {
        Show(lockImage, true);
    }
}
