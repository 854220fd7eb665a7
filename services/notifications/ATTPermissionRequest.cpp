/*
 * Logs the app state it is given, writing whatever is not Foreground as Background.
 */
#include "services/notifications/ATTPermissionRequest.h"

#include "engine/base/Log.h"

void ATTPermissionRequest::OnAppStateChanged(Sdk::AdKit::AppState state) {
    Engine::Debug::Log(std::string("ATTPermissionRequest State changed to : ") +
                       (state == Sdk::AdKit::AppState::Foreground ? "Foreground" : "Background"));
}
