#pragma once

// The end-of-game record carried by the event bus's end-game list.
struct EndGameData {
    int mode = 0;
    bool isWin = false;
    int level = 0;
    int goldReceive = 0;
    int point = 0;
    bool isFirstTry = false;
    int fennosRemove = 0;
};
