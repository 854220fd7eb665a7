#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class Label;
class Transform;
}  // namespace Engine

namespace Ostrel::UI {
class CollectionBook;
}

namespace Ostrel::Box {

// The classic scene's overlay that reveals a card the first time its special level is won: the
// book scales in on the card's page, the card turns white, the book scales out, and the won level
// goes on to the end-of-level screen. Open all scene long; hidden between reveals.
class SpecialBookBox : public Vantix::Features::FeatureBox<SpecialBookBox> {
public:
    Engine::Ref<UI::CollectionBook> collectionBook;
    Engine::Ref<Engine::Transform> collectionBookTransform;
    Engine::Ref<Engine::Label> title;

    void OnOpen() override;

    // Whether the card at this level position is revealed now (true once per card).
    bool CardCollectedYet(int level);
    // Blocks input, shows the level's page and brings the book in; `onCompleted` after it.
    void FindAndOpenPage(int level, std::function<void()> onCompleted);
    void FindAndOpenCard(int level);
    void RefreshBook();
    void CloseBook();
    void DisableBlock();

private:
    Engine::Motion::Sequence motion_;
};

}  // namespace Ostrel::Box
