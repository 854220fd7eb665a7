/*
 * Shows received items as rows, animates them in and, on a tap, runs the optional callback and
 * closes. PushRoutine hands over to ShowRoutine, which loads the data before animating; a tap goes
 * through StartReceive to ReceiveRoutine. Both coroutines hold the popup by Ref, since it may be
 * destroyed while they wait. Rows are kept between showings, so itemList can be longer than
 * dataList.
 */
#include "template/popups/ReceiveRewardPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Anim.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "template/popups/RewardItem.h"
#include "template/records/config/GameConst.h"

namespace {

void ScaleIn(Engine::GameObject* go, float time) {
    Engine::Anim::Scale(go, Engine::Vector3::One(), time).SetEase(Engine::Ease::OutBack);
}

}  // namespace

void ReceiveRewardPopup::Awake() {
    if (auto* button = closeButton.Get()) button->onClick.AddPersistentListener([this] { OnTap(); }, this);
    itemList.clear();
    // Counts down so that the remaining indexes stay valid while children are destroyed.
    if (Engine::Transform* panel = itemListPanel.Get())
        for (int i = panel->childCount() - 1; i >= 0; --i)
            Engine::Object::DestroyImmediate(panel->GetChild(i)->gameObject());
}

void ReceiveRewardPopup::LoadData(const PopupInfo& info) {
    dataList = info.Get<std::vector<ItemData>>(GameConst::POPUP_INFO);
    callback = info.TryGet<std::function<void()>>(GameConst::CALLBACK);
    // Drops rows whose objects are gone; the loop below uses the entries without a null check.
    std::erase_if(itemList, [](const Engine::Ref<RewardItem>& row) { return !row; });
    Engine::Transform* panel = itemListPanel.Get();
    // Makes only the missing rows: with 2 kept and 5 items, 3 are added. The break on a failed row
    // matters, as the list would not grow and the loop would never end.
    while (itemList.size() < dataList.size() && panel && rowTemplate) {
        Engine::GameObject* made = Engine::Instantiate(rowTemplate, panel);
        RewardItem* row = made ? made->GetComponent<RewardItem>() : nullptr;
        if (!row) break;
        itemList.push_back(row);
    }
    for (size_t i = 0; i < itemList.size(); ++i) {
        RewardItem* row = itemList[i].Get();
        const bool shown = i < dataList.size();
        // Surplus rows are hidden, not destroyed, ready for a longer list.
        row->gameObject()->SetActive(shown);
        if (shown) row->LoadData(dataList[i]);
    }
    PlaceRows();
}

std::vector<RewardItem*> ReceiveRewardPopup::ShownRows() const {
    std::vector<RewardItem*> rows;
    for (size_t i = 0; i < itemList.size() && i < dataList.size(); ++i)
        if (RewardItem* row = itemList[i].Get()) rows.push_back(row);
    return rows;
}

void ReceiveRewardPopup::PlaceRows() {
    std::vector<RewardItem*> rows = ShownRows();
    const int perLine = std::max(1, rowsPerLine);
    // Rounds up: 7 rows at 3 per line give (7 + 2) / 3 = 3 lines.
    const int lines = (static_cast<int>(rows.size()) + perLine - 1) / perLine;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const int line = i / perLine;
        // Each line is centred by its own count. With a step of 260, a full line of 3 sits at x =
        // -260, 0 and 260; the seventh row is alone on its line, so its x is 0.
        const int inLine = std::min(perLine, static_cast<int>(rows.size()) - line * perLine);
        const float x = (static_cast<float>(i % perLine) - (inLine - 1) * 0.5f) * rowStep.x;
        const float y = ((lines - 1) * 0.5f - static_cast<float>(line)) * rowStep.y;
        Engine::RectTransform* rect = Engine::UI::Rect(rows[static_cast<size_t>(i)]->gameObject());
        if (rect) rect->SetAnchoredPosition({x, y});
    }
}

Engine::Routine ReceiveRewardPopup::PushRoutine(std::shared_ptr<const PopupInfo> info) {
    return ShowRoutine(this, std::move(info));
}

Engine::Routine ReceiveRewardPopup::ShowRoutine(Engine::Ref<ReceiveRewardPopup> self,
                                                std::shared_ptr<const PopupInfo> info) {
    self->receiving_ = false;
    // ReceiveRoutine leaves the canvas disabled, so a popup shown again has to enable it.
    if (auto* canvas = self->GetComponent<Engine::Canvas>()) canvas->SetEnabled(true);
    // Without its list the popup cannot show anything: the bag's missing-key error ends the push.
    self->LoadData(info ? *info : PopupInfo());
    // ShownRows returns raw pointers, which must not be kept across the waits below.
    std::vector<Engine::Ref<RewardItem>> rows;
    for (RewardItem* row : self->ShownRows()) rows.push_back(row);
    Engine::Image* bg = self->bg.Get();
    Engine::Label* tap = self->tapText.Get();
    if (bg) bg->transform()->SetLocalScale(Engine::Vector3::Zero());
    for (const auto& row : rows) row->transform()->SetLocalScale(Engine::Vector3::Zero());
    if (tap) tap->transform()->SetLocalScale(Engine::Vector3::Zero());

    if (bg) ScaleIn(bg->gameObject(), 0.5f);
    co_await Engine::WaitForSeconds{0.5f};
    for (const auto& row : rows) {
        if (!row) continue;
        ScaleIn(row->gameObject(), 0.25f);
        // Rows overlap, each growing for 0.25 s: three rows start at 0.5, 0.6 and 0.7 s, and the
        // tap text at 0.8 s.
        co_await Engine::WaitForSeconds{0.1f};
    }
    if (self && self->tapText) ScaleIn(self->tapText->gameObject(), 0.2f);
}

void ReceiveRewardPopup::OnTap() {
    StartReceive();
}

void ReceiveRewardPopup::ShowEffectReceiveGift() {
    StartReceive();
}

void ReceiveRewardPopup::StartReceive() {
    // Each receive ends by closing a popup: a second one would close the popup beneath this one.
    if (receiving_) return;
    receiving_ = true;
    StartCoroutine(ReceiveRoutine(this));
}

Engine::Routine ReceiveRewardPopup::ReceiveRoutine(Engine::Ref<ReceiveRewardPopup> self) {
    float waitTime = 0;
    // A copy, because the popup may be destroyed during the waits in the loop.
    const std::vector<ItemData> items = self->dataList;
    for (const ItemData& item : items) {
        // Gold can assign without a max because its 2.0 s is the longest of the three times.
        if (item.Id == GameConst::ITEM_GOLD_1)
            waitTime = EFX_RECEIVE_GOLD_TIME;
        else if (item.Id == 2)
            waitTime = std::max(waitTime, EFX_RECEIVE_TICKET_TIME);
        else
            waitTime = std::max(waitTime, EFX_RECEIVE_ITEM_TIME);
        co_await Engine::WaitForSeconds{0.125f};
    }
    if (!self) co_return;
    if (auto* canvas = self->GetComponent<Engine::Canvas>()) canvas->SetEnabled(false);
    // Copied out so that it can still run if the popup goes during the wait. Without a callback
    // the wait is skipped.
    if (std::function<void()> done = self->callback) {
        co_await Engine::WaitForSeconds{waitTime};
        done();
    }
    // Checked again, as the popup may have gone during the wait or the callback.
    if (self) self->Close();
}
