/*
 * Loads the stored sound, music and vibration flags into three switches and writes each click back
 * to the record. A switch flips its own state while the handler here flips the stored flag
 * separately, so the two agree only if they start from the same value. That is why LoadData runs
 * at start and again on each push.
 */
#include "template/popups/PopupSetting.h"

#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "template/popups/Toggle.h"
#include "template/records/stored/SettingDataMgr.h"

namespace Pindle {

void PopupSetting::Start() {
    BasePopupWithScale::Start();
    if (auto* black = btnBlack.Get()) black->onClick.AddPersistentListener([this] { ClosePopup(); }, this);
    if (auto* close = btnClose.Get()) close->onClick.AddPersistentListener([this] { ClosePopup(); }, this);
    LoadData();
}

Engine::Routine PopupSetting::PushRoutine(std::shared_ptr<const PopupInfo> info) {
    // A popup shown again from the stack's cache shows the record as it is now.
    LoadData();
    return BasePopupWithScale::PushRoutine(std::move(info));
}

void PopupSetting::LoadData() {
    const SettingData& data = SettingDataMgr::Instance()->GetSettingData();
    if (Toggle* t = btnSound.Get()) t->Construct(data.IsSoundOff);
    if (Toggle* t = btnMusic.Get()) t->Construct(data.IsMusicOff);
    if (Toggle* t = btnVibrate.Get()) t->Construct(data.IsVibrateOff);
}

// Flips the record without reading the switch: a stored false becomes true, which means sound off,
// and is saved at once.
void PopupSetting::OnSoundClick() {
    SettingDataMgr* mgr = SettingDataMgr::Instance();
    mgr->GetSettingData().IsSoundOff = !mgr->GetSettingData().IsSoundOff;
    mgr->SaveSettingData();
}

void PopupSetting::OnMusicClick() {
    SettingDataMgr* mgr = SettingDataMgr::Instance();
    mgr->GetSettingData().IsMusicOff = !mgr->GetSettingData().IsMusicOff;
    mgr->SaveSettingData();
}

void PopupSetting::OnVibrateClick() {
    SettingDataMgr* mgr = SettingDataMgr::Instance();
    mgr->GetSettingData().IsVibrateOff = !mgr->GetSettingData().IsVibrateOff;
    mgr->SaveSettingData();
}

void PopupSetting::ClosePopup() {
    UIManager::Instance()->HidePopupByName(popupName);
}

}  // namespace Pindle
