#pragma once

#include "framework/buttons/ButtonBase.h"

namespace Vantix::Tools::UI {

// A close button: a slower press and no idle animation.
class ExitButton : public ButtonBase {
public:
    ExitButton() : ButtonBase(0.3f) {}
};

}  // namespace Vantix::Tools::UI
