#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/popups/PopupInfo.h"

namespace Engine {
class Template;
}
class BasePopup;

// One request of the popup stack: a push of a popup template with its arguments, or a pop of a
// live popup.
struct QueuedPopup {
    // For a push: the template (with its popup component's class); for a pop: the live popup.
    const Engine::Template* popupTemplate = nullptr;
    Engine::Ref<BasePopup> popup;
    std::shared_ptr<const PopupInfo> info;
    bool popIt = false;
};
