#pragma once

// The time layouts of StringUtility::ConvertIntToTimeStr.
enum class ConvertTimeType { ddHH = 0, HHmmss = 1, HHmm = 2, mmss = 3, ms = 4, Hms = 5 };
