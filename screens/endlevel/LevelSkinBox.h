#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class Image;
class Label;
class Transform;
}  // namespace Engine

namespace Ostrel::Data {
class ItemShopData;
}

namespace Ostrel::Box {

// The new-skin screen: a pen or background just granted by an unlock track, to use at once or
// keep for later.
class LevelSkinBox : public Vantix::Features::FeatureBox<LevelSkinBox> {
public:
    Engine::Ref<Engine::Image> iconBg;
    Engine::Ref<Engine::Image> iconPen;
    std::shared_ptr<const Data::ItemShopData> shopData;
    Engine::Ref<Engine::Transform> nothanksButton;
    Engine::Ref<Engine::Label> title;
    bool isPen = false;
    int skinIndex = 0;

    // Shows a granted item: opens the screen with it, or, while the screen already shows one,
    // once that one has been answered and the screen has closed.
    static void Award(int skinIndex, bool isPen);

    void OnOpen() override;
    void OnClose() override;
    void Setup(int skinIndex, bool isPen);
    void Use();
    void NoThanks();
    void UsePen();
    void UseBackground();

    // Awards waiting behind the one shown.
    int PendingCount() const { return static_cast<int>(pending_.size()); }

private:
    void ShowPending();
    std::deque<std::pair<int, bool>> pending_;
};

}  // namespace Ostrel::Box
