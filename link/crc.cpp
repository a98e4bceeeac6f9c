/*
 * Computes the CRC-16 used in request and answer frames, bit by bit over each byte, and applies it
 * to the shared working variables.
 */
#include "link/crc.h"

#include <algorithm>

namespace tolmar {

uint16_t crc16(QByteArrayView bytes)
{
    uint16_t crc = 0xFFFF;
    for (char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001u) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

void CrcWork::CRC_16()
{
    // Example: Len_CRC 10 over 6 bytes covers all 6; a Len_CRC of -1 covers none, so the result is
    // the initial FFFF.
    const qsizetype len = std::clamp<qsizetype>(Len_CRC, 0, Instring_CRC.size());
    CRC_Value = crc16(QByteArrayView(Instring_CRC).first(len));
}

} // namespace tolmar
