#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class GameObject;
class Label;
}  // namespace Engine

namespace Ostrel::Box {

// The settings screen: the sound switches, the legal pages, the app's version and, for players in
// the consent region, the way back to the ad consent choices.
class SettingBox : public Vantix::Features::FeatureBox<SettingBox> {
public:
    // The maker's legal pages (placeholders until the real addresses are filled in).
    static inline std::string TERMS_URL = "https://ostrel.example/terms-of-use";
    static inline std::string POLICY_URL = "https://ostrel.example/privacy-policy";

    Engine::Ref<Engine::Label> version;
    Engine::Ref<Engine::GameObject> modifyMyConsentBtn;

    void OnAwake() override;

    void OpenTermsOfService();
    void OpenPolicy();
    void ShowPrivacyOptionsForm();
};

}  // namespace Ostrel::Box
