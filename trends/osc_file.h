#pragma once
#include "model/io_graf.h"
#include "platform/file_outcome.h"
#include "platform/text_file.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tolmar {

// The oscilloscope file ("*.grf"): state and port bytes, background, four lines per
// channel block, then every sample channel by channel.
constexpr int kOscFileHeaderLines = 3 + kIoChannels * 4;
constexpr int kOscFileLines = kOscFileHeaderLines + kIoChannels * (kIoLastSample + 1);

inline const QString kOscFileFilter = QStringLiteral("Grafik file|*.grf");
inline const QString kOscWriteError = QStringLiteral("Помилка запису файла!!!");
inline const QString kOscPathQuestion = QStringLiteral("Ім'я проекта не співпадає! Зберегти проект?");

// The lines of the file, in order.
void writeOscFile(const IoGrafTables& g, const IoRecord& record, std::uint32_t background, TextFileWriter& out);
// The same lines as the file's bytes (Windows-1251, CR LF after every line) appended to
// `out`; false, with `out` as it was, when a name has a character without a Windows-1251 code.
bool appendOscFileBytes(const IoGrafTables& g, const IoRecord& record, std::uint32_t background, QByteArray& out);
// Writes through a save file, so a failure leaves an existing file as it was.
FileOutcome saveOscFile(const QString& path, const IoGrafTables& g, const IoRecord& record,
                          std::uint32_t background);

// Reads a whole file into a staging copy; only a complete, good file replaces the
// channel settings, samples, file bytes and `background`. Otherwise nothing changes and
// the result names the first failing line.
FileOutcome readOscFile(TextLineReader& in, IoGrafTables& g, IoRecord& record, std::uint32_t& background);
FileOutcome loadOscFile(const QString& path, IoGrafTables& g, IoRecord& record, std::uint32_t& background);

} // namespace tolmar
