/*
 * Copies the store address once at start; each click opens that copy.
 */
#include "services/store/InAppUpdatePopup.h"

#include "engine/device/UrlOpener.h"

void InAppUpdatePopup::Start() {
    url = IOS_APP_URL;
}

void InAppUpdatePopup::OnClickUpdate() {
    Engine::UrlOpener::Open(url);
}
