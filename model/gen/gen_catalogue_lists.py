#!/usr/bin/env python3
"""Generates ../generated_catalogue_lists.cpp from catalogue_lists.txt.

The input holds the catalogue's constant lists as written in the catalogue
description; this script parses that text, checks it for consistency and writes
C++ that fills the tables. Run it after changing the input and commit both:

    python3 model/gen/gen_catalogue_lists.py          # rewrite the source
    python3 model/gen/gen_catalogue_lists.py --check  # fail when it is stale
"""

import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
INPUT = HERE / "catalogue_lists.txt"
OUTPUT = HERE.parent / "generated_catalogue_lists.cpp"

ARROW = "→"
ELLIPSIS = "…"


class ListError(Exception):
    pass


def fail(msg):
    raise ListError(msg)


def read_sections(path):
    sections = {}
    current = None
    for raw in path.read_text(encoding="utf-8").split("\n"):
        if raw.startswith("#"):
            continue
        if raw.startswith("@ "):
            current = raw[2:].strip()
            if current in sections:
                fail(f"section {current} twice")
            sections[current] = []
            continue
        if raw.strip() == "":
            continue
        if current is None:
            fail(f"text outside a section: {raw!r}")
        sections[current].append(raw)
    return sections


def one_line(sections, name):
    lines = sections.get(name)
    if not lines or len(lines) != 1:
        fail(f"section {name} must hold one line")
    return lines[0]


def ints(text):
    return [int(x) for x in re.findall(r"\d+", text)]


# --- linear expressions such as "7k + 1", "36 + k", "k + 25", "2j + 2" ---------------

def linear(expr, var):
    coef, const = 0, 0
    for term in expr.split("+"):
        term = term.strip()
        m = re.fullmatch(r"(\d*)([a-z])", term)
        if m:
            if m.group(2) != var:
                fail(f"unknown variable in {expr!r}")
            coef += int(m.group(1) or "1")
        elif re.fullmatch(r"\d+", term):
            const += int(term)
        else:
            fail(f"cannot read expression {expr!r}")
    return lambda v: coef * v + const


# --- type codes and mnemonics --------------------------------------------------------

def no_type_codes(sections):
    line = one_line(sections, "no_types")
    if '"NO_"' not in line:
        fail("no_types: mnemonic missing")
    return ints(line.split(":", 1)[1])


def table_rows(lines):
    rows = []
    for line in lines:
        if not line.startswith("|"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if set("".join(cells)) <= set("-") or cells[0] in ("Type", "Code"):
            continue
        rows.append(cells)
    return rows


def output_pins(sections, no_types):
    """Returns {code: (first, end)} and {code: mnemonic} from the output-pin table."""
    pins, names = {}, {}
    for codes_text, names_text, first, end in table_rows(sections["out_pins"]):
        codes = ints(codes_text)
        if '"NO_" codes' in codes_text:
            codes += no_types
        mnemonics = re.findall(r'"([^"]+)"', names_text)
        for i, code in enumerate(codes):
            if code in pins:
                fail(f"out_pins: code {code} twice")
            pins[code] = (int(first), int(end))
            names[code] = mnemonics[i] if i < len(mnemonics) and mnemonics[i] != "NO_" else "NO_"
    if sorted(pins) != list(range(1, 51)):
        fail("out_pins: codes 1..50 must each appear once")
    for code in no_types:
        if names[code] != "NO_":
            fail(f"out_pins: code {code} has no type")
    return pins, names


def code_of(names, mnemonic):
    for code, name in names.items():
        if name == mnemonic and name != "NO_":
            return code
    fail(f"unknown mnemonic {mnemonic}")


# --- per-type lists ------------------------------------------------------------------

def prt_lines(sections, names):
    line = one_line(sections, "prt_lines")
    listed, zeros = line.split(":", 1)[1].split(". ", 1)
    values = {}
    for item in listed.strip().rstrip(".").split(", "):
        m = re.fullmatch(rf"0 {ARROW} (\d+)", item)
        if m:
            values[0] = int(m.group(1))
            continue
        m = re.fullmatch(r"(\w{3}) (\d+)", item)
        if not m:
            fail(f"prt_lines: cannot read {item!r}")
        values[code_of(names, m.group(1))] = int(m.group(2))
    for mnemonic in re.findall(r"\b([A-Z][A-Z_]{2})\b", zeros.split(" and ")[0]):
        if code_of(names, mnemonic) in values:
            fail(f"prt_lines: {mnemonic} listed and zero")
    return values


def coded_pairs(sections, section, names):
    line = one_line(sections, section)
    values = {}
    for mnemonic, code, value in re.findall(rf"(\w{{3}}) \((\d+)\) {ARROW} (\d+)", line):
        if code_of(names, mnemonic) != int(code):
            fail(f"{section}: {mnemonic} is not code {code}")
        values[int(code)] = int(value)
    if not values:
        fail(f"{section}: nothing read")
    return values


# --- attribute position tables -------------------------------------------------------

def number_list(text):
    """ "0" / "0 to 8" / "4, 11, 1" / "2, 4, 6, …, 16" -> list of numbers."""
    text = text.strip()
    m = re.fullmatch(r"(\d+) to (\d+)", text)
    if m:
        return list(range(int(m.group(1)), int(m.group(2)) + 1))
    items = [x.strip() for x in text.split(",")]
    if ELLIPSIS in items:
        at = items.index(ELLIPSIS)
        head = [int(x) for x in items[:at]]
        if len(head) < 2 or at != len(items) - 2:
            fail(f"cannot read sequence {text!r}")
        step, last = head[1] - head[0], int(items[-1])
        return list(range(head[0], last + 1, step))
    if not all(re.fullmatch(r"\d+", x) for x in items):
        fail(f"cannot read list {text!r}")
    return [int(x) for x in items]


def attr_entries(text, label):
    """One row's entries -> list of (position, offset)."""
    pairs = []
    check = None
    m = re.search(rf"\s*\(position (.+?) {ARROW} (?:cell|text) (.+?)\)$", text)
    if m:
        check = (m.group(1), m.group(2))
        text = text[: m.start()]
    for part in text.split("; "):
        part = part.strip()
        m = re.fullmatch(rf"for (?:\w+ )?(\w) = (\d+) to (\d+), positions? (.+) {ARROW} (?:cells?|text) (.+)", part)
        if m:
            var, lo, hi = m.group(1), int(m.group(2)), int(m.group(3))
            pos_text, val_exprs = m.group(4), [linear(e, var) for e in m.group(5).split(", ")]
            r = re.fullmatch(r"(.+) to (.+)", pos_text)
            for k in range(lo, hi + 1):
                if r:
                    positions = list(range(linear(r.group(1), var)(k), linear(r.group(2), var)(k) + 1))
                else:
                    positions = [linear(e, var)(k) for e in pos_text.split(", ")]
                if len(positions) != len(val_exprs):
                    fail(f"{label}: positions and offsets differ in number: {part!r}")
                pairs += [(p, f(k)) for p, f in zip(positions, val_exprs)]
            continue
        m = re.fullmatch(rf"s {ARROW} s for s = (\d+) to (\d+)", part)
        if m:
            pairs += [(s, s) for s in range(int(m.group(1)), int(m.group(2)) + 1)]
            continue
        m = re.fullmatch(rf"(.+) {ARROW} (.+)", part)
        if not m:
            fail(f"{label}: cannot read {part!r}")
        positions, offsets = number_list(m.group(1)), number_list(m.group(2))
        if len(positions) != len(offsets):
            fail(f"{label}: positions and offsets differ in number: {part!r}")
        pairs += list(zip(positions, offsets))
    if check:
        pos_f, val_f = linear(check[0], "j"), linear(check[1], "j")
        got = dict(pairs)
        for j in range(len(pairs)):
            if pos_f(j) in got and got[pos_f(j)] != val_f(j):
                fail(f"{label}: entry for position {pos_f(j)} disagrees with its formula")
    return pairs


def attr_table(lines, names, label, designer=False):
    entries = {}
    for row in table_rows(lines):
        types_text, text = row
        if designer:
            found = [(m, c) for c, m in re.findall(r"(\d+) (\w{3})", types_text)]
        else:
            found = re.findall(r"(\w{3}) \((\d+)\)", types_text)
        if not found:
            fail(f"{label}: no type in {types_text!r}")
        pairs = attr_entries(text, label)
        for mnemonic, code in found:
            code = int(code)
            if code_of(names, mnemonic) != code:
                fail(f"{label}: {mnemonic} is not code {code}")
            for s, v in pairs:
                if not (0 <= s <= 132 and 0 <= v <= 255):
                    fail(f"{label}: entry ({code}, {s}) -> {v} out of range")
                if entries.get((code, s), v) != v:
                    fail(f"{label}: ({code}, {s}) given twice with different values")
                entries[(code, s)] = v
    return entries


# --- plain lists ---------------------------------------------------------------------

def plain_list(sections, section, expect_count, tail_zero_index=None):
    line = one_line(sections, section)
    body = line.split(";")[0].rsplit(": ", 1)[1]
    body = body.replace("then ", "")
    values = number_list(body)
    if len(values) != expect_count:
        fail(f"{section}: {len(values)} values, expected {expect_count}")
    if tail_zero_index is not None and f"element {tail_zero_index} is 0" not in line:
        fail(f"{section}: closing zero element missing")
    return values


def sca_pins(sections):
    line = one_line(sections, "sca_pin")
    m = re.search(r"elements 0 to 7 are ([\d, ]+?) \(", line)
    if not m or "elements 8 to 15 are 0" not in line:
        fail("sca_pin: cannot read")
    values = number_list(m.group(1))
    if len(values) != 8:
        fail("sca_pin: 8 values expected")
    return values


def sensor_names(sections):
    line = one_line(sections, "sensor_name")
    names = re.findall(r'"([^"]*)"', line.split(":", 1)[1])
    if len(names) != 15 or "element 15 the empty string" not in line:
        fail("sensor_name: 15 names and an empty element 15 expected")
    return names


# --- output --------------------------------------------------------------------------

def cpp_string(text):
    out = []
    for ch in text:
        if ch in '"\\':
            fail("sensor_name: quote or backslash in a name")
        out.append(ch)
    return '"' + "".join(out) + '"'


def int_list(values, per_line=16):
    rows = []
    for i in range(0, len(values), per_line):
        rows.append("    " + ", ".join(str(v) for v in values[i : i + per_line]) + ",")
    return "\n".join(rows)


def generate(sections):
    no_types = no_type_codes(sections)
    pins, names = output_pins(sections, no_types)
    prt = prt_lines(sections, names)
    cell = attr_table(sections["attr_cell"], names, "attr_cell")
    for key, v in attr_table(sections["attr_cell_designer"], names, "attr_cell_designer", designer=True).items():
        if cell.get(key, v) != v:
            fail(f"attr_cell_designer: {key} disagrees")
        cell[key] = v
    text = attr_table(sections["attr_text"], names, "attr_text")
    sp_cell = coded_pairs(sections, "sp_cell", names)
    max_sp = coded_pairs(sections, "max_sp", names)
    action_len = plain_list(sections, "alg_action_len", 8, 8)
    ai_cell = plain_list(sections, "alg_ai_cell", 16, 16)
    then_size = plain_list(sections, "alg_then_size", 16, 16)
    div = plain_list(sections, "do_step_div", 4, 4)
    pid_sp = plain_list(sections, "pid_sp_cell", 12, 12)
    key_kind = plain_list(sections, "panel_key_kind", 23)
    sca = sca_pins(sections)
    sensors = sensor_names(sections)

    for n in range(16):
        if then_size[n] != sum(action_len[b] for b in range(4) if n >> b & 1):
            fail(f"alg_then_size: entry {n} is not the sum of its action lengths")
    for n in range(11):
        if pid_sp[n + 1] != cell.get((26, n), 0):
            fail(f"pid_sp_cell: entry {n + 1} differs from the PID attribute cell")

    def packed(items, per_line):
        return "\n".join("    " + " ".join(items[i : i + per_line]) for i in range(0, len(items), per_line))

    def entries(d):
        return packed([f"{{{t}, {s}, {v}}}," for (t, s), v in sorted(d.items())], 8)

    def pairs(d):
        return packed([f"{{{k}, {v}}}," for k, v in sorted(d.items())], 10)

    pin_rows = "\n".join(f"    {{{t}, {pins[t][0]}, {pins[t][1]}}}, // {names[t]}" for t in sorted(pins))
    sensor_lines = "\n".join(f"    u{cpp_string(n)}," for n in sensors)

    return f"""// Generated by model/gen/gen_catalogue_lists.py from model/gen/catalogue_lists.txt.
// Do not edit: change the input and run the script again.
#include "model/catalogue_tables.h"

#include <cstddef>
#include <cstdint>

namespace tolmar::detail {{

namespace {{

struct AttrEntry {{
    int16_t type;
    int16_t position;
    uint8_t offset;
}};

struct TypeValue {{
    int16_t type;
    int16_t value;
}};

struct PinRow {{
    int16_t type;
    uint8_t first;
    int16_t end;
}};

constexpr TypeValue kPrtLines[] = {{
{pairs(prt)}
}};

constexpr AttrEntry kAttrCell[] = {{
{entries(cell)}
}};

constexpr AttrEntry kAttrText[] = {{
{entries(text)}
}};

constexpr PinRow kOutPins[] = {{
{pin_rows}
}};

constexpr int16_t kScaPin[] = {{
{int_list(sca)}
}};

constexpr const char16_t* kSensorName[] = {{
{sensor_lines}
}};

constexpr int16_t kAlgActionLen[] = {{
{int_list(action_len)}
}};

constexpr TypeValue kSpCell[] = {{
{pairs(sp_cell)}
}};

constexpr TypeValue kMaxSp[] = {{
{pairs(max_sp)}
}};

constexpr uint8_t kAlgAiCell[] = {{
{int_list(ai_cell)}
}};

constexpr uint8_t kAlgThenSize[] = {{
{int_list(then_size)}
}};

constexpr uint8_t kDoStepDiv[] = {{
{int_list(div)}
}};

constexpr uint8_t kPidSpCell[] = {{
{int_list(pid_sp)}
}};

constexpr uint8_t kPanelKeyKind[] = {{
{int_list(key_kind, 23)}
}};

template <typename Table, typename T, std::size_t N>
void fillFrom(Table& table, const T (&values)[N])
{{
    for (std::size_t i = 0; i < N; ++i)
        table(static_cast<long long>(i)) = values[i];
}}

}} // namespace

void fillCatalogueLists(CatalogueTables& c)
{{
    for (const TypeValue& e : kPrtLines)
        c.Type_PRT_Lines(e.type) = e.value;
    for (const AttrEntry& e : kAttrCell)
        c.Type_Attr_Cell(e.type, e.position) = e.offset;
    for (const AttrEntry& e : kAttrText)
        c.Type_Attr_Text(e.type, e.position) = e.offset;
    for (const PinRow& r : kOutPins) {{
        c.Type_First_OUT_Pin(r.type - 1) = r.first;
        c.Type_End_OUT_Pin(r.type - 1) = r.end;
    }}
    fillFrom(c.SCA_Pin, kScaPin);
    for (std::size_t i = 0; i < std::size(kSensorName); ++i)
        c.Sensor_Name(static_cast<long long>(i)) = QString::fromUtf16(kSensorName[i]);
    fillFrom(c.ALG_Action_Len, kAlgActionLen);
    for (const TypeValue& e : kSpCell)
        c.Type_SP_Cell(e.type) = static_cast<uint8_t>(e.value);
    for (const TypeValue& e : kMaxSp)
        c.Type_Max_SP(e.type) = e.value;
    fillFrom(c.ALG_AI_Cell, kAlgAiCell);
    fillFrom(c.ALG_Then_Size, kAlgThenSize);
    fillFrom(c.DO_Step_Div, kDoStepDiv);
    fillFrom(c.PID_SP_Cell, kPidSpCell);
    fillFrom(c.Panel_Key_Kind, kPanelKeyKind);
}}

}} // namespace tolmar::detail
"""


def main():
    try:
        source = generate(read_sections(INPUT))
    except ListError as e:
        print(f"{INPUT.name}: {e}", file=sys.stderr)
        return 1
    if "--check" in sys.argv[1:]:
        current = OUTPUT.read_text(encoding="utf-8") if OUTPUT.exists() else ""
        if current != source:
            print(f"{OUTPUT.name} is stale: run {Path(__file__).name}", file=sys.stderr)
            return 1
        return 0
    OUTPUT.write_text(source, encoding="utf-8", newline="\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
