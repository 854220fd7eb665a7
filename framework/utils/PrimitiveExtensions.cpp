#include "framework/utils/PrimitiveExtensions.h"

int PrimitiveExtensions::FloorTo(int value, int digit) {
    if (digit < 0) return 0;
    // No int reaches 10^10, so such a floor is always 0 (and 10^10 does not fit an int).
    if (digit >= 10) return 0;
    int f = 1;
    for (int i = 0; i < digit; ++i) f *= 10;
    return value / f * f;
}
