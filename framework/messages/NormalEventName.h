/*
 * Values run from 0 without gaps because ToString uses them as table indexes.
 */
#pragma once

#include <string_view>

// The names of the event bus's parameterless channel.
enum class NormalEventName {
    GetPlayerName = 0,
    GamePause = 1,
    GameResume = 2,
    BuyAItem = 3,
    GetRemoteConfig = 4,
    ChangeAvatar = 5,
    UnlockHole = 6,
    MoveDone = 7,
    StartGame = 8,
    FinishLevel = 9,
    GoldChange = 10,
    TicketChange = 11,
};
// One more than the highest value; it sizes the name table, so it must grow with the enum.
inline constexpr int NormalEventNameCount = 12;

std::string_view ToString(NormalEventName name);
