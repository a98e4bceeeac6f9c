#pragma once
#include "model/number_text.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace tolmar {

// Whole-number fields of the project file.
enum class FieldType { Byte, Integer, Long };

// Rounds halves to even and checks the range of the field; nullopt outside it.
std::optional<int32_t> fitField(double value, FieldType type);

// A project file that cannot be read on: the line (1-based) and why.
class PrtReadError : public std::runtime_error {
public:
    PrtReadError(const QString& file, int line, const QString& reason);

    const QString& file() const { return file_; }
    int line() const { return line_; }
    const QString& reason() const { return reason_; }
    // The text shown to the user: names the file and the line.
    QString message() const;

private:
    QString file_;
    int line_;
    QString reason_;
};

// The lines of a project file, read in order under the text, lenient and strict rules.
// Every failure raises PrtReadError naming the line.
class PrtLineReader {
public:
    PrtLineReader() = default;

    // Reads and decodes the whole file (Windows-1251); false with `error` set when it
    // cannot be read.
    bool open(const QString& path, QString* error = nullptr);
    // Takes the bytes of a file already in memory; `name` is used in messages.
    void setData(const QByteArray& bytes, const QString& name);

    // Next line unchanged; a missing line fails.
    QString text();
    // Reads a line that carries nothing.
    void ignore() { (void)nextLine(); }
    // Passes over n lines.
    void skip(long long n);
    // Next line as a lenient / strict number of the field's type.
    int32_t lenient(FieldType type);
    int32_t strict(FieldType type);

    int16_t lenientInteger() { return static_cast<int16_t>(lenient(FieldType::Integer)); }
    int16_t strictInteger() { return static_cast<int16_t>(strict(FieldType::Integer)); }
    uint8_t strictByte() { return static_cast<uint8_t>(strict(FieldType::Byte)); }

    // Next line unchanged, valid until the reader changes; a missing line fails.
    QStringView nextLine();

    bool atEnd() const { return pos_ >= data_.size(); }
    // Number of the line read last (0 before the first).
    int lineNumber() const { return line_; }
    const QString& fileName() const { return file_; }

    // Fails at the line read last.
    [[noreturn]] void fail(const QString& reason) const;

private:
    // Takes the next line when it is a lone "0" ended by CR LF, as most lines of a project
    // file are (unused element slots); false, taking nothing, otherwise.
    bool takeLoneZero();

    QByteArray data_;
    // The line nextLine gave last.
    QString lineText_;
    qsizetype pos_ = 0;
    int line_ = 0;
    QString file_;
};

} // namespace tolmar
