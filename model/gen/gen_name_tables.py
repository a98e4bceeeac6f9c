#!/usr/bin/env python3
"""Generates ../generated_name_tables.cpp from name_tables.txt.

The input holds the block inspector's name tables as written in the catalogue
description; this script parses that text, checks it and writes the C++ lists that
fill NameTables (model/name_tables.h). Run it after changing the input and commit
both:

    python3 model/gen/gen_name_tables.py          # rewrite the source
    python3 model/gen/gen_name_tables.py --check  # fail when it is stale
"""

import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
INPUT = HERE / "name_tables.txt"
OUTPUT = HERE.parent / "generated_name_tables.cpp"

DASH = "—"
BLANK = " " * 12
TYPE_GROUPS = 48

# Construction order of the tables.
ORDER = [
    "OUT_Name", "OUT_Name_RS4", "OUT_Name_SUM", "OUT_Name_AND", "OUT_Name_OR",
    "OUT_Name_MUX", "OUT_Name_PID", "OUT_Name_PAN", "OUT_Name_MIN", "OUT_Name_TIM",
    "OUT_Name_OSC", "OUT_Name_UNI",
    "INP_Name", "INP_Name_RS4", "INP_Name_SUM", "INP_Name_AND", "INP_Name_OR",
    "INP_Name_MUX", "INP_Name_PID", "INP_Name_PAN", "INP_Name_TIM", "INP_Name_OSC",
    "INP_Name_UNI",
]


class TableError(Exception):
    pass


def fail(msg):
    raise TableError(msg)


def read_lines(path):
    return [line for line in path.read_text(encoding="utf-8").split("\n") if not line.startswith("#")]


def cells_of(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def is_rule(cells):
    return set("".join(cells)) <= set("-")


def entry_text(cell, where):
    if cell == DASH:
        return BLANK
    m = re.fullmatch(r'"([^"]*)"', cell)
    if not m:
        fail(f"{where}: cannot read entry {cell!r}")
    return m.group(1)


def table_after(lines, start, where):
    """Rows of the markdown table that starts after line `start` (header skipped)."""
    i = start + 1
    while i < len(lines) and not lines[i].startswith("|"):
        if lines[i].strip():
            fail(f"{where}: text between heading and table: {lines[i]!r}")
        i += 1
    rows = []
    header = True
    while i < len(lines) and lines[i].startswith("|"):
        cells = cells_of(lines[i])
        if header:
            header = False
        elif not is_rule(cells):
            rows.append(cells)
        i += 1
    if not rows:
        fail(f"{where}: no table")
    return rows


def size_table(lines):
    """{table name: (entries, variants, type code, variant cell)} from the overview table."""
    sizes = {}
    for i, line in enumerate(lines):
        if line.startswith("| Table | Entries |"):
            for cells in table_after(lines, i - 1, "size table"):
                names = re.findall(r"`(\w+)`", cells[0])
                entries = int(cells[1])
                m = re.fullmatch(r"(\d+)\.\.(\d+)", cells[2])
                code = int(cells[3].split()[0])
                cell = int(cells[4])
                if not m or int(m.group(1)) != 0:
                    fail(f"size table: cannot read variants {cells[2]!r}")
                variants = int(m.group(2)) + 1
                if entries != 8 * variants:
                    fail(f"size table: {names} has {entries} entries for {variants} variants")
                if "outputs only" in cells[0] and len(names) != 1:
                    fail("size table: outputs-only row names more than one table")
                for name in names:
                    sizes[name] = (entries, variants, code, cell)
            return sizes
    fail("size table missing")


def heading_line(lines, name):
    pat = re.compile(rf"^`{name}` \((\d+) entries\)[.:]")
    found = [(i, int(m.group(1))) for i, line in enumerate(lines) if (m := pat.match(line))]
    if len(found) != 1:
        fail(f"{name}: heading found {len(found)} times")
    return found[0]


def type_table(lines, name):
    at, count = heading_line(lines, name)
    if count != 8 * TYPE_GROUPS:
        fail(f"{name}: {count} entries, expected {8 * TYPE_GROUPS}")
    m = re.search(r"Types whose eight entries are all blank: (.+)\.$", lines[at])
    if not m:
        fail(f"{name}: list of blank types missing")
    blank_types = {}
    for item in m.group(1).split(", "):
        code, mnemonic = item.split()
        blank_types[int(code)] = mnemonic
    groups = {}
    mnemonics = {}
    for cells in table_after(lines, at, name):
        if len(cells) != 9:
            fail(f"{name}: row {cells[0]!r} has {len(cells) - 1} entries")
        code, mnemonic = cells[0].split()
        code = int(code)
        if code in groups or code in blank_types:
            fail(f"{name}: type {code} given twice")
        groups[code] = [entry_text(c, f"{name} type {code}") for c in cells[1:]]
        mnemonics[code] = mnemonic
    for code in blank_types:
        groups[code] = [BLANK] * 8
    mnemonics.update(blank_types)
    if sorted(groups) != list(range(1, TYPE_GROUPS + 1)):
        fail(f"{name}: types 1..{TYPE_GROUPS} must each appear once")
    entries = [e for code in range(1, TYPE_GROUPS + 1) for e in groups[code]]
    labels = [f"{code} {mnemonics[code]}" for code in range(1, TYPE_GROUPS + 1)]
    return entries, labels


def variant_table(lines, name, sizes):
    at, count = heading_line(lines, name)
    if name not in sizes:
        fail(f"{name}: not in the size table")
    size, variants, _, _ = sizes[name]
    if count != size:
        fail(f"{name}: heading says {count} entries, size table {size}")
    rows = table_after(lines, at, name)
    if [int(r[0]) for r in rows] != list(range(variants)):
        fail(f"{name}: variants must run 0..{variants - 1}")
    entries = []
    for cells in rows:
        if len(cells) != 9:
            fail(f"{name}: variant {cells[0]} has {len(cells) - 1} entries")
        entries += [entry_text(c, f"{name} variant {cells[0]}") for c in cells[1:]]
    return entries, [f"variant {v}" for v in range(variants)]


def check_traps(lines, tables):
    text = "\n".join(lines)
    if f"{DASH} stands for an entry of twelve blanks" not in text:
        fail("meaning of the dash missing")
    m = re.search(r"not twelve characters long: (.+?)\.", text)
    if not m:
        fail("list of odd-length entries missing")
    odd = set(re.findall(r'"([^"]+)"', m.group(1)))
    found = {e for entries, _ in tables.values() for e in entries if len(e) != 12}
    if found != odd:
        fail(f"odd-length entries {sorted(found)} differ from the listed {sorted(odd)}")
    max_text = "Выход M\u0410\u0425   "  # Latin M, Cyrillic А and Х
    if tables["OUT_Name"][0][3] != max_text or tables["INP_Name"][0][3] != max_text:
        fail("the A_I MAX label lost its mixed letters")


def cpp_literal(text):
    if any(ch in '"\\' or ord(ch) < 32 for ch in text):
        fail(f"cannot write {text!r} as a literal")
    return 'u"' + text + '"'


def generate(lines):
    sizes = size_table(lines)
    if sorted(sizes) != sorted(n for n in ORDER if n not in ("OUT_Name", "INP_Name")):
        fail("size table names other tables than expected")
    tables = {}
    for name in ORDER:
        if name in ("OUT_Name", "INP_Name"):
            tables[name] = type_table(lines, name)
        else:
            tables[name] = variant_table(lines, name, sizes)
    check_traps(lines, tables)

    blocks = []
    for name in ORDER:
        entries, labels = tables[name]
        rows = []
        for g, label in enumerate(labels):
            group = entries[8 * g : 8 * g + 8]
            rows.append(f"    // {label}\n    " + ", ".join(cpp_literal(e) for e in group) + ",")
        blocks.append(f"constexpr const char16_t* k{name}[] = {{\n" + "\n".join(rows) + "\n};")
    fills = "\n".join(f"    fill(t.{name}, k{name});" for name in ORDER)

    return f"""// Generated by model/gen/gen_name_tables.py from model/gen/name_tables.txt.
// Do not edit: change the input and run the script again.
#include "model/name_tables.h"

#include <cstddef>
#include <string>

namespace tolmar {{

namespace {{

{chr(10).join(f"{b}{chr(10)}" for b in blocks)}
template <typename Table, std::size_t N>
void fill(Table& table, const char16_t* const (&entries)[N])
{{
    static_assert(N == Table::size, "list length differs from the table size");
    // The entries are constants of the program: the strings use them in place.
    for (std::size_t i = 0; i < N; ++i) {{
        const char16_t* e = entries[i];
        const auto length = static_cast<qsizetype>(std::char_traits<char16_t>::length(e));
        table(static_cast<long long>(i)) = QString::fromRawData(reinterpret_cast<const QChar*>(e), length);
    }}
}}

}} // namespace

void buildNameTables(NameTables& t)
{{
{fills}
}}

}} // namespace tolmar
"""


def main():
    try:
        source = generate(read_lines(INPUT))
    except TableError as e:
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
