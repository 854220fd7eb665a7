#pragma once

#include "engine/core/Ref.h"
#include "framework/popups/BasePopupWithScale.h"

namespace Vantix::Tools::UI {
class SimpleButton;
}

namespace Pindle {

class Toggle;

// The template's settings popup: sound, music and vibration switches over the stored settings
// record, each switch starting from its stored flag.
class PopupSetting : public BasePopupWithScale {
public:
    Engine::Ref<Vantix::Tools::UI::SimpleButton> btnClose;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> btnBlack;
    Engine::Ref<Toggle> btnSound;
    Engine::Ref<Toggle> btnMusic;
    Engine::Ref<Toggle> btnVibrate;

    void Start() override;
    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
    void LoadData();
    void OnSoundClick();
    void OnMusicClick();
    void OnVibrateClick();
    void ClosePopup();
};

}  // namespace Pindle
