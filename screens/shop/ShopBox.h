#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class GameObject;
class Image;
class Label;
class RectTransform;
class ScrollRect;
class Sprite;
class Template;
class Transform;
class UIPolyline;
}  // namespace Engine

namespace Ostrel::Data {
class ItemShopData;
}
namespace Ostrel::OStruct {
struct ItemInShopStruct;
}
namespace Ostrel::UI {
class BGCard;
class ParticleClick;
class PenCard;
}  // namespace Ostrel::UI

namespace Ostrel::Box {

// The pen and background shop: a preview of the chosen (or tapped) pen on its background, two
// tabs of cards in one scroll view, the coin balance, and a dot on each tab holding an item the
// balance buys now. Closing tells the play scene to apply what is chosen.
class ShopBox : public Vantix::Features::FeatureBox<ShopBox> {
public:
    bool init = false;
    Engine::Ref<Engine::Label> coinText;
    const Engine::Template* penCardTemplate = nullptr;
    const Engine::Template* bgCardTemplate = nullptr;
    std::shared_ptr<const Data::ItemShopData> shopData;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> penShopContent;
    Engine::Ref<Engine::RectTransform> bgShopContent;
    Engine::Ref<Engine::Image> currentPen;
    Engine::Ref<Engine::UIPolyline> currentPenTrail;
    Engine::Ref<Engine::Image> currentBackground;
    Engine::Ref<Engine::Image> penTabImage;
    Engine::Ref<Engine::Label> penTabTitle;
    Engine::Ref<Engine::GameObject> penNoti;
    Engine::Ref<Engine::Image> bgTabImage;
    Engine::Ref<Engine::Label> bgTabTitle;
    Engine::Ref<Engine::GameObject> bgNoti;
    Engine::Ref<Engine::Transform> penTabTrans;
    Engine::Ref<Engine::Transform> bgTabTrans;
    Engine::Ref<Engine::Transform> bgShopTrans;
    float tabOnSize = 78;
    Engine::Color tabOnColor = Engine::Color::White();
    std::shared_ptr<Engine::Sprite> tabOnSprite;
    float tabOffSize = 60;
    Engine::Color tabOffColor = Engine::Color::White();
    std::shared_ptr<Engine::Sprite> tabOffSprite;
    const Engine::Template* particleTemplate = nullptr;
    Engine::Ref<Engine::RectTransform> particleContent;
    std::vector<Engine::Ref<UI::ParticleClick>> listParticles;
    std::vector<Engine::Ref<UI::PenCard>> listPens;
    std::vector<Engine::Ref<UI::BGCard>> listBgs;
    Engine::Motion::Sequence effect;
    int coin = 0;
    Engine::Motion::Tween coinTween;
    bool inPenShop = false;

    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

    // The tab buttons.
    void OpenPenShopTab();
    void OpenBackgroundShopTab();

    // Message handlers.
    void PreviewPen(int index);
    void UpdateShopPen(UI::PenCard* card);
    void UpdateAndRefreshShopPen(UI::PenCard* card);
    void UpdateAPenInShop(const OStruct::ItemInShopStruct& record);
    void PreviewBackground(int index);
    void UpdateShopBG(UI::BGCard* card);
    void UpdateAndRefreshShopBG(UI::BGCard* card);
    void UpdateABGInShop(const OStruct::ItemInShopStruct& record);
    void SpawnParticle(Engine::RectTransform* cardRect);

    // The counter's value during its tween, shown as a whole number.
    void OnCoinChanged(float value);
    void DespawnParticle();
    void InPenShop(bool pen);

private:
    void InitPenShop();
    void InitBackgroundShop();
    void OpenWhenInited();
    void ShowChosen();
    void CountCoinsTo(int balance);
    bool RefreshPenDot(int balance, bool refreshCards);
    bool RefreshBgDot(int balance, bool refreshCards);
    template <typename Card>
    void ScaleIn(const std::vector<Engine::Ref<Card>>& cards, float stagger);
};

}  // namespace Ostrel::Box
