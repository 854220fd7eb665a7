/*
 * Checks the store for a newer version when the scene starts and either begins an immediate update
 * or moves on to the lobby. CheckForUpdate stores what it found in appUpdateInfoResult, which both
 * update routines need, so a check has to succeed before either can run. A failed immediate update
 * leads back to the check. GetRequest is a second route: it downloads a text, reads a version from
 * it and compares that with the running app's to choose between a dialog and the lobby.
 */
#include "services/store/InAppUpdateObject.h"

#include <charconv>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/device/Application.h"
#include "engine/time/MainThread.h"
#include "framework/popups/UIManager.h"
#include "sdk/Registry.h"
#include "services/store/WebGet.h"
#include "template/records/config/GameConst.h"

using namespace Sdk::Update;

bool InAppUpdateObject::IsUrgent(const AppUpdateInfo& info) {
    // Either sign is enough. A version code ending in 0 marks an urgent release whatever its
    // priority: 120 is urgent, 123 is not unless its priority says so.
    return info.updatePriority == kUrgentPriority || info.availableVersionCode % 10 == 0;
}

void InAppUpdateObject::Start() {
    StartCoroutine(CheckForUpdate(this));
}

Engine::Routine InAppUpdateObject::CheckForUpdate(InAppUpdateObject* self) {
    Engine::Debug::Log("InAppUpdateObject CheckForUpdate");
    // Asked of the registry at each check: the run's stand-ins may have been replaced since.
    self->appUpdateManager = &Sdk::Registry::AppUpdateManager();
    auto operation = self->appUpdateManager->GetAppUpdateInfo();
    // Named, not a temporary of the co_await: the compiler destroys such temporaries twice.
    Engine::WaitUntil answered{[operation] { return operation.IsCompleted(); }};
    co_await answered;
    // Copied out of the operation, because info below is a reference into this result.
    const AppUpdateInfoResult result = *operation.Result();
    if (result.error != AppUpdateErrorCode::NoError || !result.info) {
        Engine::Debug::LogError("InAppUpdateObject CheckForUpdate appUpdateInfoOperation Error " +
                                std::string(AppUpdateErrorCodeName(result.error)));
        // A failed check would otherwise leave the player on this scene with nowhere to go.
        self->NextScene();
        co_return;
    }
    const AppUpdateInfo& info = *result.info;
    if (info.availability == UpdateAvailability::UpdateAvailable) {
        Engine::Debug::Log(Engine::Format("InAppUpdateObject CheckForUpdate {0},",
                                          UpdateAvailabilityName(info.availability)) +
                           Engine::Format(" priority = {0},", info.updatePriority) +
                           Engine::Format(" appVersion = {0} ", info.availableVersionCode));
        // Kept before urgency is judged, so that StartFlexibleUpdate can also use an update that
        // is not urgent.
        self->appUpdateInfoResult = info;
        if (IsUrgent(info)) {
            self->StartCoroutine(StartImmediateAppUpdate(self));
            // Leaves without NextScene, so the player does not enter the lobby while the immediate
            // update is being started.
            co_return;
        }
    } else {
        Engine::Debug::Log("InAppUpdateObject CheckForUpdate UpdateAvailability False");
    }
    // Reached with no update and with one that is not urgent; neither holds the player back.
    self->NextScene();
}

void InAppUpdateObject::NextScene() {
    Engine::Debug::Log("InAppUpdateObject NextScene");
    UIManager::Instance()->LoadScene(GameConst::Scene::LOBBY, nullptr, false);
}

Engine::Routine InAppUpdateObject::StartImmediateAppUpdate(InAppUpdateObject* self) {
    if (!self->appUpdateManager || !self->appUpdateInfoResult) co_return;
    // The completion callback can arrive after this component is destroyed, so it holds a Ref and
    // checks it when it delivers.
    Engine::Ref<InAppUpdateObject> ref = self;
    auto request = self->appUpdateManager->StartUpdate(*self->appUpdateInfoResult,
                                                       AppUpdateOptions::ImmediateAppUpdateOptions(false),
                                                       [ref](std::shared_ptr<const AppUpdateRequest> done) {
                                                           // The service answers on its own thread; the
                                                           // component lives on the main one.
                                                           auto deliver = [ref, done] {
                                                               if (InAppUpdateObject* o = ref.Get())
                                                                   o->OnAppUpdateComplete(*done);
                                                           };
                                                           // Delivered at once when already on the main thread,
                                                           // posted otherwise. The captured shared pointer
                                                           // keeps the request alive until the posted call has
                                                           // run.
                                                           if (Engine::MainThread::IsMainThread())
                                                               deliver();
                                                           else
                                                               Engine::MainThread::Post(deliver);
                                                       });
    Engine::Debug::Log(Engine::Format("InAppUpdateObject startUpdateRequest {0} {1} {2}",
                                      AppUpdateStatusName(request->Status()),
                                      AppUpdateErrorCodeName(request->Error()), request->DownloadProgress()));
    while (!request->IsDone()) co_await Engine::NextFrame{};
}

void InAppUpdateObject::OnAppUpdateComplete(const AppUpdateRequest& request) {
    // Other outcomes need nothing here. The new check fetches fresh info, so a failure ends in
    // another attempt if the update is still urgent, or else in the lobby.
    if (request.Status() == AppUpdateStatus::Failed) StartCoroutine(CheckForUpdate(this));
}

// Needs the info of an earlier check. It passes no completion callback and looks at the request
// once per frame; installing what was downloaded is a separate step, CompleteFlexibleUpdate.
Engine::Routine InAppUpdateObject::StartFlexibleUpdate(InAppUpdateObject* self) {
    if (!self->appUpdateManager || !self->appUpdateInfoResult) {
        Engine::Debug::LogWarning("InAppUpdateObject StartFlexibleUpdate: no update found to start");
        co_return;
    }
    auto request = self->appUpdateManager->StartUpdate(
        *self->appUpdateInfoResult, AppUpdateOptions::FlexibleAppUpdateOptions(false), nullptr);
    while (!request->IsDone()) co_await Engine::NextFrame{};
}

Engine::Routine InAppUpdateObject::CompleteFlexibleUpdate(InAppUpdateObject* self) {
    if (!self->appUpdateManager) co_return;
    auto done = self->appUpdateManager->CompleteUpdate();
    // Waits for the call to finish without reading its result.
    Engine::WaitUntil completed{[done] { return done.IsCompleted(); }};
    co_await completed;
}

void InAppUpdateObject::OnAppStateChanged(Sdk::AdKit::AppState state) {
    const bool foreground = state == Sdk::AdKit::AppState::Foreground;
    Engine::Debug::Log(std::string("InAppUpdateObject OnAppStateChanged ") +
                       (foreground ? "Foreground" : "Background"));
    // A return to the foreground repeats the whole check, since the earlier answer may be out of
    // date.
    if (foreground) StartCoroutine(CheckForUpdate(this));
}

// The address is taken by value because the coroutine goes on after the caller's argument may be
// gone.
Engine::Routine InAppUpdateObject::GetRequest(InAppUpdateObject* self, std::string uri) {
    Engine::Debug::Log("InAppUpdateObject GetRequest " + uri);
    // Shared by the coroutine and the download callback, which may run on different threads, hence
    // the mutex. Shared ownership keeps it valid for a late callback even if the coroutine has
    // been dropped.
    struct Pending {
        std::mutex mutex;
        std::optional<WebGet::Response> response;
    };
    auto pending = std::make_shared<Pending>();
    WebGet::Send(uri, [pending](WebGet::Response response) {
        std::lock_guard lock(pending->mutex);
        pending->response = std::move(response);
    });
    Engine::WaitUntil answered{[pending] {
        std::lock_guard lock(pending->mutex);
        return pending->response.has_value();
    }};
    co_await answered;
    WebGet::Response response;
    {
        std::lock_guard lock(pending->mutex);
        // The wait has ended, so the response is present and can be moved out without a further
        // check.
        response = std::move(*pending->response);
    }
    // The part after the last slash names the request in error lines; an address without a slash
    // is used whole.
    const std::string page =
        uri.substr(uri.find_last_of('/') == std::string::npos ? 0 : uri.find_last_of('/') + 1);
    switch (response.result) {
        case WebGet::Response::Result::Success:
            Engine::Debug::Log("GetRequest Success");
            self->SolveAppSoreInfo(response.text);
            break;
        case WebGet::Response::Result::ProtocolError:
            Engine::Debug::LogError(page + ": HTTP Error: " + response.error);
            break;
        case WebGet::Response::Result::ConnectionError:
        case WebGet::Response::Result::DataProcessingError:
            Engine::Debug::LogError(page + ": Error: " + response.error);
            break;
    }
}

void InAppUpdateObject::SolveAppSoreInfo(const std::string& data) {
    const std::string storeVersion = ParseVersion(data);
    // The dialog needs a newer store version that also ends in ".0". With the app at 1.2.3, store
    // version 1.3.0 compares 10203 with 10300 and prompts, while 1.2.4 is newer but goes to the
    // lobby. An empty version counts as 0 and goes there too.
    if (GetVersionCodeFromName(Engine::Application::Version()) < GetVersionCodeFromName(storeVersion) &&
        storeVersion.ends_with(".0"))
        ShowUpdateDialog();
    else
        NextScene();
}

std::string InAppUpdateObject::ParseVersion(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value that is no object, so
    // it ends in the same warning and empty result as a missing field.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_object()) {
        auto results = doc.find("results");
        if (results != doc.end() && results->is_array() && !results->empty() && (*results)[0].is_object()) {
            auto version = (*results)[0].find("version");
            if (version != (*results)[0].end() && version->is_string()) return version->get<std::string>();
        }
    }
    Engine::Debug::LogWarning(
        "InAppUpdateObject ParseVersion: no text \"version\" in the first of \"results\"");
    return {};
}

// Packs the parts into one number, two decimal digits each: "1.2.3" grows from 1 to 102 to 10203.
// Codes order correctly between names with the same number of parts, with each part after the
// first below 100; "1.2" gives 102 but "1.2.0" gives 10200.
std::int64_t InAppUpdateObject::GetVersionCodeFromName(const std::string& name) {
    std::int64_t code = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t dot = name.find('.', from);
        const std::string_view part =
            std::string_view(name).substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A part that is no whole number counts as 0, so a malformed name never reads as newer.
        if (ec != std::errc() || end != part.data() + part.size() || value < 0) {
            Engine::Debug::LogWarning("InAppUpdateObject GetVersionCodeFromName: '" + name +
                                      "' has a part that is no whole number");
            // Reset because a negative part has parsed and would otherwise be subtracted from the
            // code.
            value = 0;
        }
        code = code * 100 + value;
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    return code;
}

void InAppUpdateObject::ShowUpdateDialog() {
    Engine::Debug::Log("ShowUpdateDialog");
    // Without the template there is nothing to instantiate, and the scene stays as it is.
    if (const Engine::Template* prompt = Engine::Resources::LoadTemplate("InAppUpdate"))
        Engine::Instantiate(prompt);
}
