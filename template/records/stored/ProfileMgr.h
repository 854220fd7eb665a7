#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/popups/BasePopup.h"
#include "framework/singletons/Singleton.h"
#include "template/records/stored/ProfileData.h"

namespace Engine {
class Sprite;
}
class AvatarImageSO;
class FrameImageSO;
class GeneralEventInvoker;
class NormalEventInvoker;
struct EndGameData;

// What the manager asks of the open profile popup, which lives in a layer above the records.
class ProfileView {
public:
    virtual void LoadData() = 0;

protected:
    ~ProfileView() = default;
};

// Keeps the stored profile (under "PROFILE_DATA", saved after every change), the avatar and frame
// tables, and finds the player's country once through the web: the look-up's address is a
// setting (data/Configs/ProfileConfig, "countryLookupUrl"), and its answer is a client
// configuration document whose first "client" element carries the device's "country".
class ProfileMgr : public Singleton<ProfileMgr> {
public:
    static constexpr const char* CONFIG_PATH = "data/Configs/ProfileConfig";
    static constexpr const char* FLAG_FOLDER = "Sprites/Profile/Country/";
    // The flag a layout shows where a country has none of its own.
    static constexpr const char* FALLBACK_FLAG = "sprites/profile/country/unknown";

    std::string IP_REQUEST_URL;
    ProfileData data;
    Engine::Ref<BasePopup> ui;
    Engine::Ref<NormalEventInvoker> changeAvatarInvoker;
    Engine::Ref<GeneralEventInvoker> newScoreInvoker;
    std::shared_ptr<const AvatarImageSO> avatarImageSO;
    std::shared_ptr<const FrameImageSO> frameImageSO;

    // The way out to the web, a layer above the records: sends a GET and calls `done` once, from
    // any thread. Set once at start-up; World::Reset keeps it. Unset, a look-up fails to connect.
    struct WebAnswer {
        bool connectionError = true;
        std::string body;
        std::string error;
    };
    using WebClient = std::function<void(const std::string& uri, std::function<void(WebAnswer)> done)>;
    static void SetWebClient(WebClient client);

    // The look-up's address from the setting; empty (and one log line) when it cannot be read.
    static std::string LookupAddress();
    // Whether `code` can name a country: exactly two ASCII letters.
    static bool IsCountryCode(std::string_view code);

    ProfileMgr();

    ProfileData& Data() { return data; }
    // The open popup (ProfilePopup implements ProfileView), which changes reload while it is shown.
    void UI(BasePopup* popup) { ui = popup; }

    void OnInit() override;
    void Start() override;

    void UnlockAvatar(int id);
    void UnlockFrame(int id);
    void UseAvatar(int id);
    void UseFrame(int id);
    void UseAvatarWithoutSave(int id) { data.usingAvatarId = id; }
    void UseFrameWithoutSave(int id) { data.usingFrameId = id; }
    void CallUpdateAvatar();
    void OnEndGame(const EndGameData& record);
    // The flag of a country code; null when the code is no country code or has no flag.
    std::shared_ptr<Engine::Sprite> GetCountryImage(const std::string& code);

    void SaveData();
    void LoadData();
    void Parse(const std::string& text);
    void InitData();

    // The country look-up, run by Start while the player record has no country from it.
    static Engine::Routine GetCountry(ProfileMgr* self);
    // Reads the look-up's answer; the code it carries, lower-cased, or empty (with one log line).
    static std::string CountryFromDocument(const std::string& body);

private:
    void ReloadPopup();
};
