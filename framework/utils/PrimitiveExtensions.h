#pragma once

class PrimitiveExtensions {
public:
    // The value cut toward zero to a multiple of 10^digit: FloorTo(1234, 2) is 1200; a negative
    // digit gives 0.
    static int FloorTo(int value, int digit);
};
