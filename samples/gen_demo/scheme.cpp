#include "scheme.h"

#include "model/plant_tables.h"

namespace tolmar::demo {

std::vector<Part> scheme()
{
    // Module 1; per channel: sensor, scale low and high, two spare numbers around the
    // low and high alarm limits.
    QStringList ai{QStringLiteral("1")};
    ai << QStringList{QString(), "0", "100", "0", "0", "90", "0"};   // temperature, 0..100
    ai << QStringList{QString(), "0", "100", "0", "0", "100", "0"};  // bunker level, 0..100 %
    for (int c = 2; c < 4; ++c)
        ai << QStringList{QString(), "0", "100", "0", "0", "100", "0"};

    // Caption, then name and value of each of the eight set-points.
    QStringList sp{QStringLiteral("Завдання")};
    const QStringList names{"Резерв", "Температура", "Дозвіл", "Резерв", "Резерв", "Резерв", "Резерв", "Резерв"};
    const QStringList values{"0", "60", "1", "0", "0", "0", "0", "0"};
    for (int k = 0; k < 8; ++k)
        sp << names[k] << values[k];

    // High and low deviation, Kp, Ti, Td, range, track value, bias, ramp, low and high limits.
    const QStringList pid{"5", "5", "0.2", "1.25", "0", "100", "0", "0", "0", "0", "100"};

    // Module 1, relay mode, six parameters.
    QStringList dout{QStringLiteral("1"), QStringLiteral("Реле")};
    for (int k = 0; k < 6; ++k)
        dout << QStringLiteral("0");

    // Trend and journal blocks: a number, a title, then per pen or event two numbers and
    // a name. A pen's numbers are the range its chart spans, minimum first.
    QStringList gra{QStringLiteral("1"), QStringLiteral("Сушарка")};
    const std::vector<PenRange> pens = trendPens();
    for (int k = 0; k < 32; ++k) {
        const PenRange pen = k < static_cast<int>(pens.size()) ? pens[static_cast<std::size_t>(k)] : PenRange{};
        gra << QString::number(pen.min) << QString::number(pen.max) << pen.name;
    }
    QStringList jur{QStringLiteral("1"), QStringLiteral("Сушарка")};
    const QStringList events = journalEvents();
    for (int k = 0; k < 32; ++k)
        jur << QStringLiteral("0") << QStringLiteral("0") << events.value(k);

    return {
        {kAi, QStringLiteral("A_INPUT"), ai},
        {kAo, QStringLiteral("A_OUT"), {QStringLiteral("1")}},
        {kSp, QStringLiteral("S_P"), sp},
        {kPid, QStringLiteral("PID_ANALOG1"), pid},
        {kMul, QStringLiteral("MUL"), {"1", "1", "1", "1"}},
        {kDi, QStringLiteral("D_INPUT"), {QStringLiteral("1")}},
        {kDo, QStringLiteral("D_OUT"), dout},
        {kPan, QStringLiteral("PAN_HAND_AUT"), {"Пульт", "Вентилятор", "Конвеєр", "Резерв", "Резерв"}},
        // Offset, band and hysteresis: over 75 degrees; over 90 % of the bunker.
        {kAlarm, QStringLiteral("CMP"), {"75", "0.5", "0", "90", "0.5", "0"}},
        // Below 30 % the conveyor fills until the level passes 45 %.
        {kFill, QStringLiteral("CMP"), {"50", "20", "15", "0", "0", "0"}},
        // Five texts, then the upper limits of the four channels' values.
        {kDamper, QStringLiteral("PAN_INC_DEC"), {"Заслінка", "Заслінка", "Резерв", "Резерв", "Резерв", "100", "0", "0", "0"}},
        // Each input rounded and or-ed with the 0 of the free input beside it.
        {kShown, QStringLiteral("OR_2_4"), {}},
        {kRecorder, QStringLiteral("ALGORITM"), {QStringLiteral("1")}},
        {97, QStringLiteral("SCADA"), {}},
        {98, QStringLiteral("GRAPH"), gra},
        {99, QStringLiteral("JURNAL"), jur},
    };
}

std::vector<Wire> wires()
{
    return {
        {kAi, kAiTemperature, {{kPid, 0}, {kAlarm, 0}, {kShown, 2 * kShownTemperature}, {98, kPenTemperature}}},
        {kAi, kAiLevel, {{kAlarm, 2}, {kFill, 0}, {kShown, 2 * kShownLevel}, {98, kPenLevel}}},
        {kSp, kSpTemperature, {{kPid, 1}, {98, kPenSetPoint}}},
        {kSp, 2, {{kPid, 6}, {kPan, 4}}},           // integral enable; the fan's automatic demand
        {kPid, kPidOutput, {{kMul, 0}, {kShown, 2 * kShownOutput}, {98, kPenOutput}}},
        // No heat without air; discharge while drying; the recorder follows the fan.
        {kPan, kPanFan, {{kMul, 1}, {kDo, 0}, {kDo, 2}, {kRecorder, 0}}},
        {kPan, kPanConveyor, {{kDo, 1}}},
        {kMul, 0, {{kAo, 0}}},
        // Emergency stop resets both channels.
        {kDi, kDiEmergency, {{kPan, 0}, {kPan, 1}, {99, kEventEmergency}}},
        {kFill, 0, {{kPan, 5}}},                      // level low: the conveyor's automatic demand
        {kAlarm, kAlarmTemperature, {{99, kEventOverheat}}},
        {kAlarm, kAlarmLevel, {{99, kEventHighLevel}}},
        {kRecorder, kRecorderDrying, {{99, kEventDrying}}},
    };
}

std::vector<PenRange> trendPens()
{
    return {{QStringLiteral("Температура"), 0, 100},
            {QStringLiteral("Рівень"), 0, 100},
            {QStringLiteral("Завдання"), 0, 100},
            {QStringLiteral("Вихід регулятора"), 0, 100}};
}

QStringList journalEvents()
{
    return {QStringLiteral("Перегрів"), QStringLiteral("Високий рівень"), QStringLiteral("Аварійна зупинка"),
            QStringLiteral("Сушарка працює")};
}

QStringList recorderProgram()
{
    // One step: input 0 (the fan) > 0? THEN sets output 0 and flag 31, ELSE clears them;
    // both branches lead back to the first step.
    constexpr int kInput = 1, kNumber = 1;  // operand modes: A an input, B a number
    constexpr int kGreater = 2;             // condition " > "
    constexpr int kThenOutputs = 1, kThenFlags = 2, kElseOutputs = 16, kElseFlags = 32;
    constexpr int kSet = 1, kClear = 2;     // two-bit codes of an output or a flag
    const int flag31 = 31;
    std::vector<int> step{kInput * 8, 0, kNumber * 8, 0, kGreater, 0, 0, 0, 0,
                          kThenOutputs | kThenFlags | kElseOutputs | kElseFlags, 0};
    // Each action: eight bytes of four two-bit codes, item 4i + j in bits 2j, 2j + 1 of byte i.
    auto action = [&step](int item, int code) {
        for (int i = 0; i < 8; ++i)
            step.push_back(i == item / 4 ? code << (2 * (item % 4)) : 0);
    };
    action(kRecorderDrying, kSet);
    action(flag31, kSet);
    action(kRecorderDrying, kClear);
    action(flag31, kClear);
    QStringList out;
    for (int v : step)
        out << QString::number(v);
    return out;
}

void fillPlant(PlantTables& p)
{
    for (int r = 0; r <= SIM_ROWS; ++r) {
        p.SIM_Row_Name(r) = r == 0 ? QStringLiteral("Сушарка зерна") : QStringLiteral("Резерв");
        for (int c = 0; c <= SIM_COLUMNS; ++c)
            p.SIM_Table(r, c) = 0;
    }
    // Row 1: the heater temperature follows the heater demand and cools to 15 degrees.
    p.SIM_Row_Name(1) = QStringLiteral("Температура нагрівача");
    p.SIM_Table(1, 1) = kAo;  // A_O block, output 1
    p.SIM_Table(1, 2) = 1;
    p.SIM_Table(1, 8) = 0.2f; // cooling per tick
    p.SIM_Table(1, 9) = 15;
    p.SIM_Table(1, 10) = 100;
    p.SIM_Table(1, 11) = kAi; // A_I block, input 1
    p.SIM_Table(1, 12) = 1;

    // Rows 2 and 3: the conveyor relay fills the bunker, the discharge relay empties it.
    // Relay 8 of the module is never on.
    auto level = [&p](int r, const QString& name, int up, int down, float step) {
        p.SIM_Row_Name(r) = name;
        p.SIM_Table(r, 3) = kDo;
        p.SIM_Table(r, 4) = static_cast<float>(up);
        p.SIM_Table(r, 5) = kDo;
        p.SIM_Table(r, 6) = static_cast<float>(down);
        p.SIM_Table(r, 7) = step;
        p.SIM_Table(r, 10) = 100;
        p.SIM_Table(r, 11) = kAi;
        p.SIM_Table(r, 12) = 2;
    };
    level(2, QStringLiteral("Бункер: завантаження"), 2, 8, 0.5f);
    level(3, QStringLiteral("Бункер: вивантаження"), 8, 3, 0.25f);
}

} // namespace tolmar::demo
