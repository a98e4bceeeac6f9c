/*
 * Reads the screen sections of a project file (picture names, screen flags, grid settings and the
 * per-(screen, item) element records) into a StagedProject, and commits them later to the screen
 * and designer tables. Every reader and commit takes N from the staged format's Screens_Max, so
 * the format must be selected before reading, and staging and commit then see the same N. Each
 * element record starts with one discarded line, then its fields in fixed order; the border,
 * symbol and shape checks run only when Exist is 1, so unused slots pass with any value. Small
 * geometry helpers derive caption text and boxes from the records.
 */
#include "project/prt_indicator_sections.h"

#include "model/designer_tables.h"
#include "model/fault.h"
#include "model/screen_tables.h"
#include "project/project_model.h"
#include "project/prt_reading.h"
#include "project/staged_project.h"

namespace tolmar {

namespace {

// Rows run 0..N inclusive, so N = 8 gives 9 screens.
int screensOf(const StagedProject& s) { return s.format.Screens_Max; }

// A label's border style: 0 none, 1 single line; a label takes no other.
void checkLabelBorder(PrtLineReader& in, int16_t exist, uint8_t border)
{
    // A border of 2 on a slot with Exist 0 passes and is committed as read.
    if (exist == 1 && border > 1)
        in.fail(QStringLiteral("рамка напису може бути 0 або 1, а не %1").arg(border));
}

ValueLabelRecord readValueLabel(PrtLineReader& in)
{
    ValueLabelRecord r;
    // The first line of each record carries nothing.
    in.ignore();
    r.Exist = in.strictInteger();
    r.X = in.strictInteger();
    r.Y = in.strictInteger();
    r.ForeColor = in.strict(FieldType::Long);
    r.BackColor = in.strict(FieldType::Long);
    r.Border = in.strictByte();
    // Checking right after the border is read makes fail name the border line, as fail reports the
    // line read last.
    checkLabelBorder(in, r.Exist, r.Border);
    r.FontSize = in.strictByte();
    r.Digits = in.strictByte();
    r.Block = in.strictByte();
    r.Out = in.strictByte();
    return r;
}

SignalRecord readSignal(PrtLineReader& in)
{
    SignalRecord r;
    in.ignore();
    r.Exist = in.strictInteger();
    r.X = in.strictInteger();
    r.Y = in.strictInteger();
    r.W = in.strictInteger();
    r.H = in.strictInteger();
    // The check runs before the colours are read, so a failure names the H line; W = 64 and H =
    // 128 give 2 * 4 + 1 = 9, while H = 4096 gives 256 and fails.
    if (r.Exist == 1) {
        const int symbol = signalSymbol(r.W, r.H);
        if (symbol < 0 || symbol > 255)
            in.fail(QStringLiteral("код символу сигналу %1 не вміщується в Byte (0..255)").arg(symbol));
    }
    r.Color_OFF = in.strict(FieldType::Long);
    r.Color_ON = in.strict(FieldType::Long);
    r.Border = in.strictByte();
    (void)in.strictByte();
    r.Block = in.strictByte();
    r.Out = in.strictByte();
    return r;
}

TextSignalRecord readTextSignal(PrtLineReader& in)
{
    TextSignalRecord r;
    in.ignore();
    r.Exist = in.strictInteger();
    r.X = in.strictInteger();
    r.Y = in.strictInteger();
    r.FontSize = in.strictByte();
    r.ForeColor = in.strict(FieldType::Long);
    r.BackColor = in.strict(FieldType::Long);
    // OFF and ON are taken as whole text lines, unconverted.
    r.OFF = in.text();
    r.ON = in.text();
    r.Border = in.strictByte();
    checkLabelBorder(in, r.Exist, r.Border);
    (void)in.strictByte();
    r.Block = in.strictByte();
    r.Out = in.strictByte();
    return r;
}

LevelRecord readLevel(PrtLineReader& in)
{
    LevelRecord r;
    in.ignore();
    r.Exist = in.strictInteger();
    r.X = in.strictInteger();
    r.Y = in.strictInteger();
    r.W = in.strictInteger();
    r.H = in.strictInteger();
    r.Scale = in.strict(FieldType::Long);
    r.Color_A = in.strict(FieldType::Long);
    r.Color_B = in.strict(FieldType::Long);
    r.Mode = in.strictByte();
    r.Block = in.strictByte();
    r.Out = in.strictByte();
    return r;
}

GoRecord readGo(PrtLineReader& in)
{
    GoRecord r;
    in.ignore();
    r.Exist = in.strictInteger();
    r.X = in.strictInteger();
    r.Y = in.strictInteger();
    r.Target = in.strictInteger();
    r.SP = in.strictInteger();
    return r;
}

ShapeRecord readShape(PrtLineReader& in)
{
    ShapeRecord r;
    in.ignore();
    r.Exist = in.strictInteger();
    r.X = in.strictInteger();
    r.Y = in.strictInteger();
    r.W = in.strictInteger();
    r.H = in.strictInteger();
    r.BorderColor = in.strict(FieldType::Long);
    // Shape and BorderWidth are each checked straight after their own line, so a failure names
    // that line.
    r.Shape = in.strictInteger();
    // The shape control takes the kinds 0..5 and outline widths from 0.
    if (r.Exist == 1 && (r.Shape < 0 || r.Shape > 5))
        in.fail(QStringLiteral("вид фігури може бути від 0 до 5, а не %1").arg(r.Shape));
    r.BorderWidth = in.strictInteger();
    if (r.Exist == 1 && r.BorderWidth < 0)
        in.fail(QStringLiteral("товщина контуру не може бути від'ємною (%1)").arg(r.BorderWidth));
    return r;
}

} // namespace

void readPictureNames(PrtLineReader& in, StagedProject& out)
{
    QStringList& names = out.screens.pictureNames;
    // Cleared first so a second read replaces the names instead of appending; 2N lines are read,
    // 16 for N = 8.
    names.clear();
    for (int i = 0; i < 2 * screensOf(out); ++i)
        names << in.text();
}

void readScreenFlags(PrtLineReader& in, StagedProject& out)
{
    std::vector<uint8_t>& used = out.screens.screenUsed;
    used.clear();
    // Flags are read leniently as Bytes, N + 1 of them.
    for (int s = 0; s <= screensOf(out); ++s)
        used.push_back(static_cast<uint8_t>(in.lenient(FieldType::Byte)));
}

void readGridSettings(PrtLineReader& in, StagedProject& out)
{
    // One discarded line, then four Integer lines into grid; commitGridSettings copies only the
    // first three.
    in.ignore();
    for (int16_t& v : out.screens.grid)
        v = in.strictInteger();
}

void readIndicatorRecords(PrtLineReader& in, StagedProject& out)
{
    std::vector<IndicatorRecords>& records = out.screens.records;
    records.clear();
    // (N + 1) * 33 slots, 297 for N = 8.
    records.reserve(static_cast<size_t>(screensOf(out) + 1) * kItemsPerScreen);
    for (int s = 0; s <= screensOf(out); ++s) {
        for (int j = 0; j < kItemsPerScreen; ++j) {
            // The six records of a slot are read in this order, which is the file's order;
            // reordering these calls would misread every later line.
            IndicatorRecords r;
            r.value = readValueLabel(in);
            r.signal = readSignal(in);
            r.text = readTextSignal(in);
            r.level = readLevel(in);
            r.go = readGo(in);
            r.shape = readShape(in);
            records.push_back(std::move(r));
        }
    }
    // commitIndicatorRecords writes nothing unless this flag is set.
    out.screens.hasElements = true;
}

void commitPictureNames(const StagedProject& staged, ProjectModel& model)
{
    // Committing the picture names also sets the screen count of the tables.
    model.screens.Screens_Max = staged.format.Screens_Max;
    const QStringList& names = staged.screens.pictureNames;
    // Only as many rows as names were staged (2N) are written; higher rows keep their values.
    for (qsizetype i = 0; i < names.size(); ++i)
        model.screens.Screen_Picture_Name(static_cast<int>(i)) = names[i];
}

void commitScreenFlags(const StagedProject& staged, ProjectModel& model)
{
    const std::vector<uint8_t>& used = staged.screens.screenUsed;
    // used holds N + 1 flags, so rows 0..N are written.
    for (size_t s = 0; s < used.size(); ++s)
        model.screens.Screen_Used(static_cast<int>(s)) = used[s];
}

void commitGridSettings(const StagedProject& staged, ProjectModel& model)
{
    const auto& g = staged.screens.grid;
    model.designer.Setka_Step(0) = g[0];
    model.designer.Setka_Step(1) = g[1];
    model.designer.Setka_Step2 = g[2];
}

void commitIndicatorRecords(const StagedProject& staged, ProjectModel& model)
{
    // Without staged element records the screen tables are left untouched.
    if (!staged.screens.hasElements)
        return;
    ScreenTables& t = model.screens;
    for (int s = 0; s <= screensOf(staged); ++s) {
        for (int j = 0; j < kItemsPerScreen; ++j) {
            // at throws a Fault of kind Index if records hold fewer slots than this loop visits.
            const IndicatorRecords& r = staged.screens.at(s, j);

            const ValueLabelRecord& v = r.value;
            t.Parametr_Exist(s, j) = v.Exist;
            t.Parametr_X(s, j) = v.X;
            t.Parametr_Y(s, j) = v.Y;
            t.Parametr_ForeColor(s, j) = v.ForeColor;
            t.Parametr_BackColor(s, j) = v.BackColor;
            t.Parametr_Border(s, j) = v.Border;
            t.Parametr_FontSize(s, j) = v.FontSize;
            t.Parametr_Digits(s, j) = v.Digits;
            t.Parametr_Block(s, j) = v.Block;
            t.Parametr_Out(s, j) = v.Out;

            const SignalRecord& g = r.signal;
            t.Signal_Exist(s, j) = g.Exist;
            t.Signal_X(s, j) = g.X;
            t.Signal_Y(s, j) = g.Y;
            t.Signal_W(s, j) = g.W;
            t.Signal_H(s, j) = g.H;
            t.Signal_Color_OFF(s, j) = g.Color_OFF;
            t.Signal_Color_ON(s, j) = g.Color_ON;
            t.Signal_Border(s, j) = g.Border;
            t.Signal_Block(s, j) = g.Block;
            t.Signal_Out(s, j) = g.Out;

            const TextSignalRecord& x = r.text;
            t.Text_Signal_Exist(s, j) = x.Exist;
            t.Text_Signal_X(s, j) = x.X;
            t.Text_Signal_Y(s, j) = x.Y;
            t.Text_Signal_FontSize(s, j) = x.FontSize;
            t.Text_Signal_ForeColor(s, j) = x.ForeColor;
            t.Text_Signal_BackColor(s, j) = x.BackColor;
            t.Text_Signal_OFF(s, j) = x.OFF;
            t.Text_Signal_ON(s, j) = x.ON;
            t.Text_Signal_Border(s, j) = x.Border;
            t.Text_Signal_Block(s, j) = x.Block;
            t.Text_Signal_Out(s, j) = x.Out;

            const LevelRecord& l = r.level;
            t.Level_Exist(s, j) = l.Exist;
            t.Level_X(s, j) = l.X;
            t.Level_Y(s, j) = l.Y;
            t.Level_W(s, j) = l.W;
            t.Level_H(s, j) = l.H;
            t.Level_Scale(s, j) = l.Scale;
            t.Level_Color_A(s, j) = l.Color_A;
            t.Level_Color_B(s, j) = l.Color_B;
            t.Level_Mode(s, j) = l.Mode;
            t.Level_Block(s, j) = l.Block;
            t.Level_Out(s, j) = l.Out;

            const GoRecord& o = r.go;
            t.Go_Exist(s, j) = o.Exist;
            t.Go_X(s, j) = o.X;
            t.Go_Y(s, j) = o.Y;
            t.Go_Target(s, j) = o.Target;
            t.Go_SP(s, j) = o.SP;

            const ShapeRecord& c = r.shape;
            // Shape records go to the Contora_ columns.
            t.Contora_Exist(s, j) = c.Exist;
            t.Contora_X(s, j) = c.X;
            t.Contora_Y(s, j) = c.Y;
            t.Contora_W(s, j) = c.W;
            t.Contora_H(s, j) = c.H;
            t.Contora_BorderColor(s, j) = c.BorderColor;
            t.Contora_Shape(s, j) = c.Shape;
            t.Contora_BorderWidth(s, j) = c.BorderWidth;
        }
    }
}

std::optional<QString> captionFromPictureName(const QString& name)
{
    // Five characters is the shortest accepted: "a.bmp" gives an empty caption, "\A.bmp" gives
    // "A".
    if (name.size() < 5)
        return std::nullopt;
    return name.mid(1, name.size() - 5);
}

QString defaultTabCaption(int tab)
{
    // Tab 0 gives "Сторінка 1".
    return QStringLiteral("Сторінка %1").arg(tab + 1);
}

std::optional<QString> valueLabelPlaceholder(int item, int digits)
{
    if (digits < 0 || digits > 4)
        return std::nullopt;
    // The item is zero-padded in base 10 to digits + 2 characters: item 7 with digits 2 gives
    // "0007".
    return QStringLiteral("%1").arg(item, digits + 2, 10, QLatin1Char('0'));
}

// W = 130 and H = 70 give 1 * 4 + 2 = 6; W = -70 gives -1 for that term, not -2, because division
// truncates.
int signalSymbol(int16_t w, int16_t h)
{
    // Integer division truncates toward zero, as the symbol code is defined.
    return (h / 64) * 4 + (w / 64);
}

Box signalBox(const SignalRecord& r)
{
    // The masks keep the low bits: Y = 600 gives top 88, W = 130 gives width 2; after promotion to
    // int a negative Y such as -1 gives 511.
    return Box{r.X, r.Y & 511, r.W & 63, r.H & 63};
}

int textSignalTop(int16_t y)
{
    // Y & 511 keeps the top in 0..511, as for the signal box.
    return y & 511;
}

Box goLabelBox(const GoRecord& r)
{
    // Any Exist other than 1, including 0, gives the 100-wide box; X = 50, Y = 20 with Exist 1
    // gives (40, 5, 40, 60).
    return Box{r.X - 10, r.Y - 15, r.Exist == 1 ? 40 : 100, 60};
}

} // namespace tolmar
