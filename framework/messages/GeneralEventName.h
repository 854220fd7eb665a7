#pragma once

#include <string_view>

// The names of the event bus's typed channel (events of one, two or three values).
enum class GeneralEventName {
    BuyAnItem = 0,
    CallSkill = 1,
    ConstructLevel = 2,
    PlayGame = 3,
    EndGame = 4,
    AddTime = 5,
    Down = 6,
    Drag = 7,
    Up = 8,
    ChangeUIState = 9,
    LockInput = 10,
    ClaimFenno = 11,
    NewHighScore = 12,
    FinishFenno = 13,
    CallReloadResourceUI = 14,
    UseTicket = 15,
    DoQuest = 16,
    CallItemFly = 17,
    Retry = 18,
};
inline constexpr int GeneralEventNameCount = 19;

std::string_view ToString(GeneralEventName name);
