/*
 * Answers the game's social, advert and storage requests locally: a request logs itself, stores
 * its callback if it takes one and, in several cases, runs it straight away. The On... methods
 * take answers from outside, and many of them run the stored callback or raise the pause and
 * resume events. There is one slot for each kind of callback, so a new request replaces the one
 * before it, and the advert requests share callbackAction. A callback stays stored after it has
 * run, so a later answer runs it again.
 */
#include "services/bridge/Bridge.h"

#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/NormalEventInvoker.h"
#include "framework/singletons/SceneInstance.h"
#include "services/bridge/FbInstantSetting.h"
#include "services/common/Commons.h"

namespace {

using Engine::Debug;

// Shared by the whole program and not tied to a Bridge object, so the overlay can be set before a
// Bridge exists and outlasts any one of them.
std::function<void(const std::string&)>& DebugOverlay() {
    static std::function<void(const std::string&)> show;
    return show;
}

const char* TrueFalse(bool b) {
    return b ? "true" : "false";
}

// A stored callback may store a new one while it runs, so it is called from a copy.
template <typename F, typename... A>
void Call(const F& stored, A... args) {
    F copy = stored;
    // Calling an empty std::function throws, so a request made without a callback is passed over
    // here.
    if (copy) copy(args...);
}

void Raise(const Engine::Ref<NormalEventInvoker>& invoker) {
    if (NormalEventInvoker* i = invoker.Get()) i->CallEvent();
}

}  // namespace

Bridge* Bridge::Instance() {
    return SceneInstance<Bridge>::Get();
}

void Bridge::SetDebugOverlay(std::function<void(const std::string&)> show) {
    DebugOverlay() = std::move(show);
}

void Bridge::Awake() {
    // An instance that does not obtain the claim stops here and neither loads the advert ids nor
    // looks for a screenshot tool.
    if (!SceneInstance<Bridge>::Claim(this, true)) return;
    Debug::Log("Bridge Awake");
    UpdateAdIdFromSetting();
    // A component counts only if it is both an IScreenShoter and a Behaviour, hence the second
    // cast. The loop does not stop at a match, so with several tools the last one is kept.
    for (const auto& c : gameObject()->Components())
        if (auto* tool = dynamic_cast<IScreenShoter*>(c.get()))
            if (auto* b = dynamic_cast<Engine::Behaviour*>(tool)) screenShot = b;
}

void Bridge::Start() {
    Debug::Log("Bridge Start");
}

void Bridge::OnDestroy() {
    if (!EventManager::IsInitial()) return;
    // Each invoker is removed under its own event name, and one whose reference yields null is
    // skipped.
    if (auto* i = getPlayerNameInvoker.Get()) EventManager::RemoveInvoker(NormalEventName::GetPlayerName, i);
    if (auto* i = gamePauseInvoker.Get()) EventManager::RemoveInvoker(NormalEventName::GamePause, i);
    if (auto* i = gameResumeInvoker.Get()) EventManager::RemoveInvoker(NormalEventName::GameResume, i);
}

void Bridge::UpdateAdIdFromSetting() {
    std::shared_ptr<const FbInstantSetting> setting = FbInstantSetting::Load();
    // Without a setting the ids keep their present values; with one, all four are overwritten
    // together.
    if (!setting) return;
    BANNER_ADS_ID = setting->BannerId;
    INTERSTITIAL_ADS_ID = setting->InterstitialId;
    REWARD_VIDEO_ADS_ID = setting->RewardedId;
    REWARD_INTERSTITIAL_ADS_ID = setting->RewardedInterstitialId;
}

void Bridge::ShareFbScreenShot(const std::string& base64Image) {
    Debug::Log("Bridge ShareFbScreenShot");
    Debug::Log("ShareScreenShot not webgl");
}

void Bridge::ShareFbPlayLink(std::function<void(bool)> callback) {
    Debug::Log("ShareFbPlayLink");
    shareCallback = std::move(callback);
    Debug::Log("ShareFbPlayLink not webgl");
    // Answers true at once, so the caller goes on as it would after a successful share.
    Call(shareCallback, true);
}

void Bridge::InviteFb(std::function<void()> callback) {
    ShowDebugInGame("InviteFb");
    inviteCallback = std::move(callback);
    Debug::Log("InviteFb not webgl");
    Call(inviteCallback);
}

void Bridge::FollowFbPage(std::function<void()> callback) {
    ShowDebugInGame("FollowFbPage");
    followCallback = std::move(callback);
    Debug::Log("FollowFbPage not webgl");
    Call(followCallback);
}

bool Bridge::IsLoadedFbSDK() {
    Debug::Log("Bridge IsLoadedFbSDK");
    return false;
}

void Bridge::ShowFbInterstitalAds(const std::string& placement, std::function<void()> callback,
                                  bool require) {
    Debug::Log("Bridge ShowFbInterstitalAds");
    callbackAction = std::move(callback);
    // Runs the callback directly and not through OnShowInterstitialAds, so this path raises no
    // resume event.
    Call(callbackAction);
}

// Only stores the two callbacks; they wait for OnShowRewardInterstitialAds to bring an answer.
void Bridge::ShowFbRewardInterstitalAds(const std::string& placement, std::function<void(bool)> completed,
                                        std::function<void()> callback) {
    Debug::Log("Bridge ShowFbRewardInterstitalAds");
    completedAction = std::move(completed);
    callbackAction = std::move(callback);
}

void Bridge::ShowFbRewardVideoAds(const std::string& placement, std::function<void(bool)> completed,
                                  std::function<void()> callback, bool require) {
    Debug::Log("Bridge ShowFbRewardVideoAds");
    completedAction = std::move(completed);
    callbackAction = std::move(callback);
    Debug::Log("Bridge ShowFbRewardVideoAds not webgl");
    // Takes the same path as an answer from outside. With a completed callback given, 1 leads to
    // completed(true), then callback, then the resume event.
    OnShowRewardVideoAds(1);
}

void Bridge::ShowFbBanner() {
    Debug::Log("Bridge ShowFbBanner");
    Debug::Log("Bridge ShowFbBanner not webgl");
}

void Bridge::HideFbBanner() {
    Debug::Log("Bridge HideFbBanner");
    Debug::Log("Bridge HideBanner not webgl");
}

std::string Bridge::GetFbPlatform() {
    return PLATFORM_IOS;
}

bool Bridge::IsPlatformIOS() {
    // Filled on first use only; a value that is already there is kept and decides the answer.
    if (platfrom.empty()) platfrom = PLATFORM_IOS;
    return platfrom == PLATFORM_IOS;
}

// The data is dropped after the log line, so a later LoadFbData cannot return it.
void Bridge::SaveFbData(const std::string& key, const std::string& data) {
    Debug::Log("SaveFbData Not webgl");
}

void Bridge::SaveFbDataAndFlush(const std::string& key, const std::string& data) {
    Debug::Log("SaveFbData Not webgl");
}

std::string Bridge::LoadFbData(const std::string& key) {
    Debug::Log("LoadData Not webgl");
    return "";
}

void Bridge::CreateFbTournament(const std::string& title, int initialScore, const std::string& data,
                                std::function<void()> callback) {
    createTournamentCallback = std::move(callback);
    Debug::Log("CreateFbTournament Not webgl");
    // Runs the callback at once; OnCreateTournamentCompletely would run the same stored callback
    // again.
    Call(createTournamentCallback);
}

void Bridge::ShareFbTournament(int score, const std::string& data, std::function<void()> callback) {
    shareTournamentCallback = std::move(callback);
    Debug::Log("ShareFbTournament Not webgl");
    Call(shareTournamentCallback);
}

void Bridge::PostFbSessionScore(int score) {
    Debug::Log("PostSessionScore Not webgl");
}

void Bridge::CreateFbShortCut(std::function<void()> callback) {
    createShortcutCallback = std::move(callback);
    Debug::Log("CreateShortCut Not webgl");
    Call(createShortcutCallback);
}

void Bridge::ShowDebugInGame(const std::string& message) {
    Debug::Log("ShowDebugInGame " + message);
    Call(DebugOverlay(), message);
}

// accept changes only the log line. The callback and then the resume event follow whatever its
// value, so the game also goes on after an advert that was not accepted.
void Bridge::OnShowInterstitialAds(int accept) {
    Debug::Log(std::string("OnShowInterstitialAds ") + TrueFalse(accept == 1));
    Call(callbackAction);
    RaiseGameResume();
}

void Bridge::OnShowRewardVideoAds(int accept) {
    ShowDebugInGame(std::string("OnShowRewardVideoAds ") + TrueFalse(accept == 1));
    AnswerReward(accept);
}

void Bridge::OnShowRewardInterstitialAds(int accept) {
    Debug::Log(std::string("OnShowRewardInterstitialAds ") + TrueFalse(accept == 1));
    AnswerReward(accept);
}

// Shared ending of both rewarded formats. With a completed callback stored, 1 reports true and 2
// reports false, and callbackAction follows at once. Any other number, or no completed callback,
// shows the notice instead and leaves callbackAction to the dialog's own callback.
void Bridge::AnswerReward(int accept) {
    if ((accept == 1 || accept == 2) && completedAction) {
        Call(completedAction, accept == 1);
        Call(callbackAction);
    } else {
        // The dialog's callback may run after this object is gone, so it holds a checked reference
        // and not a bare this. It reads callbackAction at that moment, not when the dialog is
        // opened.
        Engine::Ref<Bridge> self(this);
        Tavoro::Common::Commons::ShowDialog("NOTIFY", "Ads not ready. Try again later!", [self] {
            if (Bridge* b = self.Get()) Call(b->callbackAction);
        });
    }
    // Raised on both branches once the calls above return; on the dialog branch it does not wait
    // for callbackAction.
    RaiseGameResume();
}

void Bridge::OnGetPlayerName(const std::string& name) {
    Debug::Log("OnGetPlayerName " + name);
}

// Only 1 counts as success; every other number is passed on as false.
void Bridge::OnShareCallback(int success) {
    Call(shareCallback, success == 1);
}

// Raises the pause before the dialog is shown and leaves the resume to the dialog's callback, so
// the game stays paused until that runs. If the Bridge is gone by then, no resume is raised from
// here.
void Bridge::OnPauseGame() {
    RaiseGamePause();
    Engine::Ref<Bridge> self(this);
    Tavoro::Common::Commons::ShowDialog("NOTIFY", "Do you want to continue playing the game?", [self] {
        if (Bridge* b = self.Get()) b->RaiseGameResume();
    });
}

void Bridge::OnLoadDataCompletely(const std::string& text) {
    // Starts with one empty part so that there is always a part to append to. "a|b" gives two
    // parts and is passed on, "a" gives one and "a|b|c" three, and both are rejected, so neither
    // half may contain the separator. "a|" passes with an empty second half.
    std::vector<std::string> parts{""};
    for (char c : text) {
        if (c == '|')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() != 2) {
        Debug::Log("Brigde OnLoadDataCompletely Error data = " + text);
        return;
    }
    Debug::Log("Brigde OnLoadDataCompletely " + parts[0] + " " + parts[1]);
    Tavoro::Common::Commons::OnLoadDataCompletely(parts[0], parts[1]);
}

void Bridge::OnCreateTournamentCompletely() {
    Call(createTournamentCallback);
}

// Unlike OnCreateTournamentCompletely, this also shows its name on the debug overlay before
// running the callback.
void Bridge::OnShareTournamentCompletely() {
    ShowDebugInGame("OnShareTournamentCompletely");
    Call(shareTournamentCallback);
}

void Bridge::OnInviteCompletely() {
    ShowDebugInGame("OnInviteCompletely");
    Call(inviteCallback);
}

void Bridge::OnFollowCompletely() {
    ShowDebugInGame("OnFollowCompletely");
    Call(followCallback);
}

void Bridge::OnCreateShotcut() {
    ShowDebugInGame("OnCreateShotcut");
    Call(createShortcutCallback);
}

void Bridge::OnPostSessionScoreCompletely() {
    ShowDebugInGame("OnPostSessionScoreCompletely");
}

void Bridge::OnJoinTournament() {
    ShowDebugInGame("OnJoinTournament");
}

// Does nothing when the invoker's reference yields null, so the advert and dialog paths can call
// it without a check of their own.
void Bridge::RaiseGameResume() {
    Raise(gameResumeInvoker);
}

void Bridge::RaiseGamePause() {
    Raise(gamePauseInvoker);
}
