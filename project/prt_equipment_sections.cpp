/*
 * Reads sections 6 to 12 of a project file into the staged EquipmentRecords and later copies them
 * into the ScreenTables. Each reader sizes its vectors from the staged format's Screens_Max before
 * reading, so the format must be selected first, and each record starts with a line passed over by
 * ignore(). The committers walk the staged vector sizes, so they write exactly the rows that the
 * readers produced. The equipment records also carry the screen settings in their closing lines,
 * which are kept only for records (0, 0) to (0, 5).
 */
#include "project/prt_equipment_sections.h"

#include "model/screen_tables.h"
#include "project/project_model.h"
#include "project/prt_reading.h"
#include "project/staged_project.h"

namespace tolmar {

namespace {

// N is the format's screen count; most sections hold N + 1 records per element, and back colours
// hold N.
int screensOf(const StagedProject& out) { return out.format.Screens_Max; }

int32_t strictLong(PrtLineReader& in) { return in.strict(FieldType::Long); }

// Lines 10..25 of equipment record (s, j): meaningful only in records (0, 0)..(0, 5).
void readSettingsLines(PrtLineReader& in, int s, int j, ScreenSettings& out)
{
    constexpr int kLines = 16;
    // Every equipment record has 16 settings lines, so outside (0, 0) to (0, 5) all of them are
    // skipped and the record length stays the same.
    if (s != 0 || j > 5) {
        in.skip(kLines);
        return;
    }
    switch (j) {
    case 0:
        // Record (0, 0) holds the 16 Num_Net_Screen values.
        for (int k = 0; k < kLines; ++k)
            out.Num_Net_Screen[k] = in.lenientInteger();
        break;
    case 1:
        for (int k = 0; k < kLines; ++k)
            out.tabCaptions[k] = in.text();
        break;
    case 2:
        for (int k = 0; k < kLines; ++k)
            out.maskWord0[k] = in.lenient(FieldType::Long);
        break;
    // Record (0, 3) keeps nothing: one line is read and dropped and the other 15 are skipped,
    // which still makes 16.
    case 3:
        (void)in.lenient(FieldType::Long);
        in.skip(kLines - 1);
        break;
    case 4:
        for (int k = 0; k < kLines; ++k)
            out.maskWord1[k] = in.lenient(FieldType::Long);
        break;
    // Record (0, 5): the seven warning-line fields plus nine skipped lines make 16.
    default:
        out.warning.Screen = in.lenientInteger();
        out.warning.X = in.lenientInteger();
        out.warning.Y = in.lenientInteger();
        out.warning.ForeColor = in.lenient(FieldType::Long);
        out.warning.BackColor = in.lenient(FieldType::Long);
        out.warning.Block = in.lenientInteger();
        out.warning.Out = in.lenientInteger();
        in.skip(kLines - 7);
        break;
    }
}

} // namespace

void readEquipment(PrtLineReader& in, StagedProject& out)
{
    EquipmentRecords& r = out.equipment;
    const int n = screensOf(out);
    // Mechanisms are sized even for class 1, so commitEquipment still has N + 1 screens to clear.
    r.mechanisms.assign(static_cast<size_t>(n) + 1, {});
    // Class 1 files have no section 6, so nothing is read and the reader stays at the next
    // section.
    r.hasEquipment = out.format.PRT_Class != 1;
    if (!r.hasEquipment)
        return;
    for (int s = 0; s <= n; ++s) {
        for (int j = 0; j <= 32; ++j) {
            MechanismRecord& m = r.mechanisms[s][j];
            in.ignore();
            m.Exist = in.strictInteger();
            m.X = in.strictInteger();
            m.Y = in.strictInteger();
            m.W = in.strictInteger();
            m.H = in.strictInteger();
            m.Kind = strictLong(in);
            m.Block = in.strictByte();
            m.Out = in.strictByte();
            // The settings lines follow the eight mechanism fields in every record.
            readSettingsLines(in, s, j, r.settings);
        }
    }
}

void readTextLabels(PrtLineReader& in, StagedProject& out)
{
    auto& labels = out.equipment.textLabels;
    labels.assign(static_cast<size_t>(screensOf(out)) + 1, {});
    // Each screen has 65 label records, 0 to 64, with one passed-over line first and then nine
    // fields.
    for (auto& screen : labels) {
        for (TextLabelRecord& t : screen) {
            in.ignore();
            t.Exist = in.strictInteger();
            t.X = in.strictInteger();
            t.Y = in.strictInteger();
            t.ForeColor = strictLong(in);
            t.Caption = in.text();
            t.FontName = in.text();
            t.Bold = in.strictInteger();
            t.Italic = in.strictInteger();
            t.FontSize = in.strictByte();
        }
    }
}

void readBackColours(PrtLineReader& in, StagedProject& out)
{
    auto& colours = out.equipment.backColours;
    // There are N colours, one for each screen 0 to N-1, unlike the N + 1 records of the other
    // sections.
    colours.assign(static_cast<size_t>(screensOf(out)), 0);
    for (int32_t& c : colours) {
        in.ignore();
        c = strictLong(in);
    }
}

void readTrendPictures(PrtLineReader& in, StagedProject& out)
{
    auto& records = out.equipment.trendPictures;
    records.assign(static_cast<size_t>(screensOf(out)) + 1, {});
    for (TrendPictureRecord& t : records) {
        // After the five fields, one more byte is read strictly and dropped, so a bad value still
        // fails the read.
        in.ignore();
        t.Exist = in.strictInteger();
        t.X = in.strictInteger();
        t.Y = in.strictInteger();
        t.W = in.strictInteger();
        t.H = in.strictInteger();
        (void)in.strictByte();
    }
}

void readClocks(PrtLineReader& in, StagedProject& out)
{
    auto& records = out.equipment.clocks;
    records.assign(static_cast<size_t>(screensOf(out)) + 1, {});
    for (ClockRecord& c : records) {
        in.ignore();
        c.Exist = in.strictInteger();
        c.X = in.strictInteger();
        c.Y = in.strictInteger();
    }
}

void readOperatorControls(PrtLineReader& in, StagedProject& out)
{
    auto& controls = out.equipment.operatorControls;
    controls.assign(static_cast<size_t>(screensOf(out)) + 1, {});
    // Each screen has 33 controls, and each control record has a second passed-over line between
    // Out and W.
    for (auto& screen : controls) {
        for (OperatorControlRecord& c : screen) {
            in.ignore();
            c.Exist = in.strictInteger();
            c.X = in.strictInteger();
            c.Y = in.strictInteger();
            c.Block = in.strictByte();
            c.Out = in.strictByte();
            in.ignore();
            c.W = in.strictInteger();
            c.H = in.strictInteger();
            c.Kind = in.strictByte();
        }
    }
}

void readMenuButtons(PrtLineReader& in, StagedProject& out)
{
    auto& buttons = out.equipment.menuButtons;
    buttons.assign(static_cast<size_t>(screensOf(out)) + 1, {});
    for (auto& screen : buttons) {
        // Each screen has nine menu buttons, 0 to 8.
        for (MenuButtonRecord& m : screen) {
            in.ignore();
            m.Exist = in.strictInteger();
            m.X = in.strictInteger();
            m.Y = in.strictInteger();
            m.Caption = in.text();
            m.Target = in.strictByte();
        }
    }
}

void commitEquipment(const StagedProject& staged, ProjectModel& model)
{
    const EquipmentRecords& r = staged.equipment;
    ScreenTables& t = model.screens;
    t.Screens_Max = staged.format.Screens_Max;
    // All mechanism states are cleared on every commit, before any record is copied.
    t.Vent_State.fill(0);

    for (int s = 0; s < static_cast<int>(r.mechanisms.size()); ++s) {
        for (int j = 0; j <= 32; ++j) {
            // For class 1 only Exist, X and Y are zeroed, and W, H, Kind, Block and Out keep the
            // previous project's values.
            if (!r.hasEquipment) {
                t.Vent_Exist(s, j) = 0;
                t.Vent_X(s, j) = 0;
                t.Vent_Y(s, j) = 0;
                continue;
            }
            const MechanismRecord& m = r.mechanisms[s][j];
            t.Vent_Exist(s, j) = m.Exist;
            t.Vent_X(s, j) = m.X;
            t.Vent_Y(s, j) = m.Y;
            t.Vent_W(s, j) = m.W;
            t.Vent_H(s, j) = m.H;
            t.Vent_Kind(s, j) = m.Kind;
            t.Vent_Block(s, j) = m.Block;
            t.Vent_Out(s, j) = m.Out;
        }
    }
    // Without section 6 the screen masks, Num_Net_Screen and the warning line keep their previous
    // values.
    if (!r.hasEquipment)
        return;
    const ScreenSettings& g = r.settings;
    for (int k = 0; k < 16; ++k) {
        t.Num_Net_Screen(k) = g.Num_Net_Screen[k];
        // Mask word 0 holds items 1 to 16 and word 1 holds items 17 to 32, as ventMaskBit reads
        // them.
        t.Vent_Mask(k, 0) = g.maskWord0[k];
        t.Vent_Mask(k, 1) = g.maskWord1[k];
    }
    t.Varning_Screen = g.warning.Screen;
    t.Varning_X = g.warning.X;
    t.Varning_Y = g.warning.Y;
    t.Varning_ForeColor = g.warning.ForeColor;
    t.Varning_BackColor = g.warning.BackColor;
    t.Varning_Block = g.warning.Block;
    t.Varning_Out = g.warning.Out;
}

void commitTextLabels(const StagedProject& staged, ProjectModel& model)
{
    const auto& labels = staged.equipment.textLabels;
    ScreenTables& t = model.screens;
    for (int s = 0; s < static_cast<int>(labels.size()); ++s) {
        for (int j = 0; j <= 64; ++j) {
            const TextLabelRecord& l = labels[s][j];
            t.Text_Label_Exist(s, j) = l.Exist;
            t.Text_Label_X(s, j) = l.X;
            t.Text_Label_Y(s, j) = l.Y;
            t.Text_Label_ForeColor(s, j) = l.ForeColor;
            t.Text_Label_Caption(s, j) = l.Caption;
            t.Text_Label_FontName(s, j) = l.FontName;
            t.Text_Label_Bold(s, j) = l.Bold;
            t.Text_Label_Italic(s, j) = l.Italic;
            t.Text_Label_FontSize(s, j) = l.FontSize;
        }
    }
}

void commitBackColours(const StagedProject&, ProjectModel&) {}

void commitTrendPictures(const StagedProject& staged, ProjectModel& model)
{
    const auto& records = staged.equipment.trendPictures;
    ScreenTables& t = model.screens;
    // Index i is record i, which holds screen i - 1's trend picture.
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const TrendPictureRecord& g = records[i];
        t.Grafik_Image_Exist(i) = g.Exist;
        t.Grafik_Image_X(i) = g.X;
        t.Grafik_Image_Y(i) = g.Y;
        t.Grafik_Image_W(i) = g.W;
        t.Grafik_Image_H(i) = g.H;
    }
}

void commitClocks(const StagedProject& staged, ProjectModel& model)
{
    const auto& records = staged.equipment.clocks;
    ScreenTables& t = model.screens;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const ClockRecord& c = records[i];
        t.Clock_Exist(i) = c.Exist;
        t.Clock_X(i) = c.X;
        t.Clock_Y(i) = c.Y;
    }
}

void commitOperatorControls(const StagedProject& staged, ProjectModel& model)
{
    const auto& controls = staged.equipment.operatorControls;
    ScreenTables& t = model.screens;
    for (int s = 0; s < static_cast<int>(controls.size()); ++s) {
        for (int j = 0; j <= 32; ++j) {
            const OperatorControlRecord& c = controls[s][j];
            t.Control_Exist(s, j) = c.Exist;
            t.Control_X(s, j) = c.X;
            t.Control_Y(s, j) = c.Y;
            t.Control_Block(s, j) = c.Block;
            t.Control_Out(s, j) = c.Out;
            t.Control_W(s, j) = c.W;
            t.Control_H(s, j) = c.H;
            t.Control_Kind(s, j) = c.Kind;
        }
    }
}

void commitMenuButtons(const StagedProject& staged, ProjectModel& model)
{
    const auto& buttons = staged.equipment.menuButtons;
    ScreenTables& t = model.screens;
    for (int s = 0; s < static_cast<int>(buttons.size()); ++s) {
        for (int j = 0; j <= 8; ++j) {
            const MenuButtonRecord& m = buttons[s][j];
            t.Menu_Exist(s, j) = m.Exist;
            t.Menu_X(s, j) = m.X;
            t.Menu_Y(s, j) = m.Y;
            t.Menu_Caption(s, j) = m.Caption;
            t.Menu_Target(s, j) = m.Target;
        }
    }
}

// Item 1 to 16 tests bit item - 1 of word0's low half, and 17 to 32 test word1, so item 18 tests
// bit 1 of word1; items outside 1 to 32 give false.
bool ventMaskBit(int32_t word0, int32_t word1, int item)
{
    // Only the low 16 bits of each word belong to items.
    const auto low = [](int32_t w) { return static_cast<uint32_t>(w) & 0xFFFFu; };
    if (item >= 1 && item <= 16)
        return (low(word0) >> (item - 1)) & 1u;
    if (item >= 17 && item <= 32)
        return (low(word1) >> (item - 17)) & 1u;
    return false;
}

} // namespace tolmar
