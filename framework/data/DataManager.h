/*
 * Puts the sound settings and four currency balances behind static functions, so callers need no
 * instance and the class declares no variable state of its own. The sound getters take a fallback
 * value from the caller, while the balance getters take none. Each currency offers the same five
 * operations: read, overwrite, add, test and spend. The test returns a bool and the spend returns
 * nothing, so a caller that must know whether a payment is covered asks before it spends.
 */
#pragma once

namespace Vantix {

// The framework's stored sound settings and currencies. Sums saturate at the limits of a 32-bit
// int instead of wrapping.
class DataManager {
public:
    // The text of each constant matches its identifier, so a rename has to touch both sides to
    // keep them equal.
    static constexpr const char* SOUND_MUSIC_ON = "SOUND_MUSIC_ON";
    static constexpr const char* SOUND_MUSIC_VOLUME = "SOUND_MUSIC_VOLUME";
    static constexpr const char* SOUND_SFX_ON = "SOUND_SFX_ON";
    static constexpr const char* SOUND_SFX_VOLUME = "SOUND_SFX_VOLUME";
    static constexpr const char* SOUND_MASTER_VOLUME = "SOUND_MASTER_VOLUME";
    static constexpr const char* SOUND_VIBRATE_ON = "SOUND_VIBRATE_ON";
    static constexpr const char* RESOURCE_MONEY = "RESOURCE_MONEY";
    static constexpr const char* RESOURCE_TICKET = "RESOURCE_TICKET";
    static constexpr const char* RESOURCE_KEY = "RESOURCE_KEY";
    static constexpr const char* RESOURCE_GEM = "RESOURCE_GEM";

    static bool Get_MusicOn(bool defaultValue);
    static void Set_MusicOn(bool isTrue);
    static bool Get_SFXOn(bool defaultValue);
    static void Set_SFXOn(bool isTrue);
    static bool Get_VibrateOn(bool defaultValue);
    static void Set_VibrateOn(bool isTrue);

    static float Get_MusicVolume(float defaultValue);
    static void Set_MusicVolume(float value);
    static float Get_SFXVolume(float defaultValue);
    static void Set_SFXVolume(float value);
    static float Get_MasterVolume(float defaultValue);
    static void Set_MasterVolume(float value);

    static int Get_Money();
    static void Set_Money(int value);
    static void Earn_Money(int value);
    static bool Enough_Money(int value);
    // Changes nothing when the balance is short; callers test Enough_Money first.
    static void Spend_Money(int value);

    static int Get_Ticket();
    static void Set_Ticket(int value);
    static void Earn_Ticket(int value);
    static bool Enough_Ticket(int value);
    // Returns nothing, so the caller learns the outcome only from Enough_Ticket beforehand or
    // Get_Ticket afterwards.
    static void Spend_Ticket(int value);

    static int Get_Key();
    static void Set_Key(int value);
    static void Earn_Key(int value);
    static bool Enough_Key(int value);
    static void Spend_Key(int value);

    static int Get_Gem();
    static void Set_Gem(int value);
    static void Earn_Gem(int value);
    static bool Enough_Gem(int value);
    static void Spend_Gem(int value);
};

}  // namespace Vantix
