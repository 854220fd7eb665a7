#pragma once

// The kinds the template's configuration tables name, stored as their numbers.
enum class ShopItemType { GOLD = 0, TICKET = 1 };
enum class ShopCurrency { GOLD = 1 };
enum class LSGiftType { GOLD = 0, SKILL = 1, BOOTSTER = 2, JACKPOT = 3 };
enum class TaskType {
    PLAY_GAME = 0,
    WIN_LEVEL = 1,
    RECEIVE_GOLD = 2,
    SET_POINT = 3,
    BUY_ITEM = 4,
    FINISH_TASK = 5
};
enum class TaskDifficult { Easy = 0, Medium = 1, Hard = 2, VeryHard = 3 };
