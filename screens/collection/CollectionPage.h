#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"

namespace Ostrel::UI {

class CollectionCard;

// A named page of the book and its cards in display order.
class CollectionPage : public Engine::Behaviour {
public:
    std::string pageName;
    std::vector<Engine::Ref<CollectionCard>> listCards;
    Engine::Motion::Sequence animationSeq;

    // Every card's colour from the store.
    void InitPage();
    // Shown, the cards popping in one after another.
    void OpenPage();
    void ClosePage();
    // Shown with every card in place at once.
    void JustOpenPage();
    // Reveals a card: white, the "Collection" sound and a pulse; `onCompleted` runs after it.
    void OpenCard(int cardIndex, std::function<void()> onCompleted);
};

}  // namespace Ostrel::UI
