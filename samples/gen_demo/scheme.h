#pragma once
// The demo plant, a grain dryer: its function blocks, their wiring and the plant table.
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace tolmar {

struct PlantTables;

namespace demo {

// Block numbers of the scheme.
enum Block : int {
    kAi = 1,     // temperature (channel 0) and bunker level (channel 1)
    kAo = 2,     // heater demand
    kSp = 3,     // set-points: 1 temperature, 2 run permission
    kPid = 4,    // temperature regulator
    kMul = 5,    // heater demand = regulator output x fan running
    kDi = 6,     // input 0: emergency stop
    kDo = 7,     // relays: 0 fan, 1 conveyor, 2 discharge
    kPan = 8,    // keys: channel 0 fan, channel 1 conveyor (hand/auto)
    kAlarm = 9,  // comparator 1 over-temperature, comparator 2 high level
    kFill = 10,  // comparator 1: bunker level low, the conveyor's automatic demand
    kDamper = 11, // keys stepping channel 0's value: the damper opening, 0 to 100 %
    kShown = 12,  // whole numbers of what the value boxes show (a box holds six characters)
    kRecorder = 13, // step program: flag 31 (the I/O recording) and output 0 while the fan runs
};

// Inputs of the trend block (98), pens 0..3 of group 1 as demo.grf shows them, and the
// events of the journal block (99) as demo.jur lists them.
enum TrendPen : int { kPenTemperature, kPenLevel, kPenSetPoint, kPenOutput };
enum JournalEvent : int { kEventOverheat, kEventHighLevel, kEventEmergency, kEventDrying };

// Outputs the screens show.
constexpr int kAiTemperature = 1;  // channel 0 value
constexpr int kAiLevel = 5;        // channel 1 value
constexpr int kSpTemperature = 1;
constexpr int kPidOutput = 0;
constexpr int kPanFan = 0, kPanFanAuto = 1, kPanConveyor = 2, kPanConveyorAuto = 3;
constexpr int kAlarmTemperature = 2, kAlarmLevel = 5;
constexpr int kDiEmergency = 0;
constexpr int kDamperOpening = 1;
constexpr int kShownTemperature = 0, kShownOutput = 1, kShownLevel = 2;
constexpr int kRecorderDrying = 0;

// Names and ranges of the trend pens, the same in the trend block and in demo.grf.
struct PenRange {
    QString name;
    float min;
    float max;
};
std::vector<PenRange> trendPens();
QStringList journalEvents();

// One block of the scheme: number, symbol name and attribute values in reading order.
struct Part {
    int number;
    QString symbol;
    QStringList attrs;
};

// A net: the driving block and output, then the fed blocks and inputs (counted from 0).
struct Wire {
    int fromBlock;
    int fromOutput;
    std::vector<std::pair<int, int>> to;
};

std::vector<Part> scheme();
// Lines of the recorder's step program, as the project file's ALGORITM text record
// holds them (the rest of the record is "0").
QStringList recorderProgram();
std::vector<Wire> wires();
void fillPlant(PlantTables& p);

} // namespace demo
} // namespace tolmar
