#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"
#include "sdk/adkit/AdKit.h"
#include "sdk/update/AppUpdateManager.h"

// Checks before its first frame whether the store offers a newer version: an urgent one starts
// the store's immediate update, anything else goes on to the lobby scene. Placed in a scene by
// hand; no code creates it.
class InAppUpdateObject : public Engine::Behaviour {
public:
    std::string IOS_BUNDLE_ID;
    Sdk::Update::IAppUpdateManager* appUpdateManager = nullptr;
    std::optional<Sdk::Update::AppUpdateInfo> appUpdateInfoResult;

    static constexpr int kUrgentPriority = 5;
    static bool IsUrgent(const Sdk::Update::AppUpdateInfo& info);

    void Start() override;

    static Engine::Routine CheckForUpdate(InAppUpdateObject* self);
    void NextScene();
    static Engine::Routine StartImmediateAppUpdate(InAppUpdateObject* self);
    void OnAppUpdateComplete(const Sdk::Update::AppUpdateRequest& request);
    static Engine::Routine StartFlexibleUpdate(InAppUpdateObject* self);
    static Engine::Routine CompleteFlexibleUpdate(InAppUpdateObject* self);
    void OnAppStateChanged(Sdk::AdKit::AppState state);

    static Engine::Routine GetRequest(InAppUpdateObject* self, std::string uri);
    void SolveAppSoreInfo(const std::string& data);
    // Empty, with one log line, when the text has no version where the store puts it.
    static std::string ParseVersion(const std::string& text);
    static std::int64_t GetVersionCodeFromName(const std::string& name);
    void ShowUpdateDialog();
};
