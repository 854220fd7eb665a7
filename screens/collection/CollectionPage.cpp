/*
 * Shows, hides and animates one page of cards. OpenPage plays an entrance held in animationSeq,
 * and ClosePage stops it before hiding the page; JustOpenPage skips the entrance so that a single
 * card can then be revealed by OpenCard.
 */
#include "screens/collection/CollectionPage.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/sound/SoundManager.h"
#include "screens/collection/CollectionCard.h"

namespace Ostrel::UI {
namespace Motion = Engine::Motion;

void CollectionPage::InitPage() {
    for (auto& ref : listCards)
        if (CollectionCard* card = ref.Get()) card->InitCard();
}

void CollectionPage::OpenPage() {
    gameObject()->SetActive(true);
    // Reopening during an entrance must not leave two sequences scaling the same cards.
    animationSeq.Kill();
    animationSeq = Motion::NewSequence(this);
    animationSeq.Ease(Engine::Ease::Linear);
    for (size_t i = 0; i < listCards.size(); ++i) {
        CollectionCard* card = listCards[i].Get();
        if (!card) continue;
        card->SetScale(0);
        // Each card waits 0.1 s times its index: none for card 0, 0.5 s for card 5. An empty slot
        // still uses up its step.
        animationSeq.Join(Motion::Scale(card->transform(), 1.0f, 0.5f)
                              .Ease(Engine::Ease::OutBack)
                              .Delay(0.1f * static_cast<float>(i)));
    }
}

void CollectionPage::ClosePage() {
    animationSeq.Kill();
    gameObject()->SetActive(false);
}

void CollectionPage::JustOpenPage() {
    gameObject()->SetActive(true);
    for (auto& ref : listCards)
        if (CollectionCard* card = ref.Get()) card->SetScale(1);
}

void CollectionPage::OpenCard(int cardIndex, std::function<void()> onCompleted) {
    if (cardIndex < 0 || cardIndex >= static_cast<int>(listCards.size()) || !listCards[cardIndex]) {
        Engine::Debug::LogWarning(
            Engine::Format("CollectionPage: '{0}' has no card {1} to reveal", pageName, cardIndex));
        // A failed reveal still reports back, so a caller that chains its next step here is not
        // left waiting.
        if (onCompleted) onCompleted();
        return;
    }
    CollectionCard* card = listCards[cardIndex].Get();
    card->OpenCard();
    if (auto* sound = Vantix::SoundManager::Instance()) sound->PlaySFX("Collection");
    // The pulse to 1.2 starts from full size whatever scale an earlier entrance left.
    card->SetScale(1);
    Motion::Scale(card->transform(), 1.2f, 0.3f)
        .Ease(Engine::Ease::OutSine)
        .Loops(2, Engine::LoopMode::Rewind)
        .OnComplete([onCompleted = std::move(onCompleted)] {
            if (onCompleted) onCompleted();
        });
}

}  // namespace Ostrel::UI
