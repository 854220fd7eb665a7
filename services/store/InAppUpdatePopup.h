#pragma once

#include <string>

#include "framework/popups/UIScreen.h"

// The update prompt: its button sends the player to the app's store page.
class InAppUpdatePopup : public UIScreen {
public:
    std::string IOS_APP_URL;
    std::string url;

    void Start() override;
    void OnClickUpdate();
};
