#include "screens/widgets/InterAdBackButton.h"

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "gameplay/data/DataManager.h"
#include "services/ads/AdManager.h"

namespace Ostrel::UI {
namespace {

// The frame whose back press has been taken; a fresh world forgets it.
int& HandledFrame() {
    static int frame = [] {
        Engine::World::AddResetHook([] { HandledFrame() = -1; });
        return -1;
    }();
    return frame;
}

int Order(const InterAdBackButton& back) {
    const Engine::Canvas* canvas = back.gameObject()->GetComponent<Engine::Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

}  // namespace

void InterAdBackButton::ShowInterstitialAd() {
    if (!Manager::DataManager::CanShowInter()) return;
    if (Tavoro::AdManager* ads = Tavoro::AdManager::Instance()) ads->ShowInterstitialAd("BackButton");
}

void InterAdBackButton::Update() {
    if (!onBack || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
    // One press closes one screen: the topmost open one, decided once per frame.
    if (HandledFrame() == Engine::Time::FrameCount()) return;
    InterAdBackButton* top = nullptr;
    for (InterAdBackButton* other : Engine::World::Get().FindObjectsOfType<InterAdBackButton>())
        if (other->onBack && other->isActiveAndEnabled() && (!top || Order(*other) > Order(*top)))
            top = other;
    if (top != this) return;
    HandledFrame() = Engine::Time::FrameCount();
    ShowInterstitialAd();
    onBack();
}

}  // namespace Ostrel::UI
