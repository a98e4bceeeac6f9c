/*
 * Builds request frames and checks answers, both through the shared CrcWork, so the CRC inputs and
 * result stay there for the caller.
 */
#include "link/frame.h"

#include <limits>

namespace tolmar {

std::optional<QByteArray> buildZAPYT(CrcWork& crc, int numNet, uint8_t functionCode,
                                     QByteArrayView payload)
{
    if (numNet < 0 || numNet > 255)
        return std::nullopt;
    // The payload plus the address and function bytes must fit in the int16 Len_CRC.
    if (payload.size() > std::numeric_limits<int16_t>::max() - 2)
        return std::nullopt;

    crc.Instring_CRC.clear();
    crc.Instring_CRC.reserve(payload.size() + 4);
    crc.Instring_CRC.append(static_cast<char>(numNet));
    crc.Instring_CRC.append(static_cast<char>(functionCode));
    crc.Instring_CRC.append(payload);
    crc.Len_CRC = static_cast<int16_t>(crc.Instring_CRC.size());
    crc.CRC_16();

    QByteArray frame = crc.Instring_CRC;
    // The CRC is written high byte first: a CRC_Value of 0x1234 appends 0x12 and then 0x34.
    frame.append(static_cast<char>(crc.CRC_Value / 256));
    frame.append(static_cast<char>(crc.CRC_Value % 256));
    return frame;
}

AnswerCheck checkVIDPOVID(CrcWork& crc, const QByteArray& answer, const AnswerLayout& layout)
{
    if (answer.size() != layout.L)
        return AnswerCheck::WrongLength;
    // Positions count from 1, as in AnswerLayout.
    const auto inside = [&](int pos) { return pos >= 1 && pos <= answer.size(); };
    if (!inside(layout.pHi) || !inside(layout.pLo) || layout.N < 0
        || layout.N > std::numeric_limits<int16_t>::max())
        return AnswerCheck::BadCrc;

    const auto byteAt = [&](int pos) { return static_cast<uint8_t>(answer[pos - 1]); };
    // The answer's own CRC is read high byte first, matching how buildZAPYT writes it.
    crc.CRC_VIDPOVID = byteAt(layout.pHi) * 256 + byteAt(layout.pLo);
    crc.Instring_CRC = answer;
    // N is not checked against the answer length; CRC_16 clamps it to the bytes present.
    crc.Len_CRC = static_cast<int16_t>(layout.N);
    crc.CRC_16();
    return crc.CRC_VIDPOVID == crc.CRC_Value ? AnswerCheck::Good : AnswerCheck::BadCrc;
}

} // namespace tolmar
