#pragma once
// A 16-screen project whose first `full` screens hold every indicator element on items
// 1..32 (value label, signal, text signal, level bar, go-to label, shape: 192 a screen).
#include "tests/support/element_section_lines.h"
#include "tests/support/prt_fixture.h"

namespace tolmar {

inline PrtFixture fullScreensProject(int full)
{
    using E = ElementSectionLines;
    E lines(16);
    for (int s = 0; s < full; ++s) {
        for (int j = 1; j <= 32; ++j) {
            const int col = (j - 1) % 8;
            const int row = (j - 1) / 8;
            const QString x = QString::number(10 + col * 98);
            const QString x2 = QString::number(60 + col * 98);
            const QString y = QString::number(10 + row * 115);
            const QString y2 = QString::number(40 + row * 115);
            const QString y3 = QString::number(70 + row * 115);
            lines.set(s, j, E::Value, {"1", x, y, "0", "16777215", "1", "10", "2"})
                .set(s, j, E::Signal, {"1", x, y2, "20", "20", "65280", "255", "1"})
                .set(s, j, E::TextSignal, {"1", x, y3, "9", "255", "65535", "Стоп", "Пуск", "1"})
                .set(s, j, E::Level, {"1", x2, y, "10", "60", "100", "255", "16711680", "1"})
                .set(s, j, E::Go, {"1", x2, y3})
                .set(s, j, E::Shape, {"1", x2, y2, "20", "20", "65280", "1", "1"});
        }
    }
    PrtFixture f;
    f.screens = 16;
    f.sections[PrtSection::ElementsI] = lines.lines();
    return f;
}

} // namespace tolmar
