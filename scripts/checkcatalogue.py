#!/usr/bin/env python3
"""The ctest entry "catalogue": the README's tables of view types and layer
kinds must match the X-macro lists they describe (param/enums/viewtype.h and
param/enums/layerkind.h), row for row: the id, the meaning, the class and
whether it is built, and for a layer kind its creator. A built row's header
must exist and declare its class, and its test must exist. It first proves
itself on a planted tree with one breach of each kind, so that a broken
check cannot pass."""

import argparse
import os
import re
import sys
import tempfile

VIEW_LIST = "param/enums/viewtype.h"
KIND_LIST = "param/enums/layerkind.h"
VIEW_ROW = re.compile(r"\b(NOT_BUILT|BUILT)\(\s*(\d+),\s*(\w+),\s*(\w*),")
KIND_ROW = re.compile(r"\b(NOT_BUILT|BUILT)\(\s*(\d+),\s*(\w+),\s*(\w*),\s*(\w*)\)")
VIEW_HEADING = "| id | meaning | class | header | test |"
KIND_HEADING = "| id | layer kind | class | creator | header | test |"
NONE = "—"
NOT_BUILT = " (not built)"


def list_rows(root, path, pattern):
    """The rows of an X-macro list: (built, id, meaning, class[, creator])."""
    with open(os.path.join(root, path), encoding="utf-8") as source:
        text = source.read().replace("\\\n", " ")
    return [(row[0] == "BUILT", int(row[1])) + row[2:] for row in pattern.findall(text)]


def readme_table(root, heading):
    """The cells of each line of the README table under the heading, with the
    line number."""
    with open(os.path.join(root, "README.md"), encoding="utf-8") as readme:
        lines = readme.read().split("\n")
    rows = []
    for number, line in enumerate(lines):
        if line.strip() != heading:
            continue
        for offset, row in enumerate(lines[number + 2:]):
            if not row.startswith("|"):
                break
            cells = [cell.strip() for cell in row.strip().strip("|").split("|")]
            rows.append((number + 3 + offset, cells))
        break
    return rows


def unquote(cell):
    return cell.strip("`")


def class_cell(built, name):
    """The class cell the README gives a row."""
    if built:
        return "`%s`" % name
    return ("`%s`" % name if name else NONE) + NOT_BUILT


def check_built_files(root, number, name, header, test):
    problems = []
    header_path = os.path.join(root, unquote(header))
    if not os.path.isfile(header_path):
        problems.append((number, "the header %s is missing" % header))
    else:
        with open(header_path, encoding="utf-8") as source:
            if not re.search(r"\bclass %s\b" % re.escape(name), source.read()):
                problems.append((number, "the header %s declares no class %s" % (header, name)))
    if not os.path.isfile(os.path.join(root, unquote(test))):
        problems.append((number, "the test %s is missing" % test))
    return problems


def compare(root, list_path, pattern, heading, expected_cells):
    """(README line, reason) for every difference between the list and its table."""
    rows = list_rows(root, list_path, pattern)
    table = readme_table(root, heading)
    if not table:
        return [(0, "README.md has no table headed %s" % heading)]
    by_id = {}
    problems = []
    for number, cells in table:
        if not cells or not cells[0].isdigit():
            problems.append((number, "a row without an id"))
            continue
        by_id.setdefault(int(cells[0]), []).append((number, cells))
    for row in rows:
        built, ident, meaning, name = row[0], row[1], row[2], row[3]
        found = by_id.pop(ident, [])
        if len(found) != 1:
            problems.append((0, "%s row %d (%s) is in the README %d times" % (list_path, ident, meaning, len(found))))
            continue
        number, cells = found[0]
        want = expected_cells(row)
        if cells[:len(want)] != want:
            problems.append((number, "row %d reads %s where %s says %s" % (ident, cells[:len(want)], list_path, want)))
            continue
        header, test = cells[-2], cells[-1]
        if built:
            problems += check_built_files(root, number, name, header, test)
        elif header != NONE or test != NONE:
            problems.append((number, "row %d is not built and names a header or test" % ident))
    for ident, found in sorted(by_id.items()):
        for number, _ in found:
            problems.append((number, "row %d is not in %s" % (ident, list_path)))
    return problems


def view_cells(row):
    built, ident, meaning, name = row
    return [str(ident), "`%s`" % meaning, class_cell(built, name)]


def kind_cells(row):
    built, ident, meaning, name, creator = row
    if built:
        return [str(ident), "`%s`" % meaning, "`%s`" % name, "`%s`" % creator]
    return [str(ident), "`%s`" % meaning, ("`%s`" % name + NOT_BUILT) if name else NONE, NONE]


def problems_of(root):
    found = [("view types",) + p for p in compare(root, VIEW_LIST, VIEW_ROW, VIEW_HEADING, view_cells)]
    found += [("layer kinds",) + p for p in compare(root, KIND_LIST, KIND_ROW, KIND_HEADING, kind_cells)]
    return found


PLANTED_VIEWS = """#define QUILLON_VIEW_TYPES(BUILT, NOT_BUILT) \\
    BUILT(0, Good, HViewGood, "Good", NoViewTraits) \\
    BUILT(1, NoHeader, HViewGone, "Gone", NoViewTraits) \\
    BUILT(2, WrongClass, HViewWrong, "Wrong", NoViewTraits) \\
    NOT_BUILT(3, Planned, HViewLater, "Later", NoViewTraits) \\
    BUILT(4, Renamed, HViewGood, "Good", NoViewTraits) \\
    BUILT(5, Unlisted, HViewGood, "Good", NoViewTraits) \\
    BUILT(6, NoTest, HViewGood, "Good", NoViewTraits)
"""
PLANTED_KINDS = """#define QUILLON_LAYER_KINDS(BUILT, NOT_BUILT) \\
    NOT_BUILT(0, Own, , ) \\
    BUILT(1, Point, PointCursor, registerKind) \\
    BUILT(2, Made, PointCursor, registerCreator)
"""
PLANTED_README = """# planted

| id | meaning | class | header | test |
|---|---|---|---|---|
| 0 | `Good` | `HViewGood` | `views/good.h` | `tests/good_test.cpp` |
| 1 | `NoHeader` | `HViewGone` | `views/gone.h` | `tests/good_test.cpp` |
| 2 | `WrongClass` | `HViewWrong` | `views/good.h` | `tests/good_test.cpp` |
| 3 | `Planned` | `HViewLater` (not built) | — | — |
| 4 | `OldName` | `HViewGood` | `views/good.h` | `tests/good_test.cpp` |
| 6 | `NoTest` | `HViewGood` | `views/good.h` | `tests/gone_test.cpp` |
| 7 | `Stale` | `HViewGood` | `views/good.h` | `tests/good_test.cpp` |

| id | layer kind | class | creator | header | test |
|---|---|---|---|---|---|
| 0 | `Own` | — | — | — | — |
| 1 | `Point` | `PointCursor` | `registerKind` | `views/point.h` | `tests/good_test.cpp` |
| 2 | `Made` | `PointCursor` | `registerKind` | `views/point.h` | `tests/good_test.cpp` |
"""
# The breaches planted above, as (table, README line or 0, start of the reason).
PLANTED_BREACHES = {
    ("view types", 6, "the header `views/gone.h` is missing"),
    ("view types", 7, "the header `views/good.h` declares no class HViewWrong"),
    ("view types", 9, "row 4 reads"),
    ("view types", 0, "param/enums/viewtype.h row 5 (Unlisted) is in the README 0 times"),
    ("view types", 10, "the test `tests/gone_test.cpp` is missing"),
    ("view types", 11, "row 7 is not in"),
    ("layer kinds", 17, "row 2 reads"),
}


def self_test():
    with tempfile.TemporaryDirectory() as root:
        files = {
            VIEW_LIST: PLANTED_VIEWS,
            KIND_LIST: PLANTED_KINDS,
            "README.md": PLANTED_README,
            "views/good.h": "class HViewGood\n{\n};\n",
            "views/point.h": "class PointCursor\n{\n};\n",
            "tests/good_test.cpp": "\n",
        }
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as planted:
                planted.write(text)
        found = problems_of(root)
    missed = [b for b in PLANTED_BREACHES
              if not any(f[0] == b[0] and f[1] == b[1] and f[2].startswith(b[2]) for f in found)]
    extra = [f for f in found
             if not any(f[0] == b[0] and f[1] == b[1] and f[2].startswith(b[2]) for b in PLANTED_BREACHES)]
    for breach in missed:
        print("self-test: the check missed the planted breach %s" % (breach,))
    for problem in extra:
        print("self-test: the check found a breach that was not planted: %s" % (problem,))
    return not missed and not extra


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source-dir", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--self-test", action="store_true", help="only run the check on its planted tree")
    arguments = parser.parse_args()
    if not self_test():
        return 1
    if arguments.self_test:
        return 0
    found = problems_of(os.path.abspath(arguments.source_dir))
    for table, line, reason in found:
        print("README.md:%d: %s: %s" % (line, table, reason))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
