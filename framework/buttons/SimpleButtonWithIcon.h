/*
 * Adds a caption to ButtonBase, whose press and release scaling takes 0.15 seconds here; SetText
 * does nothing while no label is set.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "framework/buttons/ButtonBase.h"

namespace Vantix::Tools::UI {

// A captioned button with no idle animation.
class SimpleButtonWithIcon : public ButtonBase {
public:
    SimpleButtonWithIcon() : ButtonBase(0.15f) {}

    bool useText = false;
    Engine::Ref<Engine::Label> title;

    void SetText(const std::string& text) {
        if (title) title->SetText(text);
    }
};

}  // namespace Vantix::Tools::UI
