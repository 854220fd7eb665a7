/*
 * Carries a reminder's two texts together from the list that holds them to the call that sends
 * them.
 */
#pragma once

#include <string>

// One re-engagement notification's title and text.
class NotificationInfor {
public:
    std::string Title;
    std::string Description;

    NotificationInfor() = default;
    NotificationInfor(std::string title, std::string description)
        : Title(std::move(title)), Description(std::move(description)) {}
};
