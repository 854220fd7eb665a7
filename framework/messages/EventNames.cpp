/*
 * Turns the event names of the three channels into text for messages, such as the label of a typed
 * broadcast's log line. Each ToString uses the enumerator's number as an index into its own
 * constant table, through one shared bounds check, so the order of a table must follow the values
 * of its enum.
 */
#include <array>

#include "framework/messages/GeneralEventName.h"
#include "framework/messages/NormalEventName.h"
#include "framework/messages/StringEventName.h"

namespace {
template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
    // With N = 12, value 11 is the last entry, while 12 or -1 gives "Unknown" instead of reading
    // outside the table.
    return value >= 0 && value < static_cast<int>(N) ? names[value] : std::string_view("Unknown");
}
}  // namespace

std::string_view ToString(NormalEventName name) {
    static constexpr std::array<std::string_view, NormalEventNameCount> names{
        "GetPlayerName", "GamePause", "GameResume", "BuyAItem",    "GetRemoteConfig", "ChangeAvatar",
        "UnlockHole",    "MoveDone",  "StartGame",  "FinishLevel", "GoldChange",      "TicketChange"};
    return NameAt(names, static_cast<int>(name));
}

std::string_view ToString(StringEventName name) {
    static constexpr std::array<std::string_view, StringEventNameCount> names{
        "GetPlayerName", "ChangePlayerName", "UseAnItem"};
    return NameAt(names, static_cast<int>(name));
}

std::string_view ToString(GeneralEventName name) {
    static constexpr std::array<std::string_view, GeneralEventNameCount> names{
        "BuyAnItem", "CallSkill",  "ConstructLevel", "PlayGame",    "EndGame",
        "AddTime",   "Down",       "Drag",           "Up",          "ChangeUIState",
        "LockInput", "ClaimFenno", "NewHighScore",   "FinishFenno", "CallReloadResourceUI",
        "UseTicket", "DoQuest",    "CallItemFly",    "Retry"};
    return NameAt(names, static_cast<int>(name));
}
