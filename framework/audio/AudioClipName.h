#pragma once

// The template's named sounds. Win, LevelUp, LoseGame, Slide and GameOver have no clip.
enum class AudioClipName {
    ClickButton = 0,
    OpenPopup = 1,
    Confirm = 2,
    Win = 3,
    LevelUp = 4,
    LoseGame = 5,
    ClosePopup = 6,
    Slide = 7,
    GameOver = 8,
    CoinSound = 9,
    CollectItem = 10,
    SpinTick = 11,
    ClaimBonus = 12,
    CharacterFlying = 13,
    CharacterLanding = 14,
    LobbyBgMusic01 = 15,
    GameplayBgMusic = 16,
};
