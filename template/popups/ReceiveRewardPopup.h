#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Ref.h"
#include "framework/popups/BasePopup.h"
#include "template/records/config/ItemData.h"

namespace Engine {
class Image;
class Label;
class Template;
class Transform;
}  // namespace Engine
namespace Vantix::Tools::UI {
class SimpleButton;
}
class RewardItem;

// Shows received items ("POPUP_INFO": a list of ItemData; optional "CALLBACK": run once the
// items' receive effect has had its time) and closes on the first tap.
class ReceiveRewardPopup : public BasePopup {
public:
    static constexpr float EFX_RECEIVE_GOLD_TIME = 2.0f;
    static constexpr float EFX_RECEIVE_TICKET_TIME = 1.5f;
    static constexpr float EFX_RECEIVE_ITEM_TIME = 1.5f;

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> closeButton;
    Engine::Ref<Engine::Transform> itemListPanel;
    Engine::Ref<Engine::Label> tapText;
    const Engine::Template* rowTemplate = nullptr;
    // Where the layout wants the rows: centred lines of rowsPerLine, rowStep apart.
    int rowsPerLine = 3;
    Engine::Vector2 rowStep{260, 300};
    std::vector<Engine::Ref<RewardItem>> itemList;
    std::vector<ItemData> dataList;
    std::function<void()> callback;

    void Awake() override;
    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
    void LoadData(const PopupInfo& info);
    void OnTap();
    void ShowEffectReceiveGift();

private:
    // A receive already running: later taps are ignored until the popup is shown again.
    bool receiving_ = false;

    std::vector<RewardItem*> ShownRows() const;
    void PlaceRows();
    void StartReceive();
    static Engine::Routine ShowRoutine(Engine::Ref<ReceiveRewardPopup> self,
                                       std::shared_ptr<const PopupInfo> info);
    static Engine::Routine ReceiveRoutine(Engine::Ref<ReceiveRewardPopup> self);
};
