#pragma once
#include <QString>
#include <QStringList>

#include <map>
#include <tuple>

namespace tolmar {

// Lines of the first element section for a project fixture: for every screen 0..N and item
// 0..32, a value label, signal, text signal, level bar, go-to label and shape record, each
// an ignored line followed by its fields. A test gives the field lines of the records it
// needs; every other line is "0".
struct ElementSectionLines {
    enum Kind { Value, Signal, TextSignal, Level, Go, Shape };

    explicit ElementSectionLines(int screens = 8) : screens(screens) {}

    // Field lines of record (s, j) of a kind, after its ignored line.
    ElementSectionLines& set(int s, int j, Kind kind, const QStringList& fields)
    {
        records[{s, j, kind}] = fields;
        return *this;
    }

    QStringList lines() const
    {
        static constexpr int kFields[] = {10, 11, 12, 11, 5, 8};
        QStringList out;
        for (int s = 0; s <= screens; ++s) {
            for (int j = 0; j <= 32; ++j) {
                for (int k = Value; k <= Shape; ++k) {
                    out << QStringLiteral("0");
                    const auto it = records.find({s, j, k});
                    for (int f = 0; f < kFields[k]; ++f)
                        out << (it != records.end() && f < it->second.size() ? it->second[f] : QStringLiteral("0"));
                }
            }
        }
        return out;
    }

    int screens;
    std::map<std::tuple<int, int, int>, QStringList> records;
};

} // namespace tolmar
