#pragma once

// How the player signed in to the online services; the player record stores the number.
enum class LoginType { Anonymous = 0, GOOLGE = 1, APPLE = 2, FACEBOOK = 3 };
