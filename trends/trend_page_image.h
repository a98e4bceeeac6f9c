#pragma once
#include "model/trend_tables.h"
#include "platform/paint_target.h"

#include <QByteArray>

namespace tolmar {

// The page image a controller serves: its number and the function code in bytes 1 and 2,
// then the 32 packets' payloads, 7874 bytes in all (counted from 1).
constexpr int kTrendImageSize = 7874;

// One sample b0..b3 as a value: with Screens_Max 8 an IEEE single with the sign in bit 7
// of b3, otherwise tenths in 15 bits with the sign in bit 7 of b1. Magnitudes below
// 0.0001 give 0.
float decodeTrendSample(int screensMax, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);

// Takes a downloaded page image into the trend tables and writes the time labels of the
// stamped points on `labels`. Bytes past the end of a short image read as 0. The page
// found by a date search (GRAFIK_Find_State(0) > 0) is taken from the image once.
void decodeTrendPageImage(TrendTables& trends, const QByteArray& image, int screensMax, PaintTarget& labels);

} // namespace tolmar
