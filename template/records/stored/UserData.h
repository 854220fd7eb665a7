#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "template/records/stored/JsonRecord.h"
#include "template/records/stored/LoginType.h"

// The template's record of the player, stored under "USER_DATA".
struct UserData {
    std::optional<std::string> UserID;
    std::string UserName;
    int Gold = 0;
    int Level = 0;
    int Ticket = 0;
    int DataVersion = 0;
    int HighScore = 0;
    bool IsCreateShortcut = false;
    bool IsUpdatePlayerName = false;
    LoginType CurLoginType = LoginType::Anonymous;
    bool IsReivewComplete = false;
    // Local date and time in 100 ns ticks since 0001-01-01.
    std::int64_t CreatedDate = 0;
    std::string Country;
    bool IsUpdateCountry = false;

    // Created now, in the default country, with no gold: what a stored record lacking those keys
    // reads as.
    UserData();
    // A new player: the plain record with 100 gold.
    static UserData CreateUserData();

    static constexpr auto Fields() {
        using JsonRecord::Field;
        return std::tuple{Field("UserID", &UserData::UserID),
                          Field("UserName", &UserData::UserName),
                          Field("Gold", &UserData::Gold),
                          Field("Level", &UserData::Level),
                          Field("Ticket", &UserData::Ticket),
                          Field("DataVersion", &UserData::DataVersion),
                          Field("HighScore", &UserData::HighScore),
                          Field("IsCreateShortcut", &UserData::IsCreateShortcut),
                          Field("IsUpdatePlayerName", &UserData::IsUpdatePlayerName),
                          Field("CurLoginType", &UserData::CurLoginType),
                          Field("IsReivewComplete", &UserData::IsReivewComplete),
                          Field("CreatedDate", &UserData::CreatedDate),
                          Field("Country", &UserData::Country),
                          Field("IsUpdateCountry", &UserData::IsUpdateCountry)};
    }
};
