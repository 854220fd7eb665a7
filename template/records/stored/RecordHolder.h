#pragma once

#include <optional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "template/records/stored/JsonRecord.h"

// What the template's record managers share: the held record is replaced in place, so references
// handed out stay valid, and unreadable stored text gives the manager's new record.
namespace RecordHolder {

template <typename T>
void Hold(std::optional<T>& held, T next) {
    if (held)
        *held = std::move(next);
    else
        held = std::move(next);
}

template <typename T>
T ReadOrNew(const std::string& key, const std::string& text, T (*create)()) {
    std::optional<T> read = JsonRecord::Parse<T>(key, text);
    return read ? std::move(*read) : create();
}

// The record stored under the key; the new record when nothing, or nothing readable, is there.
template <typename T>
T LoadOrNew(const std::string& key, T (*create)()) {
    if (!Engine::PlayerPrefs::HasKey(key)) return create();
    return ReadOrNew(key, Engine::PlayerPrefs::GetString(key), create);
}

}  // namespace RecordHolder
