#pragma once

#include "engine/core/Ref.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class GameObject;
class Label;
}  // namespace Engine

namespace Ostrel::UI {
class CollectionBook;
}

namespace Ostrel::Box {

// The collection book to page through, opened from the home screen.
class CollectionIngameBox : public Vantix::Features::FeatureBox<CollectionIngameBox> {
public:
    Engine::Ref<Engine::Label> pageText;
    Engine::Ref<Engine::Label> pageIndexText;
    Engine::Ref<UI::CollectionBook> collectionBook;
    Engine::Ref<Engine::GameObject> nextPageButton;
    Engine::Ref<Engine::GameObject> previousPageButton;

    void OnOpen() override;
    void OnClose() override;
    void NextButton();
    void PreviousButton();
    // The cards' colours from the store again (a card was just revealed).
    void RefreshCollection();

private:
    void ShowLabels();
};

}  // namespace Ostrel::Box
