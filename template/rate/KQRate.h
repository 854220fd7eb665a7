#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace KQ::Rate {
class RateManager;
}

// Places the template's rate sheet: each call makes one from its template under `canvasTrans`
// and opens it.
class KQRate : public Engine::Behaviour {
public:
    const Engine::Template* ratePopup = nullptr;  // the sheet's template
    Engine::Ref<Engine::Transform> canvasTrans;

    // The sheet made, or null when there is no template or it carries no sheet.
    KQ::Rate::RateManager* CallRatePopup();
};
