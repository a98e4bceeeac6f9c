/*
 * Builds the demo project's screen sections as text lines and draws the two screen backgrounds.
 * Section and ElementsI collect field lists keyed by record number; their appendTo writes every
 * record in order and fills unset fields with "0", so the number of lines depends only on the
 * record and field counts. screenSectionLines fills those collectors and appends them in a fixed
 * order: picture names, flags, elements, equipment, labels, backgrounds, trend pictures, clocks,
 * controls, menus. It then checks the total against the project layout and throws if they differ.
 * screenPicture paints the panel background and then the dryer or the bunker.
 */
#include "screens.h"

#include "scheme.h"

#include "project/prt_layout.h"

#include <QPainter>
#include <QPainterPath>

#include <map>
#include <stdexcept>
#include <tuple>

namespace tolmar::demo {

namespace {

// Windows colour value (&H00BBGGRR) of an RGB colour.
QString colour(int r, int g, int b) { return QString::number(r + 256 * g + 65536 * b); }

// Worked values: red is 255 + 0 + 0 = "255", and navy is 128 * 65536 = "8388608".
const QString kWhite = colour(255, 255, 255);
const QString kInk = colour(20, 30, 50);
const QString kGrey = colour(128, 128, 128);
const QString kGreen = colour(0, 200, 0);
const QString kRed = colour(255, 0, 0);
const QString kNavy = colour(0, 0, 128);
const QString kPaleYellow = colour(255, 255, 192);
const QString kGrain = colour(230, 180, 40);
const QString kEmpty = colour(60, 60, 60);
const QString kBack = colour(220, 228, 235);

QString n(int v) { return QString::number(v); }

// One per-record section: each record is an ignored line and its fields; fields that no
// record sets are "0".
class Section {
public:
    // records and fields fix the output size at records * (1 + fields) lines, whatever set()
    // stored.
    Section(int records, int fields) : records_(records), fields_(fields) {}

    // A later set() replaces the earlier list for the same record. A record number outside
    // 0..records-1 is kept in the map but never written.
    void set(int record, const QStringList& fields) { set_[record] = fields; }

    // Example: Section(2, 3) with record 1 set to {"a"} writes 0,0,0,0 then 0,a,0,0, eight lines.
    // Fields past the section's width are dropped, and missing ones become "0".
    void appendTo(QStringList& out) const
    {
        for (int r = 0; r < records_; ++r) {
            out << QStringLiteral("0");
            const auto it = set_.find(r);
            for (int f = 0; f < fields_; ++f)
                out << (it != set_.end() && f < it->second.size() ? it->second[f] : QStringLiteral("0"));
        }
    }

private:
    int records_;
    int fields_;
    std::map<int, QStringList> set_;
};

// With kScreens = 8 this gives 9 screen blocks, so each per-screen section has one more block than
// there are screens.
constexpr int kBlocks = kScreens + 1; // screen blocks 0..N in the per-screen sections

// Section 5: value label, signal, text signal, level bar, go-to label and shape of every
// (screen, item), one after the other.
class ElementsI {
public:
    // The order of Kind is the order of the entries within each item and the index into kFields in
    // appendTo.
    enum Kind { Value, Signal, TextSignal, Level, Go, Shape };

    void set(int s, int j, Kind k, const QStringList& fields) { set_[{s, j, k}] = fields; }

    // block and out choose the output whose value the label shows. Every label gets the same
    // colours, border, size and placeholder.
    void value(int s, int j, int x, int y, int block, int out)
    {
        // Navy on white, single border, 14 points regular, six-character placeholder.
        set(s, j, Value, {"1", n(x), n(y), kNavy, kWhite, "1", "14", "4", n(block), n(out)});
    }
    // With a diameter of 20 the symbol field is 84. The "on" colour is passed in, and the other
    // colour is always grey.
    void circle(int s, int j, int x, int y, const QString& on, int block, int out)
    {
        // Symbol code 1 (circle): width + 64.
        set(s, j, Signal, {"1", n(x), n(y), n(20 + 64), "20", kGrey, on, "0", "0", n(block), n(out)});
    }
    // The two captions are fixed. Only the position and the output being watched vary.
    void mode(int s, int j, int x, int y, int block, int out)
    {
        set(s, j, TextSignal, {"1", n(x), n(y), "10", kInk, kPaleYellow, QStringLiteral("РУЧНИЙ"),
                               QStringLiteral("АВТОМАТ"), "1", "0", n(block), n(out)});
    }

    // Writes screens 0..kBlocks-1, then items 0..32 of each, then the six kinds of each item. Each
    // entry is a "0" line plus kFields[k] fields, so 63 lines per item and 9 * 33 * 63 = 18711
    // lines in all.
    void appendTo(QStringList& out) const
    {
        // Field counts per Kind. Longer lists are cut, so value() fills all 10, circle() 11,
        // mode() 12, the level bar 11 and the Go entry 5.
        static constexpr int kFields[] = {10, 11, 12, 11, 5, 8};
        for (int s = 0; s < kBlocks; ++s)
            for (int j = 0; j <= 32; ++j)
                for (int k = Value; k <= Shape; ++k) {
                    out << QStringLiteral("0");
                    const auto it = set_.find({s, j, k});
                    for (int f = 0; f < kFields[k]; ++f)
                        out << (it != set_.end() && f < it->second.size() ? it->second[f] : QStringLiteral("0"));
                }
    }

private:
    std::map<std::tuple<int, int, int>, QStringList> set_;
};

// Items are counted 33 per screen, matching ElementsI and the kBlocks * 33 records of the
// equipment and controls sections. Example: item(1, 4) = 37.
int item(int s, int j) { return s * 33 + j; }

// Keys of one PAN channel at the bottom of a screen: hand/auto tumbler, start, stop.
void keys(Section& controls, Section& labels, int s, int channel, const QString& title)
{
    // The three keys share their position row, PAN block and channel, and differ only in x and the
    // last field (4, 2, 1). Their captions use label records s * 65 + 20..23, so keys() must run
    // before labels.appendTo.
    const QString pan = n(kPan);
    const QString ch = n(channel);
    controls.set(item(s, 1), {"1", "444", "352", pan, ch, "0", "32", "32", "4"});
    controls.set(item(s, 2), {"1", "528", "352", pan, ch, "0", "32", "32", "2"});
    controls.set(item(s, 3), {"1", "608", "352", pan, ch, "0", "32", "32", "1"});
    auto text = [&](int j, int x, int y, const QString& caption) {
        labels.set(s * 65 + j, {"1", n(x), n(y), kInk, caption, "Arial", "1", "0", "10"});
    };
    text(20, 440, 326, title);
    text(21, 430, 392, QStringLiteral("Авт./Руч."));
    text(22, 526, 392, QStringLiteral("Пуск"));
    text(23, 608, 392, QStringLiteral("Стоп"));
}

} // namespace

// Any s other than 0 gets the bunker picture name.
QString screenPictureName(int s)
{
    return s == 0 ? QStringLiteral("\\dryer.png") : QStringLiteral("\\bunker.png");
}

// The append order below is the order of the sections in the file. Controls are filled early,
// because keys() also writes labels, but they are appended only after the clocks.
QStringList screenSectionLines()
{
    QStringList out;

    // Pictures and flags: screens 0 and 1.
    for (int i = 0; i < 2 * kScreens; ++i)
        out << (i < 2 ? screenPictureName(i) : QString());
    // kScreens + 1 flag lines, "1" only for the two screens in use. The loop before wrote 2 *
    // kScreens picture lines, where every name after the first two is empty.
    for (int s = 0; s <= kScreens; ++s)
        out << (s < 2 ? QStringLiteral("1") : QStringLiteral("0"));
    out << QStringLiteral("0") << QStringLiteral("5") << QStringLiteral("5") << QStringLiteral("5") << QStringLiteral("0");

    ElementsI e;
    // Screen 0, the dryer.
    e.value(0, 1, 640, 55, kShown, kShownTemperature);
    e.value(0, 2, 640, 105, kSp, kSpTemperature);
    // The Go entry shares item 2 and its position with the set-point value label. Its block field
    // is 100 + kSp = 103.
    e.set(0, 2, ElementsI::Go, {"2", "640", "105", n(100 + kSp), n(kSpTemperature)});
    e.value(0, 3, 640, 155, kShown, kShownOutput);
    e.circle(0, 4, 650, 210, kGreen, kPan, kPanFan);
    e.circle(0, 5, 650, 240, kRed, kAlarm, kAlarmTemperature);
    e.circle(0, 6, 650, 270, kRed, kDi, kDiEmergency);
    e.mode(0, 7, 640, 298, kPan, kPanFanAuto);
    // Screen 1, the bunker and its conveyor.
    e.set(1, 1, ElementsI::Level, {"1", "150", "90", "60", "170", "100", kGrain, kEmpty, "1", n(kAi), n(kAiLevel)});
    e.value(1, 2, 640, 55, kShown, kShownLevel);
    e.circle(1, 3, 650, 110, kGreen, kPan, kPanConveyor);
    e.circle(1, 4, 650, 140, kRed, kAlarm, kAlarmLevel);
    e.mode(1, 5, 640, 168, kPan, kPanConveyorAuto);
    // The damper value reads the PAN_INC_DEC output directly, not a rounded copy.
    e.value(1, 6, 640, 205, kDamper, kDamperOpening);
    e.appendTo(out);

    // Mechanisms, then in the records of screen 0 the screens' settings: network numbers
    // (0, 0), tab captions (0, 1), fan masks (0, 2), (0, 4), warning line (0, 5, unused).
    Section equipment(kBlocks * 33, 8 + 16);
    QStringList tabs{QStringLiteral("Сушарка"), QStringLiteral("Бункер")};
    // k = 2..15 adds captions numbered 3 to 16 after the two named tabs.
    for (int k = 2; k < 16; ++k)
        tabs << QStringLiteral("Сторінка %1").arg(k + 1);
    equipment.set(item(0, 1), QStringList{"1", "60", "306", "48", "48", "0", n(kPan), n(kPanFan)} + tabs);
    // The bunker's mechanism sets only its 8 fields, so its 16 setting fields stay "0".
    equipment.set(item(1, 1), {"1", "340", "362", "48", "20", "17", n(kPan), n(kPanConveyor)});
    equipment.appendTo(out);

    // Labels are counted 65 per screen (s * 65 + j). Screen records 0..8 and 20..24 are used here
    // and by keys().
    Section labels(kBlocks * 65, 9);
    auto text = [&](int s, int j, int x, int y, const QString& caption, int size = 10) {
        labels.set(s * 65 + j, {"1", n(x), n(y), kInk, caption, "Arial", "1", "0", n(size)});
    };
    text(0, 1, 440, 60, QStringLiteral("Температура, °C"));
    text(0, 2, 440, 110, QStringLiteral("Завдання, °C"));
    text(0, 3, 440, 160, QStringLiteral("Вихід регулятора, %"));
    text(0, 4, 440, 210, QStringLiteral("Вентилятор працює"));
    text(0, 5, 440, 240, QStringLiteral("Перегрів понад 75 °C"));
    text(0, 6, 440, 270, QStringLiteral("Аварійна зупинка"));
    text(0, 7, 440, 300, QStringLiteral("Режим вентилятора"));
    text(0, 8, 100, 12, QStringLiteral("СУШАРКА ЗЕРНА"), 14);
    text(1, 1, 440, 60, QStringLiteral("Рівень у бункері, %"));
    text(1, 2, 440, 110, QStringLiteral("Конвеєр працює"));
    text(1, 3, 440, 140, QStringLiteral("Рівень понад 90 %"));
    text(1, 4, 440, 170, QStringLiteral("Режим конвеєра"));
    text(1, 5, 440, 210, QStringLiteral("Заслінка, %"));
    text(1, 8, 100, 12, QStringLiteral("БУНКЕР І КОНВЕЄР"), 14);

    Section controls(kBlocks * 33, 9);
    keys(controls, labels, 0, 0, QStringLiteral("Вентилятор"));
    keys(controls, labels, 1, 1, QStringLiteral("Конвеєр"));
    // A held key opens the damper in steps of 1, from the eleventh step on in steps of 10.
    controls.set(item(1, 4), {"1", "712", "352", n(kDamper), "0", "0", "32", "32", "2"});
    labels.set(1 * 65 + 24, {"1", "692", "392", kInk, QStringLiteral("Заслінка"), "Arial", "1", "0", "10"});
    labels.appendTo(out);

    // Backgrounds have only kScreens records, not kBlocks.
    Section backs(kScreens, 1);
    for (int s = 0; s < kScreens; ++s)
        backs.set(s, {kBack});
    backs.appendTo(out);

    // An unset section still writes kBlocks * 7 = 63 lines of "0".
    Section(kBlocks, 6).appendTo(out); // no trend pictures

    Section clocks(kBlocks, 3);
    // Clock records are offset by one from the screen numbers, so record 0 stays all "0".
    clocks.set(1, {"1", "20", "10"}); // record 1: screen 0
    clocks.appendTo(out);

    controls.appendTo(out);

    // Nine menu records per screen. Each screen sets record s * 9 + 1, with a caption naming the
    // other screen and a last field equal to that screen's number.
    Section menus(kBlocks * 9, 5);
    menus.set(0 * 9 + 1, {"1", "660", "440", QStringLiteral("Бункер"), "1"});
    menus.set(1 * 9 + 1, {"1", "660", "440", QStringLiteral("Сушарка"), "0"});
    menus.appendTo(out);

    // The sum covers every section from PictureNames to StepLayout inclusive, for kPrtClass and
    // kScreens. Changing any record or field count above without a matching layout change makes
    // the call throw.
    long long expected = 0;
    for (int s = static_cast<int>(PrtSection::PictureNames); s <= static_cast<int>(PrtSection::StepLayout); ++s)
        expected += fixedSectionLines(static_cast<PrtSection>(s), kPrtClass, kScreens);
    if (out.size() != expected)
        throw std::logic_error("screen sections out of step with the project layout");
    return out;
}

namespace {

// Paints the full 800 x 480 frame. The panel spans x 425..785, where the labels and elements sit
// (x 430..712). The darker lower panel starts at y 318 and holds the keys at y 352 and their
// captions at y 392.
void background(QPainter& p)
{
    QLinearGradient g(0, 0, 0, 480);
    g.setColorAt(0, QColor(226, 233, 240));
    g.setColorAt(1, QColor(200, 210, 220));
    p.fillRect(QRect(0, 0, 800, 480), g);
    // Instrument panel on the right.
    p.setPen(QPen(QColor(90, 100, 115), 2));
    p.setBrush(QColor(238, 241, 245));
    p.drawRoundedRect(QRectF(425, 40, 360, 380), 8, 8);
    p.setBrush(QColor(214, 220, 228));
    p.drawRoundedRect(QRectF(425, 318, 360, 102), 8, 8);
}

// Draws the line twice, 16 px dark and then 12 px light, leaving a 2 px dark edge on each side.
// Flat caps keep the ends square at the given points.
void duct(QPainter& p, const QPolygonF& path)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 80, 90), 16, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(path);
    p.setPen(QPen(QColor(170, 180, 190), 12, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(path);
}

// Later shapes cover earlier ones. The heater rectangle x 140..220 fills the gap between the two
// lower duct pieces, which end at 140 and start at 220.
void dryer(QPainter& p)
{
    // Air: fan -> heater -> dryer column; exhaust at the top.
    duct(p, QPolygonF({QPointF(108, 330), QPointF(140, 330)}));
    duct(p, QPolygonF({QPointF(220, 330), QPointF(252, 330)}));
    duct(p, QPolygonF({QPointF(348, 100), QPointF(395, 100), QPointF(395, 40)}));

    // Heater with its flame.
    p.setPen(QPen(QColor(60, 40, 40), 2));
    p.setBrush(QColor(150, 70, 50));
    p.drawRect(QRectF(140, 300, 80, 60));
    // The flame is a closed path filled with no outline, drawn after the heater body so it shows
    // on top.
    QPainterPath flame;
    flame.moveTo(165, 352);
    flame.cubicTo(150, 330, 175, 322, 172, 306);
    flame.cubicTo(190, 320, 200, 335, 195, 352);
    flame.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 30));
    p.drawPath(flame);

    // Dryer column: roof, body with grain, discharge cone and spout.
    p.setPen(QPen(QColor(50, 60, 70), 2));
    p.setBrush(QColor(150, 160, 170));
    p.drawPolygon(QPolygonF({QPointF(240, 70), QPointF(300, 36), QPointF(360, 70)}));
    QLinearGradient body(250, 0, 350, 0);
    body.setColorAt(0, QColor(190, 150, 70));
    body.setColorAt(1, QColor(230, 190, 90));
    p.setBrush(body);
    p.drawRect(QRectF(250, 70, 100, 310));
    p.setPen(QPen(QColor(160, 120, 50), 1));
    // The grain hatch is short diagonal strokes every 16 px across and 18 px down, kept inside the
    // body rectangle x 250..350, y 70..380.
    for (int y = 90; y < 380; y += 18)
        for (int x = 260; x < 345; x += 16)
            p.drawLine(QPointF(x, y), QPointF(x + 8, y + 6));
    p.setPen(QPen(QColor(50, 60, 70), 2));
    p.setBrush(QColor(150, 160, 170));
    p.drawPolygon(QPolygonF({QPointF(250, 380), QPointF(350, 380), QPointF(312, 420), QPointF(288, 420)}));
    p.drawRect(QRectF(290, 420, 20, 30));
    // Grain feed from the bunker at the top.
    p.setPen(QPen(QColor(120, 90, 40), 3));
    p.drawLine(QPointF(180, 50), QPointF(240, 80));
    p.setBrush(QColor(120, 90, 40));
    p.drawPolygon(QPolygonF({QPointF(240, 80), QPointF(226, 80), QPointF(236, 68)}));
    // Temperature sensor on the hot-air duct.
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QPointF(236, 306), 7, 7);
    p.drawLine(QPointF(236, 313), QPointF(236, 322));
}

// The inner rectangle x 140..220, y 80..270 surrounds the point 150, 90 where screen 1's level
// element is placed.
void bunker(QPainter& p)
{
    // Hopper around the level bar.
    p.setPen(QPen(QColor(50, 60, 70), 3));
    p.setBrush(QColor(165, 175, 185));
    p.drawPolygon(QPolygonF({QPointF(90, 70), QPointF(270, 70), QPointF(270, 270), QPointF(205, 335),
                             QPointF(155, 335), QPointF(90, 270)}));
    p.setBrush(QColor(120, 130, 140));
    p.drawRect(QRectF(140, 80, 80, 190));
    // Outlet onto the belt.
    p.setBrush(QColor(150, 160, 170));
    p.drawRect(QRectF(168, 335, 24, 25));
    // Belt conveyor from the bunker to the dryer, drive at the head end.
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(70, 70, 70));
    p.drawRoundedRect(QRectF(90, 364, 300, 16), 8, 8);
    p.setBrush(QColor(190, 190, 190));
    // Eight rollers at x = 98, 138, ..., 378, and five legs at x = 110, 175, 240, 305, 370.
    for (int x = 98; x <= 382; x += 40)
        p.drawEllipse(QPointF(x, 372), 5, 5);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    for (int x = 110; x <= 370; x += 65)
        p.drawLine(QPointF(x, 380), QPointF(x, 440));
    // Grain heap on the belt and the way on to the dryer.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 175, 60));
    p.drawEllipse(QRectF(180, 356, 60, 14));
    p.setPen(QPen(QColor(120, 90, 40), 3));
    p.drawLine(QPointF(392, 372), QPointF(412, 440));
    p.setBrush(QColor(120, 90, 40));
    p.drawPolygon(QPolygonF({QPointF(412, 452), QPointF(404, 436), QPointF(418, 434)}));
}

} // namespace

// Any s other than 0 gets the bunker. Format_RGB32 has no alpha, and background() covers every
// pixel.
QImage screenPicture(int s)
{
    QImage image(800, 480, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    background(p);
    if (s == 0)
        dryer(p);
    else
        bunker(p);
    // Painting is ended before the image is returned, so the returned copy holds the finished
    // picture.
    p.end();
    return image;
}

} // namespace tolmar::demo
