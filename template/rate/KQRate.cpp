/*
 * Instantiates the rate sheet's template, checks that the copy carries a RateManager and opens it;
 * without a template or that component it logs an error and returns null.
 */
#include "template/rate/KQRate.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "template/rate/RateManager.h"

KQ::Rate::RateManager* KQRate::CallRatePopup() {
    if (!ratePopup) {
        Engine::Debug::LogError("KQRate - CallRatePopup - no rate sheet template");
        return nullptr;
    }
    Engine::GameObject* sheet = Engine::Instantiate(ratePopup, canvasTrans.Get());
    auto* manager = sheet ? sheet->GetComponent<KQ::Rate::RateManager>() : nullptr;
    if (!manager) {
        Engine::Debug::LogError("KQRate - CallRatePopup - '" + ratePopup->path + "' carries no rate sheet");
        // A copy without the component would stay under the canvas with nothing to close it.
        if (sheet) Engine::Object::Destroy(sheet);
        return nullptr;
    }
    manager->ShowPopup();
    return manager;
}
