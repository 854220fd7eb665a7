#pragma once

#include "engine/core/Ref.h"
#include "framework/popups/BasePopup.h"

namespace KQ::Rate {
class RateManager;
}

namespace Pindle {

// The rate sheet as a template popup: pushing it opens the sheet, and the sheet's closing pops it.
class PopupRate : public BasePopup {
public:
    Engine::Ref<KQ::Rate::RateManager> rateManager;

    void Start() override;
    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
    Engine::Routine PopRoutine() override;
};

}  // namespace Pindle
