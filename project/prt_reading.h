#pragma once
#include "model/number_text.h"
#include "platform/record_lines.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace tolmar {

// Whole-number fields of the project file.
enum class FieldType { Byte, Integer, Long };

// Rounds halves to even and checks the range of the field; nullopt outside it.
std::optional<int32_t> fitField(double value, FieldType type);

// A project file that cannot be read on: the line (1-based; 0 when the file could not be
// read at all) and why.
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

// The lines of a project file, read in order from `file` under the text, lenient and
// strict rules. Every failure raises PrtReadError naming the line; `name` names the file.
class PrtLineReader {
public:
    PrtLineReader(TextLineReader& file, const QString& name);
    PrtLineReader(const PrtLineReader&) = delete;
    PrtLineReader& operator=(const PrtLineReader&) = delete;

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

    bool atEnd() const { return file_.atEnd(); }
    // Number of the line read last (0 before the first).
    int lineNumber() const { return file_.lineNumber(); }

    // Fails at the line read last.
    [[noreturn]] void fail(const QString& reason);

private:
    // Next line unchanged, valid until the next read; a missing line fails.
    QStringView nextLine()
    {
        QStringView line;
        if (!lines_.view(line))
            missing();
        return line;
    }
    // Fails at the line past the end.
    [[noreturn]] void missing() const;

    TextLineReader& file_;
    RecordLines lines_;
    QString name_;
};

} // namespace tolmar
