/*
 * Holds the player's profile in memory and writes it back to the preferences as it changes. OnInit
 * loads the image tables before the record, because a new profile is filled from them, then
 * registers the event invokers and the end-of-game listener. Start launches a coroutine that asks
 * the installed web client for the player's country and hands the code to UserDataMgr. Unlocking
 * also reloads a visible popup, while choosing an avatar or frame raises the avatar change event.
 */
#include "template/records/stored/ProfileMgr.h"

#include <cctype>
#include <mutex>
#include <optional>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/time/Wait.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/GeneralEventInvoker.h"
#include "framework/messages/NormalEventInvoker.h"
#include "framework/pool/ResourceManager.h"
#include "framework/popups/BasePopup.h"
#include "template/records/config/AvatarImageSO.h"
#include "template/records/config/FrameImageSO.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/Counts.h"
#include "template/records/stored/UserDataMgr.h"

namespace {

// The function-local static is built on first use, so a client can be installed before a manager
// exists.
ProfileMgr::WebClient& Web() {
    static ProfileMgr::WebClient client;
    return client;
}

std::string Lowered(std::string_view code) {
    std::string out(code);
    // The cast matters: tolower has undefined behaviour for negative values, which a plain char
    // can hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void ProfileMgr::SetWebClient(WebClient client) {
    Web() = std::move(client);
}

std::string ProfileMgr::LookupAddress() {
    std::optional<nlohmann::json> config = Engine::Resources::LoadJson(CONFIG_PATH);
    if (config && config->is_object()) {
        auto it = config->find("countryLookupUrl");
        // The type is tested before get, which throws on a non-string, and an empty address counts
        // as missing.
        if (it != config->end() && it->is_string() && !it->get<std::string>().empty())
            return it->get<std::string>();
    }
    Engine::Debug::LogError(Engine::Format(
        "ProfileMgr: '{0}' has no \"countryLookupUrl\"; the country is not looked up", CONFIG_PATH));
    return {};
}

bool ProfileMgr::IsCountryCode(std::string_view code) {
    if (code.size() != 2) return false;
    // The ranges are compared by hand because isalpha depends on the locale: "vn" and "VN" pass,
    // "v1" does not.
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

ProfileMgr::ProfileMgr() : IP_REQUEST_URL(LookupAddress()) {}

void ProfileMgr::OnInit() {
    avatarImageSO = AvatarImageSO::Load();
    frameImageSO = FrameImageSO::Load();
    if (Engine::PlayerPrefs::HasKey(GameConst::PROFILE_DATA))
        LoadData();
    else
        InitData();
    // The invokers register on the bus, which must be up first.
    if (!EventManager::IsInitial()) EventManager::Initialize();
    auto* changeAvatar = gameObject()->AddComponent<NormalEventInvoker>();
    changeAvatarInvoker = changeAvatar;
    EventManager::AddInvoker(NormalEventName::ChangeAvatar, changeAvatar);
    auto* newScore = gameObject()->AddComponent<GeneralEventInvoker>();
    newScoreInvoker = newScore;
    EventManager::AddInvoker(GeneralEventName::NewHighScore, newScore);
    EventManager::AddEndGameListener([this](const EndGameData& record) { OnEndGame(record); }, this);
}

void ProfileMgr::Start() {
    // UpdatePlayerCountry sets this flag, so a failed look-up leaves it clear and a later start
    // tries again.
    if (!UserDataMgr::Instance()->GetUserData().IsUpdateCountry) StartCoroutine(GetCountry(this));
}

void ProfileMgr::ReloadPopup() {
    BasePopup* popup = ui.Get();
    if (!popup || !popup->gameObject()->activeInHierarchy()) return;
    // The reference is typed as BasePopup, so a popup that does not implement ProfileView gives
    // null here and is left alone.
    if (auto* view = dynamic_cast<ProfileView*>(popup)) view->LoadData();
}

void ProfileMgr::UnlockAvatar(int id) {
    data.UnlockAvatar(id);
    SaveData();
    ReloadPopup();
}

void ProfileMgr::UnlockFrame(int id) {
    data.UnlockFrame(id);
    SaveData();
    ReloadPopup();
}

void ProfileMgr::UseAvatar(int id) {
    data.usingAvatarId = id;
    SaveData();
    CallUpdateAvatar();
}

void ProfileMgr::UseFrame(int id) {
    data.usingFrameId = id;
    SaveData();
    CallUpdateAvatar();
}

void ProfileMgr::CallUpdateAvatar() {
    if (NormalEventInvoker* invoker = changeAvatarInvoker.Get()) invoker->CallEvent();
}

void ProfileMgr::OnEndGame(const EndGameData& record) {
    // A count that would leave the 32-bit range keeps its value.
    auto add = [](int& count, int delta, const char* what) {
        if (std::optional<int> next = Counts::Add(count, delta))
            count = *next;
        else
            Engine::Debug::LogError(Engine::Format(
                "ProfileMgr: {0} {1} + {2} leaves the 32-bit range; refused", what, count, delta));
    };
    // The two flags are tested separately: a record with both set raises numWin and firstTryWin by
    // one each.
    if (record.isWin) add(data.numWin, 1, "numWin");
    if (record.isFirstTry) add(data.firstTryWin, 1, "firstTryWin");
    add(data.numFennosRemoved, record.fennosRemove, "numFennosRemoved");
    SaveData();
    // Sent after the save, with the running total rather than this game's count: 40 stored and 5
    // removed sends 45.
    if (GeneralEventInvoker* invoker = newScoreInvoker.Get()) invoker->CallEvent(data.numFennosRemoved);
}

std::shared_ptr<Engine::Sprite> ProfileMgr::GetCountryImage(const std::string& code) {
    // The code comes from the web and from other players' scores: only a country code may become
    // part of a resource path.
    if (!IsCountryCode(code)) return nullptr;
    const std::string path = FLAG_FOLDER + code;
    // A code with neither an .svg nor a .png flag ends here, before ResourceManager is asked for a
    // sprite.
    if (!Engine::Resources::FindFile(Engine::Resources::Lower(path), {".svg", ".png"})) return nullptr;
    return ResourceManager::Instance()->Load<Engine::Sprite>(path);
}

void ProfileMgr::SaveData() {
    JsonRecord::Save(GameConst::PROFILE_DATA, data);
}

void ProfileMgr::LoadData() {
    Parse(Engine::PlayerPrefs::GetString(GameConst::PROFILE_DATA));
}

// Assigns into the existing member, so a reference from Data() stays valid, but entry pointers
// from GetAvatarData or GetFrameData do not.
void ProfileMgr::Parse(const std::string& text) {
    // Unreadable text gives a new profile, stored at the first change (the record layer keeps the
    // text aside).
    if (std::optional<ProfileData> read = JsonRecord::Parse<ProfileData>(GameConst::PROFILE_DATA, text))
        data = std::move(*read);
    else
        InitData();
}

// Unlocks every row of the tables in memory without saving. A table that failed to load leaves its
// list empty, and rows with ids 1, 2, 2 give two entries.
void ProfileMgr::InitData() {
    data = ProfileData{};
    data.usingAvatarId = 1;
    data.usingFrameId = 1;
    if (avatarImageSO)
        for (const auto& row : avatarImageSO->avatarConfigList) data.UnlockAvatar(row.id);
    if (frameImageSO)
        for (const auto& row : frameImageSO->frameConfigList) data.UnlockFrame(row.id);
}

std::string ProfileMgr::CountryFromDocument(const std::string& body) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(body.data(), body.size());
    if (!parsed) {
        Engine::Debug::LogWarning(Engine::Format(
            "ProfileMgr: the country look-up's answer is no XML document ({0})", parsed.description()));
        return {};
    }
    // Searches the whole tree, so the element may sit at any depth.
    pugi::xml_node client = doc.find_node([](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == "client";
    });
    // In pugixml an empty node yields an empty attribute, so asking before the test of client does
    // no harm.
    pugi::xml_attribute country = client.attribute("country");
    if (!client || !country) {
        Engine::Debug::LogWarning(
            "ProfileMgr: the country look-up's answer has no \"client\" with a \"country\"");
        return {};
    }
    const std::string code = country.value();
    if (!IsCountryCode(code)) {
        Engine::Debug::LogWarning(Engine::Format(
            "ProfileMgr: the country look-up's answer '{0}' is no country code; ignored", code));
        return {};
    }
    // Either letter case is accepted and one form is kept: "VN" is returned as "vn".
    return Lowered(code);
}

Engine::Routine ProfileMgr::GetCountry(ProfileMgr* self) {
    if (self->IP_REQUEST_URL.empty()) co_return;
    // The client may answer from another thread, so the slot has a mutex, and both sides share
    // ownership so that it outlives whichever finishes first.
    struct Pending {
        std::mutex mutex;
        std::optional<WebAnswer> answer;
    };
    auto pending = std::make_shared<Pending>();
    auto done = [pending](WebAnswer answer) {
        std::lock_guard lock(pending->mutex);
        // The first answer wins. Moving it out below leaves the optional engaged, so a late repeat
        // is ignored too.
        if (!pending->answer) pending->answer = std::move(answer);
    };
    // Without a client the failure goes through the same slot, so the wait ends and the error is
    // logged below.
    if (Web())
        Web()(self->IP_REQUEST_URL, done);
    else
        done(WebAnswer{true, "", "no HTTP client is installed"});
    // No time limit is set here, so a client must call done on failure as well.
    Engine::WaitUntil answered{[pending] {
        std::lock_guard lock(pending->mutex);
        return pending->answer.has_value();
    }};
    co_await answered;
    WebAnswer answer;
    {
        std::lock_guard lock(pending->mutex);
        answer = std::move(*pending->answer);
    }
    if (answer.connectionError) {
        Engine::Debug::LogError("Error downloading XML: " + answer.error);
        co_return;
    }
    const std::string code = CountryFromDocument(answer.body);
    // An empty code leaves the player record untouched, including its IsUpdateCountry flag.
    if (!code.empty()) UserDataMgr::Instance()->UpdatePlayerCountry(code);
}
