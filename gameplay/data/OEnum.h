#pragma once

namespace Ostrel::OEnum {

// Stored as ints in the preference store and in the catalogue's JSON.
enum class ItemShopState { Choosed = 0, Owned = 1, UnOwned = 2 };

enum class ItemShopTypePurchase { UseCoin = 0, WatchAds = 1, UnlockByLevel = 2 };

// The kind of a background's effect.
enum class BGType { Nothing = 0, Cosmos = 1, CosmosTwo = 2, CosmosThree = 3, Paper = 4, PaperTwo = 5 };

enum class GameMode { Basic = 0, Challenge = 1 };

// The phase of a level, held by the play controllers and read by the drawing domains.
enum class GamePhase { Prepare = 0, Playing = 1, Endgame = 2, Waiting = 3, Home = 4, Delay = 5, Skip = 6 };

enum class GameResult { Unknown = 0, Win = 1, Lose = 2 };

}  // namespace Ostrel::OEnum
