#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class NormalEventInvoker;

// Marks the screenshot tool a bridge finds on its own object (the developer tools' screenshot
// key), so the bridge can name it without knowing the layer above.
struct IScreenShoter {
    virtual ~IScreenShoter() = default;
};

// The bridge to a web instant-game platform: ads, sharing, invitations, cloud data, tournaments
// and shortcuts. This build is not the web build, so every operation logs that it is not on the
// web and answers its callback at once; the methods named On... are what the web page would call
// back. The first bridge stays for the run; a later one destroys its own object. Main thread only.
class Bridge : public Engine::Behaviour {
public:
    static inline std::string BANNER_ADS_ID;
    static inline std::string INTERSTITIAL_ADS_ID;
    static inline std::string REWARD_VIDEO_ADS_ID;
    static inline std::string REWARD_INTERSTITIAL_ADS_ID;
    static constexpr const char* PLATFORM_IOS = "IOS";
    static constexpr const char* PLATFORM_WEB = "WEB";
    static constexpr const char* PLATFORM_ANDROID = "ANDROID";
    static inline std::string platfrom;

    static Bridge* Instance();
    // The debug overlay the bridge writes to when it exists (the developer tools install it).
    static void SetDebugOverlay(std::function<void(const std::string&)> show);

    std::function<void(bool)> completedAction;
    std::function<void()> callbackAction;
    std::function<void(bool)> purchaseCallback;
    std::function<void(bool)> shareCallback;
    std::function<void()> inviteCallback;
    std::function<void()> followCallback;
    std::function<void()> createTournamentCallback;
    std::function<void()> shareTournamentCallback;
    std::function<void()> createShortcutCallback;

    // The web page's event sources; nothing in this build fills them, so raising one does nothing.
    Engine::Ref<NormalEventInvoker> getPlayerNameInvoker;
    Engine::Ref<NormalEventInvoker> gamePauseInvoker;
    Engine::Ref<NormalEventInvoker> gameResumeInvoker;

    Engine::Ref<Engine::Behaviour> screenShot;
    Engine::Behaviour* ScreenShoter() const { return screenShot.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateAdIdFromSetting();

    void ShareFbScreenShot(const std::string& base64Image);
    void ShareFbPlayLink(std::function<void(bool)> callback);
    void InviteFb(std::function<void()> callback);
    void FollowFbPage(std::function<void()> callback);
    bool IsLoadedFbSDK();
    void ShowFbInterstitalAds(const std::string& placement, std::function<void()> callback, bool require);
    void ShowFbRewardInterstitalAds(const std::string& placement, std::function<void(bool)> completed,
                                    std::function<void()> callback);
    void ShowFbRewardVideoAds(const std::string& placement, std::function<void(bool)> completed,
                              std::function<void()> callback, bool require);
    void ShowFbBanner();
    void HideFbBanner();
    std::string GetFbPlatform();
    bool IsPlatformIOS();
    void SaveFbData(const std::string& key, const std::string& data);
    void SaveFbDataAndFlush(const std::string& key, const std::string& data);
    std::string LoadFbData(const std::string& key);
    void CreateFbTournament(const std::string& title, int initialScore, const std::string& data,
                            std::function<void()> callback);
    void ShareFbTournament(int score, const std::string& data, std::function<void()> callback);
    void PostFbSessionScore(int score);
    void CreateFbShortCut(std::function<void()> callback);
    void LoadPlayerData() {}
    void ShowDebugInGame(const std::string& message);

    // What the web page calls back.
    void OnShowInterstitialAds(int accept);
    void OnShowRewardVideoAds(int accept);
    void OnShowRewardInterstitialAds(int accept);
    void OnGetPlayerName(const std::string& name);
    void OnShareCallback(int success);
    void OnPauseGame();
    void OnLoadDataCompletely(const std::string& text);
    void OnCreateTournamentCompletely();
    void OnShareTournamentCompletely();
    void OnInviteCompletely();
    void OnFollowCompletely();
    void OnCreateShotcut();
    void OnPostSessionScoreCompletely();
    void OnJoinTournament();

private:
    // What both reward answers do after their line: the completion and callback, or the notice.
    void AnswerReward(int accept);
    void RaiseGameResume();
    void RaiseGamePause();
};
