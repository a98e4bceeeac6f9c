#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace tolmar {

// CRC-16: initial FFFF, reflected polynomial A001, no final XOR.
uint16_t crc16(QByteArrayView bytes);

// Working variables shared by all exchanges; each exchange sets the inputs,
// calls CRC_16 and reads the result inside one timer handler.
struct CrcWork {
    QByteArray Instring_CRC;   // the bytes under the CRC
    int16_t Len_CRC = 0;       // how many leading bytes the CRC covers
    int32_t CRC_Value = 0;     // result, 0..65535
    int32_t CRC_VIDPOVID = 0;  // CRC carried by the answer under test

    // CRC of the first Len_CRC bytes of Instring_CRC into CRC_Value. A length
    // beyond the bytes present covers what is present; below 0 covers nothing.
    void CRC_16();
};

} // namespace tolmar
