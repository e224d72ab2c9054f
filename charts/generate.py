#!/usr/bin/env python3
"""Write the three chart sources wood.csv, easton.csv and amo.csv.

Run by hand from anywhere (python3 charts/generate.py); the CSV files are
written beside this script and committed. The build turns them into
QUILLMAR.DA1, QUILLMAR.DA2 and QUILLMAR.DA3. Every number in the charts is
either copied here from a published table (named in the comments and in
README.md) or computed here from such a table by the rule written next to it.
None of the three files is a manufacturer's chart; the numbers are guidance.

Standard library only.
"""

import math
import os
import sys
from collections import Counter
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))

KEY_CAPACITY = 5


def round_half_up(value):
    """Nearest integer, halves away from zero (Python's round() would go to even)."""
    exact = Fraction(value)
    half = Fraction(1, 2)
    return math.floor(exact + half) if exact >= 0 else -math.floor(-exact + half)


# ---------------------------------------------------------------------------
# Wood chart (QUILLMAR.DA1): key = arrow length text "23".."30" + group 0..11.
#
# Group g is the 5-lb band 40+5g .. 44+5g of bow weight on a longbow without
# sight window; the program moves a longbow with sight window one group up and
# a recurve two groups up.
# ---------------------------------------------------------------------------

WOOD_LENGTHS = range(23, 31)
WOOD_GROUPS = range(12)

# Henry Bodnik's Spine Table for Wooden Shafts (Bearpaw Products), the rows we
# use, as printed: row label -> {arrow length: (diameter, spine low, spine high)}.
BODNIK = {
    "41-45": {26: ("5/16", 40, 45), 27: ("11/32", 40, 45), 28: ("11/32", 50, 55),
              29: ("11/32", 50, 55), 30: ("11/32", 55, 60), 31: ("11/32", 60, 65),
              32: ("11/32", 65, 70)},
    "46-50": {26: ("11/32", 45, 50), 27: ("11/32", 45, 50), 28: ("11/32", 50, 55),
              29: ("11/32", 55, 60), 30: ("11/32", 60, 65), 31: ("11/32", 65, 70),
              32: ("11/32", 75, 80)},
    "50-55": {26: ("11/32", 50, 55), 27: ("11/32", 50, 55), 28: ("11/32", 55, 60),
              29: ("11/32", 60, 65), 30: ("11/32", 65, 70), 31: ("11/32", 70, 75),
              32: ("11/32", 75, 80)},
    "55-60": {26: ("11/32", 55, 60), 27: ("11/32", 55, 60), 28: ("11/32", 60, 65),
              29: ("11/32", 65, 70), 30: ("11/32", 70, 75), 31: ("11/32", 75, 80),
              32: ("11/32", 80, 85)},
    "60-65": {26: ("11/32", 60, 65), 27: ("11/32", 60, 65), 28: ("11/32", 65, 70),
              29: ("11/32", 70, 75), 30: ("11/32", 75, 80), 31: ("11/32", 80, 85),
              32: ("11/32", 85, 90)},
}

# Groups 0-4 (40-64 lb) read the Bodnik row that covers most of their band;
# a 40-lb bow, in Bodnik's 36-40 row, is read with 41-44 lb.
WOOD_ROW_OF_GROUP = {0: "41-45", 1: "46-50", 2: "50-55", 3: "55-60", 4: "60-65"}
WOOD_LAST_PUBLISHED_GROUP = 4

# Bodnik's rows 50-55, 55-60 and 60-65 rise by exactly 5 lb of spine per row in
# every column; heavier groups continue that step from the 60-65 row.
WOOD_SPINE_PER_GROUP = 5
# ACS Bows: 5 lb of spine less for each inch of arrow below 28"; used from
# Bodnik's first column (26") down to 23".
WOOD_SPINE_PER_INCH = 5
WOOD_FIRST_PUBLISHED_LENGTH = 26

# The published table shows 11/32" up to an 85-90 lb spine; above that our
# estimate is 23/64". Below 40 lb of spine it shows 5/16" only.
WOOD_SMALL_BELOW = 40
WOOD_LARGE_FROM = 90


def wood_diameter_for(spine_low):
    if spine_low < WOOD_SMALL_BELOW:
        return "5/16"
    if spine_low < WOOD_LARGE_FROM:
        return "11/32"
    return "23/64"


def wood_spine_text(low, high):
    # No pound sign: "100-105#" would not fit the 7-character field, and every
    # spine is written alike.
    return f"{low}-{high}"


def wood_cell(length, group):
    """(spine text, shaft text, how) for one wood key."""
    row_group = min(group, WOOD_LAST_PUBLISHED_GROUP)
    row = BODNIK[WOOD_ROW_OF_GROUP[row_group]]
    read_length = max(length, WOOD_FIRST_PUBLISHED_LENGTH)
    diameter, low, high = row[read_length]
    if group == row_group and length == read_length:
        return wood_spine_text(low, high), diameter, "published"
    shift = (group - row_group) * WOOD_SPINE_PER_GROUP
    shift -= (read_length - length) * WOOD_SPINE_PER_INCH
    low += shift
    high += shift
    return wood_spine_text(low, high), wood_diameter_for(low), "computed"


def wood_records():
    records = []
    for length in WOOD_LENGTHS:
        for group in WOOD_GROUPS:
            spine, shaft, _ = wood_cell(length, group)
            records.append([f"{length}{group}", spine, shaft])
    return records


# ---------------------------------------------------------------------------
# Easton aluminium chart (QUILLMAR.DA2): key = arrow length 23..33 + column 0..10.
# ---------------------------------------------------------------------------

EASTON_LENGTHS = range(23, 34)
EASTON_COLUMNS = range(11)
EASTON_ROWS = 7

# The diagonal of Easton's Target Arrow Size Selection chart PN 301055-A:
# cell (row r, length L) holds step r + L - 24 of this progression (below 0 it
# stays at step 0). RX7 target shafts are left out: they are named by diameter
# only and are not hunting shafts. Step 6 is "1816, 1814" as on every other
# cell of that diagonal (two cells print "1816, 1913").
EASTON_STEPS = [
    ["1214"],
    ["1416", "1516", "1514"],
    ["1514"],
    ["1614"],
    ["1616", "1714"],
    ["1716"],
    ["1816", "1814"],
    ["1914", "1913"],
    ["1914", "1916", "2013"],
    ["1916", "2013", "2014"],
    ["2114", "2016"],
    ["2114", "2213"],
    ["2213", "2214", "2312"],
    ["2214", "2314", "2413"],
    ["2314", "2413", "2315"],
    ["2512", "2613", "2712"],
]
# The printed chart repeats the last full step for three cells, then shows
# "2613, 2712" once, then no shaft at all (a black cell).
EASTON_LAST_REPEATS = 3
EASTON_END_STEP = ["2613", "2712"]
EASTON_LAST_PRINTED_STEP = len(EASTON_STEPS) - 1 + EASTON_LAST_REPEATS
# Where the maker prints no shaft (its black cell and every cell past it on
# its diagonal) every key still needs shafts: our estimate keeps the sizes of
# the last printed cell and adds 2419, the one tube of our weight table
# stiffer than both of them.
EASTON_BEYOND_STEP = ["2613", "2712", "2419"]

# The maker's rows as printed, by recurve weight (fingers, carbon limbs): row
# 0 is "under 20 lb". Its adjusted weight is the bow weight with +-3 lb for
# every 25 grains of point above or below 100.
MAKER_RECURVE_ROWS = [(0, 19), (21, 26), (27, 31), (32, 35), (36, 39), (40, 43),
                      (44, 47), (48, 52), (53, 57), (58, 62), (63, 67), (68, 73)]
MAKER_LAST_LENGTH = 32
# Rows past the last printed one are ours: 6 lb wide, as the last printed row.
MAKER_EXTRA_ROW_WIDTH = 6
MAKER_EXTRA_ROWS = 4

# The program's recurve column thresholds; column c holds the effective
# weights from threshold c up to the next one, less 1, and the twelfth band
# folds into column 10.
RECURVE_THRESHOLDS = [26, 31, 36, 41, 46, 51, 56, 61, 67, 73, 79, 85, 91]
# The program takes 6 lb off a bow shot with 90-110 grain heads, where the
# maker's chart, made for 100-grain points, takes nothing; with every other
# head class the two differ by the same 6 lb. So an effective weight + 6 lb
# is a weight on the maker's scale.
MAKER_SCALE_OFFSET = 6


def maker_rows():
    """Every recurve row: the printed ones, then ours past them."""
    rows = list(MAKER_RECURVE_ROWS)
    for _ in range(MAKER_EXTRA_ROWS):
        low = rows[-1][1] + 1
        rows.append((low, low + MAKER_EXTRA_ROW_WIDTH - 1))
    return rows


def column_band(column):
    """The recurve effective weights of a column (first, last)."""
    following = column + 2 if column == EASTON_COLUMNS[-1] else column + 1
    return RECURVE_THRESHOLDS[column], RECURVE_THRESHOLDS[following] - 1


def maker_row_of_column(column):
    """The maker's row holding most of the column's band on the maker's scale; on a tie the stiffer."""
    first, last = (w + MAKER_SCALE_OFFSET for w in column_band(column))
    held = [max(0, min(last, high) - max(first, low) + 1) for low, high in maker_rows()]
    most = max(held)
    if most == 0 or held[-1] == most:
        fail(f"column {column}: its band {first}-{last} lies past the maker's rows")
    return max(row for row, count in enumerate(held) if count == most)


def easton_step(column, length):
    """(sizes, mark) for one Easton key: P printed, X1 carried along the diagonal, X2 our estimate."""
    row = maker_row_of_column(column)
    step = max(0, row + length - 24)
    if step > EASTON_LAST_PRINTED_STEP:
        return EASTON_BEYOND_STEP, "X2"
    printed = row < len(MAKER_RECURVE_ROWS) and length <= MAKER_LAST_LENGTH
    mark = "P" if printed else "X1"
    last = len(EASTON_STEPS) - 1
    if step <= last:
        return EASTON_STEPS[step], mark
    if step < EASTON_LAST_PRINTED_STEP:
        return EASTON_STEPS[last], mark
    return EASTON_END_STEP, mark


# Tube weight from the size code: outside diameter in 64ths, wall in
# thousandths, 7075 aluminium at 2.81 g/cm3.
DENSITY_7075 = 2.81  # g/cm3
CM3_PER_IN3 = 16.387064
GRAINS_PER_GRAM = 15.4323584

# Alloy factors against 7075: 7178 (XX78) and 5086 (Eagle).
MODEL_FACTOR = {"XX75": Decimal("1"), "XX78": Decimal("1.007"), "Eagle": Decimal("0.947")}
# Sizes named as XX78 Super Slam / Camo Extreme on Easton's hunting chart help page.
XX78_SIZES = {"2213", "2314", "2413", "2514", "2613"}

# The computed 7075 table of the chart notes, to check the formula against.
GRAINS_PER_INCH_TABLE = {
    "1214": "5.42", "1413": "5.97", "1416": "7.24", "1514": "6.89", "1516": "7.80",
    "1614": "7.38", "1616": "8.36", "1714": "7.86", "1716": "8.92", "1813": "7.79",
    "1814": "8.35", "1816": "9.47", "1913": "8.24", "1914": "8.84", "1916": "10.03",
    "2013": "8.69", "2014": "9.33", "2016": "10.59", "2018": "11.83", "2020": "13.06",
    "2113": "9.15", "2114": "9.82", "2115": "10.49", "2117": "11.81", "2212": "8.89",
    "2213": "9.60", "2214": "10.31", "2215": "11.01", "2216": "11.71", "2219": "13.78",
    "2312": "9.31", "2314": "10.79", "2315": "11.53", "2317": "12.99", "2318": "13.72",
    "2412": "9.72", "2413": "10.51", "2419": "15.10", "2512": "10.14", "2514": "11.77",
    "2613": "11.41", "2712": "10.98",
}


def grains_per_inch_7075(size):
    outside = int(size[:2]) / 64
    wall = int(size[2:]) / 1000
    area = math.pi * wall * (outside - wall)  # square inches
    grains = area * CM3_PER_IN3 * DENSITY_7075 * GRAINS_PER_GRAM
    return Decimal(repr(grains)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)


# Bare-shaft weights of XX75 and XX78 sizes (one row serves both models) from a third party's
# table: the "Dynamic Spine Calculator" spreadsheet (rev. 12-25-10, sheet "Dynamic Spine
# Calculator", column "GPI" = weight at 29" / 29, rounded to 0.01). Where Easton's current
# product page gives a weight per inch, this table agrees within 0.1 grains per inch. Its X7
# rows are another model and are not used.
TRANSCRIBED_GRAINS_PER_INCH = {
    "1416": "7.14", "1516": "7.28", "1616": "8.34", "1713": "7.45", "1716": "9.03",
    "1813": "7.83", "1816": "9.24", "1820": "12.20", "1913": "8.31", "1914": "9.24",
    "1916": "10.03", "1918": "12.00", "2013": "9.03", "2016": "10.52", "2018": "12.31",
    "2020": "13.52", "2113": "9.31", "2114": "9.83", "2115": "10.79", "2117": "11.97",
    "2213": "9.79", "2215": "10.76", "2216": "12.00", "2219": "13.72", "2312": "9.55",
    "2314": "10.59", "2315": "11.66", "2317": "13.28", "2413": "10.41", "2419": "14.55",
    "2514": "11.31", "2613": "11.72",
}
# The same table's weights at 29", to check the rounding of the figures above.
TRANSCRIBED_WEIGHT_AT_29 = {
    "1416": "207", "1516": "211", "1616": "242", "1713": "216", "1716": "262", "1813": "227",
    "1816": "268", "1820": "353.8", "1913": "241", "1914": "268", "1916": "291", "1918": "348",
    "2013": "262", "2016": "305", "2018": "357", "2020": "392", "2113": "270", "2114": "285",
    "2115": "313", "2117": "347", "2213": "284", "2215": "312", "2216": "348", "2219": "398",
    "2312": "277", "2314": "307", "2315": "338", "2317": "385", "2413": "302", "2419": "422",
    "2514": "328", "2613": "340",
}


def grains_per_inch(size, model):
    """(grains per inch, how).

    XX75 and XX78: transcribed where the table lists the size (one row serves
    both), else the 7075 tube of the size code, to 0.01 grain. Any other row is
    the XX75 figure of its size times the model's alloy factor, exactly (up to
    five decimals): the same tube in a lighter or heavier alloy. An Eagle taken
    from the tube geometry instead would come out heavier than the XX75 of its
    size where the geometry runs above the transcribed weight (1516: 7.80
    against 7.28).
    """
    if model in ("XX75", "XX78") and size in TRANSCRIBED_GRAINS_PER_INCH:
        return Decimal(TRANSCRIBED_GRAINS_PER_INCH[size]), "transcribed"
    if model == "XX75":
        return grains_per_inch_7075(size), "computed"
    xx75, _ = grains_per_inch(size, "XX75")
    return xx75 * MODEL_FACTOR[model], "computed"


def shaft_weight(size, model, length):
    return round_half_up(grains_per_inch(size, model)[0] * length)


MODEL_ORDER = ["XX75", "XX78", "Eagle"]
# A row whose weight we computed (no published figure: an Eagle, or an XX75 of
# a size the weight table lacks) shows its model with this mark: "Eagle*".
COMPUTED_MARK = "*"


def model_text(size, model):
    computed = grains_per_inch(size, model)[1] == "computed"
    return model + COMPUTED_MARK if computed else model


def easton_rows(sizes, length):
    """Up to seven (size, model, weight) rows.

    Every size gets its XX75 row, then XX78 rows where that model exists, then
    Eagle rows while there is room. The rows are shown size by size, lighter
    sizes (by XX75 weight) first, each size's models in the order XX75, XX78,
    Eagle.
    """
    wanted = [(s, "XX75") for s in sizes]
    wanted += [(s, "XX78") for s in sizes if s in XX78_SIZES]
    wanted += [(s, "Eagle") for s in sizes]
    wanted = wanted[:EASTON_ROWS]
    wanted.sort(key=lambda r: (shaft_weight(r[0], "XX75", length), r[0], MODEL_ORDER.index(r[1])))
    return [(s, model_text(s, m), str(shaft_weight(s, m, length))) for s, m in wanted]


def easton_records():
    records = []
    for length in EASTON_LENGTHS:
        for column in EASTON_COLUMNS:
            sizes, _ = easton_step(column, length)
            fields = [f"{length}{column}"]
            rows = easton_rows(sizes, length)
            for shaft, model, weight in rows:
                fields += [shaft, model, weight]
            fields += ["", "", ""] * (EASTON_ROWS - len(rows))
            records.append(fields)
    return records


# ---------------------------------------------------------------------------
# AMO minimum arrow weight (QUILLMAR.DA3): key = arrow length 23..33 + class 0..11.
# ---------------------------------------------------------------------------

AMO_LENGTHS = range(23, 34)
AMO_CLASSES = range(12)
AMO_FLOOR = 150

# AMO minimum recommended arrow weights, recurve bows, grains, columns 25".."33",
# as transcribed from the Easton Arrow Tuning and Maintenance Guide (2nd ed.).
# Row index = class: up to 33, 34-41, 42-46, 47-52, 53-58, 59-63, 64-69, 70-75, 76-81 lb.
AMO_PUBLISHED_FIRST_LENGTH = 25
AMO_PUBLISHED = [
    [150, 150, 150, 150, 150, 150, 150, 150, 150],
    [150, 150, 150, 150, 150, 150, 150, 151, 165],
    [150, 150, 150, 150, 150, 163, 179, 195, 211],
    [150, 150, 150, 167, 185, 203, 222, 240, 258],
    [150, 163, 183, 203, 224, 244, 264, 285, 305],
    [172, 195, 217, 240, 262, 284, 307, 329, 352],
    [202, 227, 251, 276, 300, 325, 350, 374, 399],
    [232, 259, 286, 312, 339, 365, 392, 419, 445],
    [262, 291, 320, 348, 377, 406, 435, 463, 492],
]
# The extrapolated rows 10-12 of the chart notes (not published), to check ours.
AMO_NOTES_EXTRAPOLATED = [
    [292, 323, 354, 384, 415, 447, 478, 508, 539],
    [322, 355, 389, 420, 454, 487, 520, 552, 585],
    [352, 387, 423, 456, 492, 528, 563, 597, 632],
]


def amo_table():
    """Exact (Fraction) weights for every class and length, before rounding."""
    table = [[Fraction(w) for w in row] for row in AMO_PUBLISHED]
    # Classes 9-11: each length column continues at the mean of its last three
    # published steps (classes 5 -> 8).
    last = len(AMO_PUBLISHED) - 1
    for extra in range(1, 4):
        row = []
        for col in range(len(AMO_PUBLISHED[0])):
            step = Fraction(table[last][col] - table[last - 3][col], 3)
            row.append(table[last][col] + extra * step)
        table.append(row)
    # 23" and 24": each class row continues below 25" at its mean step per inch
    # from 25" to 33", never below the 150-grain floor.
    for row in table:
        per_inch = (row[-1] - row[0]) / 8
        row[:0] = [max(Fraction(AMO_FLOOR), row[0] - per_inch * k) for k in (2, 1)]
    return table


def amo_records():
    table = amo_table()
    records = []
    for length in AMO_LENGTHS:
        for amo_class in AMO_CLASSES:
            weight = round_half_up(table[amo_class][length - AMO_LENGTHS.start])
            records.append([f"{length}{amo_class}", str(weight)])
    return records


# ---------------------------------------------------------------------------
# Checks and output
# ---------------------------------------------------------------------------

EASTON_HEADER = ["Key"] + [f"{f}{n}" for n in range(1, 8) for f in ("Shaft", "Model", "Weight")]

CHARTS = [
    ("wood.csv", ["Key", "Spine", "Shaft"], [KEY_CAPACITY, 7, 5], 96, wood_records),
    ("easton.csv", EASTON_HEADER, [KEY_CAPACITY] + [7] * 21, 121, easton_records),
    ("amo.csv", ["Key", "MinWeight"], [KEY_CAPACITY, 7], 132, amo_records),
]


def fail(message):
    sys.exit(f"generate.py: {message}")


def check_sources():
    for size, expected in GRAINS_PER_INCH_TABLE.items():
        if grains_per_inch_7075(size) != Decimal(expected):
            fail(f"gr/in of {size}: {grains_per_inch_7075(size)} against {expected}")
    for size, weight in TRANSCRIBED_WEIGHT_AT_29.items():
        per_inch = (Decimal(weight) / 29).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
        if per_inch != Decimal(TRANSCRIBED_GRAINS_PER_INCH[size]):
            fail(f"transcribed gr/in of {size}: {TRANSCRIBED_GRAINS_PER_INCH[size]} against {weight} / 29")
    table = amo_table()
    for offset, expected in enumerate(AMO_NOTES_EXTRAPOLATED):
        got = [round_half_up(w) for w in table[len(AMO_PUBLISHED) + offset][2:]]
        if got != expected:
            fail(f"AMO class {len(AMO_PUBLISHED) + offset}: {got} against {expected}")


README_TABLE_HEADER = "| Size | XX75 row | XX75 gr/in | XX78 row | XX78 gr/in | Eagle row | Eagle gr/in |"


def check_readme_weights(records):
    """The grains-per-inch table of README.md gives back every weight of the Easton chart.

    Each row of the chart must have its size and model in the table, with its figure exactly as the
    script uses it and a mark for the model and the weight; the figure times the arrow length, rounded,
    must be the weight in the chart; and the table holds no row the chart lacks.
    """
    with open(os.path.join(HERE, "README.md"), encoding="utf-8") as readme:
        lines = readme.read().splitlines()
    if README_TABLE_HEADER not in lines:
        fail("README.md: the grains-per-inch table is missing")
    printed = {}
    for line in lines[lines.index(README_TABLE_HEADER) + 2:]:
        if not line.startswith("|"):
            break
        cells = [c.strip() for c in line.strip("|").split("|")]
        for model, (row_mark, figure) in zip(MODEL_ORDER, zip(cells[1::2], cells[2::2])):
            if not row_mark and not figure:
                continue
            number, _, weight_mark = figure.partition(" ")
            if not row_mark or not weight_mark:
                fail(f"README.md: {cells[0]} {model} lacks a mark")
            printed[(cells[0], model)] = Decimal(number)
    used = set()
    for record in records:
        length = int(record[0][:2])
        for shaft, shown, weight in zip(record[1::3], record[2::3], record[3::3]):
            if not shaft:
                continue
            model = shown.removesuffix(COMPUTED_MARK)
            if (shown != model) != (grains_per_inch(shaft, model)[1] == "computed"):
                fail(f"easton.csv: {shaft} {shown}: the mark {COMPUTED_MARK} is on exactly the computed weights")
            figure = printed.get((shaft, model))
            if figure is None:
                fail(f"README.md: no grains per inch for {shaft} {model}")
            if figure != grains_per_inch(shaft, model)[0]:
                fail(f"README.md: {shaft} {model} printed {figure}, the script uses {grains_per_inch(shaft, model)[0]}")
            if str(round_half_up(figure * length)) != weight:
                fail(f"README.md: {shaft} {model} × {length} does not give {weight} grains")
            used.add((shaft, model))
    if set(printed) != used:
        fail(f"README.md: rows the chart does not have: {sorted(set(printed) - used)}")
    # The count of marked rows the README gives.
    shown = [m for record in records for s, m in zip(record[1::3], record[2::3]) if s]
    marked = Counter(m for m in shown if m.endswith(COMPUTED_MARK))
    claim = (f"{sum(marked.values())} of the {len(shown)} rows of the chart carry it: "
             f"{marked['Eagle' + COMPUTED_MARK]} Eagle rows and {marked['XX75' + COMPUTED_MARK]} XX75 rows.")
    if claim not in " ".join(" ".join(lines).split()):
        fail(f"README.md does not say: {claim}")


README_CELLS_HEADER = "| Column | " + " | ".join(f'{length}"' for length in EASTON_LENGTHS) + " |"


def readme_cells_table():
    """The README's table of Easton cells: the sizes of every key and the mark of the rule that gives them."""
    lines = [README_CELLS_HEADER, "|---" * (len(EASTON_LENGTHS) + 1) + "|"]
    for column in EASTON_COLUMNS:
        cells = [" ".join([", ".join(easton_step(column, length)[0]), easton_step(column, length)[1]])
                 for length in EASTON_LENGTHS]
        lines.append(f"| {column} | " + " | ".join(cells) + " |")
    return lines


def check_readme_cells():
    """The table of Easton cells in README.md is the one the rules above give, mark for mark."""
    with open(os.path.join(HERE, "README.md"), encoding="utf-8") as readme:
        lines = readme.read().splitlines()
    if README_CELLS_HEADER not in lines:
        fail("README.md: the table of Easton cells is missing")
    start = lines.index(README_CELLS_HEADER)
    expected = readme_cells_table()
    printed = lines[start:start + len(expected)]
    for want, got in zip(expected, printed):
        if want != got:
            fail(f"README.md: the Easton cells read\n{got}\nwhere the rules give\n{want}")


def check_chart(name, header, capacities, count, records):
    if len(header) != len(capacities):
        fail(f"{name}: header and capacities differ")
    if len(records) != count:
        fail(f"{name}: {len(records)} records, expected {count}")
    keys = [r[0] for r in records]
    if len(set(keys)) != len(keys):
        fail(f"{name}: duplicate keys")
    for number, record in enumerate(records, start=1):
        if len(record) != len(header):
            fail(f"{name} record {number}: {len(record)} fields")
        for field, text, capacity in zip(header, record, capacities):
            if len(text) > capacity:
                fail(f"{name} record {number} {field}: '{text}' over {capacity} characters")
            if "," in text or '"' in text or not text.isascii() or not text.isprintable():
                fail(f"{name} record {number} {field}: '{text}' is not a plain field")
        if not record[0]:
            fail(f"{name} record {number}: empty key")


def main():
    # --check: write nothing, and fail when a CSV file beside the script is not what the script makes.
    compare_only = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not compare_only:
        sys.exit("usage: generate.py [--check]")
    check_sources()
    differing = []
    for name, header, capacities, count, make in CHARTS:
        records = make()
        check_chart(name, header, capacities, count, records)
        if name == "easton.csv":
            check_readme_weights(records)
            check_readme_cells()
        lines = [",".join(header)] + [",".join(r) for r in records]
        text = "\n".join(lines) + "\n"
        path = os.path.join(HERE, name)
        if compare_only:
            try:
                with open(path, encoding="ascii", newline="") as shipped:
                    same = shipped.read() == text
            except (OSError, UnicodeDecodeError):
                same = False
            if not same:
                differing.append(name)
            continue
        with open(path, "w", encoding="ascii", newline="\n") as out:
            out.write(text)
        print(f"{name}: {len(records)} records")
    if differing:
        fail(f"{', '.join(differing)} not as generate.py writes it; run python3 charts/generate.py")
    if compare_only:
        print("generate.py: wood.csv, easton.csv and amo.csv are as it writes them")


if __name__ == "__main__":
    main()
