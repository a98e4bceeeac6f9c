#pragma once
#include "link/crc.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>

namespace tolmar {

// Request ZAPYT: [numNet][functionCode][payload][CRC high][CRC low], the CRC over
// every byte before it. Leaves the request in Instring_CRC, its length in
// Len_CRC and its CRC in CRC_Value. No frame when numNet does not fit in a byte
// (it would address another controller) or the frame is too long for Len_CRC.
std::optional<QByteArray> buildZAPYT(CrcWork& crc, int numNet, uint8_t functionCode,
                                     QByteArrayView payload);

// Shape of an exchange's answer VIDPOVID: total length L, CRC over the first N
// bytes, CRC bytes at positions pHi and pLo (counted from 1).
struct AnswerLayout {
    int L = 0;
    int N = 0;
    int pHi = 0;
    int pLo = 0;
};

enum class AnswerCheck { WrongLength, BadCrc, Good };

// Length first (a wrong length never reaches the CRC), then CRC_VIDPOVID from
// the answer and CRC_Value over its first N bytes. CRC positions outside the
// answer never give a good answer.
AnswerCheck checkVIDPOVID(CrcWork& crc, const QByteArray& answer, const AnswerLayout& layout);

} // namespace tolmar
