/*
 * Gathers the template's fixed strings and numbers in one place, so that code names a constant
 * instead of repeating a literal. The configuration paths go to the table loader and the popup
 * paths to UIManager, and the two functions are the only behaviour: one lists the popups in order,
 * the other registers the message popup. Nothing here changes at run time.
 */
#pragma once

#include <array>
#include <string>

#include "template/records/config/GameBuild.h"

// The names the studio template gives its popups, scenes, configuration tables and stored records.
class GameConst {
public:
    // Preference keys of the template's JSON records; each value is its own name.
    static constexpr const char* USER_DATA = "USER_DATA";
    // A changed value here makes the code look under a new key, and a record already saved under
    // the old one is no longer found. The daily challenge, daily reward and setting managers hold
    // their keys in their own PrefKey fields, so this list is not every key in use.
    static constexpr const char* INVENTORY_DATA = "INVENTORY_DATA";
    static constexpr const char* SHOP_DATA = "SHOP_DATA";
    static constexpr const char* LEADERBOARD_DATA = "LEADERBOARD_DATA";
    static constexpr const char* PROFILE_DATA = "PROFILE_DATA";
    static constexpr const char* LUCKY_SPIN_DATA = "LUCKY_SPIN_DATA";
    static constexpr const char* CURRENT_DATA = "CURRENT_DATA";
    static constexpr const char* LEVEL_DATA = "LEVEL_DATA";
    static constexpr const char* LEVEL_INFO_DATA = "LEVEL_INFO_DATA";

    // CALLBACK is also the beginning of CALLBACK_CLOSE, so these have to be matched as whole
    // strings, not by prefix.
    static constexpr const char* POPUP_INFO = "POPUP_INFO";
    static constexpr const char* CALLBACK = "CALLBACK";
    static constexpr const char* CALLBACK_CLOSE = "CALLBACK_CLOSE";

    // The number that ends each item name is its value, so renumbering an item means renaming it
    // too. An ItemData entry stored without an "Id" reads as 1, the same value as ITEM_GOLD_1.
    static constexpr int ITEM_GOLD_1 = 1;
    static constexpr int ITEM_HAMMER_4 = 4;
    static constexpr int ITEM_MAGNET_7 = 7;
    // This cannot serve as the upper bound of item ids: ITEM_MAGNET_7 is already above it.
    static constexpr int NUM_ITEM = 5;
    static constexpr int MAX_LEVEL = 50;
    static constexpr const char* DEFAULT_COUNTRY = "us";
    // 24 * 60 * 60. As an int, a product with a day count overflows from 24856 days on, so longer
    // spans need a 64-bit type. A local calendar day can be an hour shorter or longer when clocks
    // change.
    static constexpr int SECOND_PER_DAY = 86400;
    static constexpr int ANDROID_LOW_QUALITY_VERSION = 28;
    // Fixed at compile time, so switching the build kind means recompiling the code that uses it.
    static constexpr GameBuild buildType = GameBuild::LOCAL;

    struct Scene {
        static inline const std::string LOBBY = "LobbyScene";
        static inline const std::string GAMEPLAY = "GameScene";
        static inline const std::string SHOP = "ShopScene";
        static inline const std::string MAP_EDITOR = "MapEditor";
    };

    // These ids do not map one to one onto the names in Scene: IDLE, LOADING, TUTORIAL and
    // CHALLENGE have no name there, and SHOP and MAP_EDITOR have no id here.
    enum class SceneID { IDLE = 0, LOADING = 1, TUTORIAL = 2, GAMEPLAY = 3, LOBBY = 4, CHALLENGE = 5 };

    // Paths relative to the data folder. ReadConfigTable adds "data/" itself, so TASK_CHALLENGE
    // must not start with it, unlike AvatarImageSO::PATH, which goes straight to the resource
    // loader.
    struct GameConfig {
        static constexpr const char* SHOP = "Configs/ShopConfig";
        static constexpr const char* TASK_CHALLENGE = "Configs/TaskChallenge";
        static constexpr const char* LUCKY_WHEEL = "Configs/LuckyWheel";
        static constexpr const char* LUCKY_SPIN = "Configs/LuckySpinConfig";
    };

    // The popup templates' resource paths, the names handed to UIManager::ShowPopup.
    struct Popup {
        // UIManager learns this path through InstallPopupNames.
        static inline const std::string MESSAGE = "Prefabs/Lobby/MessagePopup";
        // The three leaderboard popups lie under "Leaderboards/Prefabs", while the rest start with
        // "Prefabs/", so no common prefix can be assumed.
        static inline const std::string LEADERBOARDS_UI = "Leaderboards/Prefabs/LeaderboardsUI";
        static inline const std::string LEADERBOARDS_LOGIN = "Leaderboards/Prefabs/EnterPlayerNamePopup";
        static inline const std::string LEADERBOARDS_REWARD = "Leaderboards/Prefabs/LeaderboardRewardPopup";
        static inline const std::string CHEAT = "Prefabs/Lobby/CheatPopup";
        static inline const std::string WAIT_FOR_GIFT = "Prefabs/Lobby/WaitingForGiftPopup";
        static inline const std::string POPUP_SHOP_OFFER = "Prefabs/Shop/ShopOfferPopup";
        static inline const std::string POPUP_DAILY_CHALLENGE =
            "Prefabs/PopupDailyChallenge/PopupDailyChallenge";
        static inline const std::string POPUP_DAILY_REWARD = "Prefabs/PopupDailyReward/PopupDailyReward";
        static inline const std::string POPUP_LEVEL_INFO = "Prefabs/Level/LevelInfoPopup";
        static inline const std::string POPUP_WIN = "Prefabs/GamePlay/WinPopup";
        static inline const std::string POPUP_NOTIFICATION_TEXT = "Prefabs/Lobby/PopupNotificationText";
        static inline const std::string POPUP_LOSE = "Prefabs/GamePlay/LosePopup";
        static inline const std::string POPUP_PAUSE = "Prefabs/GamePlay/PausePopup";
        static inline const std::string POPUP_SETTING = "Prefabs/PopupSetting/PopupSetting";
        static inline const std::string POPUP_RATE = "Prefabs/Rate/RatePopup";
        static inline const std::string POPUP_INVENTORY = "Prefabs/Inventory/InventoryPopup";
        static inline const std::string PROFILE = "Prefabs/Profile/ProfilePopup";
        static inline const std::string LUCKY_SPIN = "Prefabs/LuckySpin/LuckySpinPopup";
        // The folder does not follow from the constant's name: this popup is under Inventory and
        // POPUP_MILESTONE under Character.
        static inline const std::string REWARD = "Prefabs/Inventory/RewardPopup";
        static inline const std::string POPUP_MILESTONE = "Prefabs/Character/MilestonePopup";
        static inline const std::string POPUP_CHARACTER = "Prefabs/Character/CharacterPopup";
        static inline const std::string POPUP_AVATAR = "Prefabs/Profile/AvatarPopup";
        static inline const std::string POPUP_FRAME = "Prefabs/Profile/FramePopup";
        static inline const std::string POPUP_FREE_BOX = "Prefabs/Shop/FreeBoxPopup";
        static inline const std::string POPUP_BUY_GOLD = "Prefabs/Shop/BuyGoldPopup";
        static inline const std::string POPUP_BUY_TICKET = "Prefabs/Shop/BuyTicketPopup";
        static inline const std::string POPUP_NO_TICKET = "Prefabs/Shop/NoTicketPopup";
        static inline const std::string POPUP_EVENT = "Prefabs/Event/EventPopup";
        static inline const std::string POPUP_EVENT_REWARD = "Prefabs/Event/EventRewardPopup";
        static inline const std::string POPUP_TUTORIAL = "Prefabs/Tutorial/TutorialPopup";
        static inline const std::string POPUP_NEWS = "Prefabs/Lobby/NewsPopup";
        static inline const std::string POPUP_MAIL = "Prefabs/Lobby/MailPopup";
        static inline const std::string POPUP_FRIENDS = "Prefabs/Lobby/FriendsPopup";
        static inline const std::string POPUP_LANGUAGE = "Prefabs/PopupSetting/LanguagePopup";
        static inline const std::string POPUP_CONFIRM = "Prefabs/Lobby/ConfirmPopup";
        static inline const std::string CHEAT_LEVEL = "Prefabs/Cheat/CheatLevelPopup";
        static inline const std::string CHEAT_EVENT = "Prefabs/Cheat/CheatEventPopup";
        static inline const std::string CHEAT_ITEM = "Prefabs/Cheat/CheatItemPopup";
        // A popup added to this list also needs a place in Entries(), with the array size raised
        // in both the declaration and the definition.
        static inline const std::string POPUP_QUIT = "Prefabs/Lobby/QuitPopup";

        // All of them in their fixed order.
        static const std::array<std::string, 40>& Entries();
    };

    // Hands the stack below this layer the names it needs of the template (the message popup).
    static void InstallPopupNames();
};
