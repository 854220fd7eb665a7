/*
 * Holds the ordered popup list and passes the message popup's path to UIManager. InstallPopupNames
 * has to run before UIManager needs that path.
 */
#include "template/records/config/GameConst.h"

#include "framework/popups/UIManager.h"

// The array is built on the first call and shared by later ones, so the reference stays valid. Its
// size is fixed: a 41st name would not compile, while removing one without lowering the size would
// leave an empty string at the end.
const std::array<std::string, 40>& GameConst::Popup::Entries() {
    static const std::array<std::string, 40> entries = {
        MESSAGE,
        LEADERBOARDS_UI,
        LEADERBOARDS_LOGIN,
        LEADERBOARDS_REWARD,
        CHEAT,
        WAIT_FOR_GIFT,
        POPUP_SHOP_OFFER,
        POPUP_DAILY_CHALLENGE,
        POPUP_DAILY_REWARD,
        POPUP_LEVEL_INFO,
        POPUP_WIN,
        POPUP_NOTIFICATION_TEXT,
        POPUP_LOSE,
        POPUP_PAUSE,
        POPUP_SETTING,
        POPUP_RATE,
        POPUP_INVENTORY,
        PROFILE,
        LUCKY_SPIN,
        REWARD,
        POPUP_MILESTONE,
        POPUP_CHARACTER,
        POPUP_AVATAR,
        POPUP_FRAME,
        POPUP_FREE_BOX,
        POPUP_BUY_GOLD,
        POPUP_BUY_TICKET,
        POPUP_NO_TICKET,
        POPUP_EVENT,
        POPUP_EVENT_REWARD,
        POPUP_TUTORIAL,
        POPUP_NEWS,
        POPUP_MAIL,
        POPUP_FRIENDS,
        POPUP_LANGUAGE,
        POPUP_CONFIRM,
        CHEAT_LEVEL,
        CHEAT_EVENT,
        CHEAT_ITEM,
        POPUP_QUIT,
    };
    return entries;
}

void GameConst::InstallPopupNames() {
    UIManager::SetMessagePopupPath(Popup::MESSAGE);
}
