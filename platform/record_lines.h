#pragma once
#include "platform/text_file.h"

#include <QString>

#include <optional>

namespace tolmar {

// Reads the lines of a data file one after the other and keeps the number of the first
// line that failed: the line past the end when the file ran out, else the line just read.
class RecordLines {
public:
    explicit RecordLines(TextLineReader& in) : in_(in) {}

    int failedLine() const { return failed_; }
    bool failed() const { return failed_ != 0; }

    std::optional<QString> text()
    {
        QStringView line;
        if (!view(line))
            return std::nullopt;
        return line.toString();
    }

    // The next line without a copy (valid until the reader takes other data); false, the
    // failure kept, when a line failed before or the file has ended.
    bool view(QStringView& line)
    {
        if (failed())
            return false;
        if (!in_.readLine(line)) {
            failed_ = in_.lineNumber() + 1;
            return false;
        }
        return true;
    }

    // A line converted by `read` (readRecordByte, readRecordInteger, ...).
    template <typename T>
    std::optional<T> number(std::optional<T> (*read)(const QString&))
    {
        const auto line = text();
        if (!line)
            return std::nullopt;
        const auto v = read(*line);
        if (!v)
            fail();
        return v;
    }

    // The next line converted by `read`, which gets a view of it valid only during the call
    // (no copy of the line is made).
    template <typename Read>
    auto parsed(Read read) -> decltype(read(QStringView()))
    {
        decltype(read(QStringView())) v;
        QStringView line;
        if (!view(line))
            return v;
        v = read(line);
        if (!v)
            fail();
        return v;
    }

    // The line just read is wrong.
    void fail()
    {
        if (!failed())
            failed_ = in_.lineNumber();
    }

private:
    TextLineReader& in_;
    int failed_ = 0;
};

} // namespace tolmar
