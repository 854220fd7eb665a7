/*
 * Reads and writes the saved sound settings and four balances (money, tickets, keys, gems) through
 * PrefsStore. Nothing is cached here, so each call goes to the store. The balances share the
 * helpers below, which read the stored amount, work in 64 bits and write back a result that fits
 * an int.
 */
#include "framework/data/DataManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/data/PrefsStore.h"

namespace Vantix {
namespace {

// Clamps instead of wrapping: 2,147,483,647 plus 5 stays 2,147,483,647.
int Saturate(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
int Get(const char* key) {
    return PrefsStore::GetInt(key, 0);
}
// The sum is widened first, because an int sum could overflow before Saturate saw it.
void Earn(const char* key, int value) {
    PrefsStore::SetInt(key, Saturate(std::int64_t{Get(key)} + value));
}
bool Enough(const char* key, int value) {
    return Get(key) >= value;
}
// All or nothing: with 30 stored, spending 50 writes nothing, while spending 30 leaves 0.
void Spend(const char* key, int value) {
    if (Enough(key, value)) PrefsStore::SetInt(key, Saturate(std::int64_t{Get(key)} - value));
}

}  // namespace

// The caller supplies the fallback for a setting, unlike the balances, whose fallback is fixed at
// 0.
bool DataManager::Get_MusicOn(bool d) {
    return PrefsStore::GetBool(SOUND_MUSIC_ON, d);
}
void DataManager::Set_MusicOn(bool v) {
    PrefsStore::SetBool(SOUND_MUSIC_ON, v);
}
bool DataManager::Get_SFXOn(bool d) {
    return PrefsStore::GetBool(SOUND_SFX_ON, d);
}
void DataManager::Set_SFXOn(bool v) {
    PrefsStore::SetBool(SOUND_SFX_ON, v);
}
bool DataManager::Get_VibrateOn(bool d) {
    return PrefsStore::GetBool(SOUND_VIBRATE_ON, d);
}
void DataManager::Set_VibrateOn(bool v) {
    PrefsStore::SetBool(SOUND_VIBRATE_ON, v);
}

float DataManager::Get_MusicVolume(float d) {
    return PrefsStore::GetFloat(SOUND_MUSIC_VOLUME, d);
}
// Stored as given; no clamping to a volume range happens here.
void DataManager::Set_MusicVolume(float v) {
    PrefsStore::SetFloat(SOUND_MUSIC_VOLUME, v);
}
float DataManager::Get_SFXVolume(float d) {
    return PrefsStore::GetFloat(SOUND_SFX_VOLUME, d);
}
void DataManager::Set_SFXVolume(float v) {
    PrefsStore::SetFloat(SOUND_SFX_VOLUME, v);
}
float DataManager::Get_MasterVolume(float d) {
    return PrefsStore::GetFloat(SOUND_MASTER_VOLUME, d);
}
void DataManager::Set_MasterVolume(float v) {
    PrefsStore::SetFloat(SOUND_MASTER_VOLUME, v);
}

int DataManager::Get_Money() {
    return Get(RESOURCE_MONEY);
}
// Replaces the balance outright, whatever it was; Earn_Money and Spend_Money work from the stored
// amount.
void DataManager::Set_Money(int v) {
    PrefsStore::SetInt(RESOURCE_MONEY, v);
}
void DataManager::Earn_Money(int v) {
    Earn(RESOURCE_MONEY, v);
}
bool DataManager::Enough_Money(int v) {
    return Enough(RESOURCE_MONEY, v);
}
// Returns nothing, so a refusal is silent; ask Enough_Money first when something is handed out in
// exchange.
void DataManager::Spend_Money(int v) {
    Spend(RESOURCE_MONEY, v);
}

int DataManager::Get_Ticket() {
    return Get(RESOURCE_TICKET);
}
void DataManager::Set_Ticket(int v) {
    PrefsStore::SetInt(RESOURCE_TICKET, v);
}
void DataManager::Earn_Ticket(int v) {
    Earn(RESOURCE_TICKET, v);
}
bool DataManager::Enough_Ticket(int v) {
    return Enough(RESOURCE_TICKET, v);
}
// With 2 tickets stored and 3 asked, the 2 remain.
void DataManager::Spend_Ticket(int v) {
    Spend(RESOURCE_TICKET, v);
}

int DataManager::Get_Key() {
    return Get(RESOURCE_KEY);
}
void DataManager::Set_Key(int v) {
    PrefsStore::SetInt(RESOURCE_KEY, v);
}
void DataManager::Earn_Key(int v) {
    Earn(RESOURCE_KEY, v);
}
// An exact match is enough: 1 key covers a price of 1.
bool DataManager::Enough_Key(int v) {
    return Enough(RESOURCE_KEY, v);
}
void DataManager::Spend_Key(int v) {
    Spend(RESOURCE_KEY, v);
}

int DataManager::Get_Gem() {
    return Get(RESOURCE_GEM);
}
void DataManager::Set_Gem(int v) {
    PrefsStore::SetInt(RESOURCE_GEM, v);
}
// At the top of the int range the gem balance stops rising rather than turning negative.
void DataManager::Earn_Gem(int v) {
    Earn(RESOURCE_GEM, v);
}
bool DataManager::Enough_Gem(int v) {
    return Enough(RESOURCE_GEM, v);
}
void DataManager::Spend_Gem(int v) {
    Spend(RESOURCE_GEM, v);
}

}  // namespace Vantix
