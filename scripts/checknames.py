#!/usr/bin/env python3
"""The ctest entry "names": fails on the codes the house style wants named,
naming file and line of each:
- a statement that calls takeLoggedErrors() and drops what it took, so that
  the errors a test expects go unchecked;
- a catalogue row that gives its edit flags as a number.
(The bare codes compared with numbers are the codes check's.)
It first proves itself on a planted tree with one file of each breach, so that
a broken check cannot pass."""

import os
import re
import sys
import tempfile

# The same sources as the format check reads.
from checkformat import sources
import sourcecheck

# Also through an object, and behind a cast to void.
DROPPED_ERRORS = re.compile(r"^\s*(?:\(void\)\s*|static_cast<void>\()?(?:[\w.]+(?:->|\.))?takeLoggedErrors\(\)\)?;")
BREACHES = ((DROPPED_ERRORS, "drops the logged errors it takes; check them with tookLoggedError()"), )

# A row's flags clause, which may run over the continued lines of its table,
# and a decimal or hex number in it.
FLAGS_CLAUSE = re.compile(r"\bQUILLON_FLAGS\(")
FLAG_NUMBER = re.compile(r"(?<![\w.])(?:0[xX][0-9a-fA-F]+|\d+)\b")
NUMBERED_FLAGS = "gives edit flags as a number; write them as an OR of the named edit flags"


def numbered_flags(lines):
    """Line numbers of the numbers inside flags clauses; lines are without comments."""
    found = []
    for first, line in enumerate(lines):
        for clause in FLAGS_CLAUSE.finditer(line):
            depth, number, column = 1, first, clause.end()
            while depth and number < len(lines):
                text = lines[number]
                end = column
                while end < len(text) and depth:
                    depth += {"(": 1, ")": -1}.get(text[end], 0)
                    end += 1
                inside = text[column:end - 1 if not depth else end]
                if FLAG_NUMBER.search(inside):
                    found.append(number + 1)
                number, column = number + 1, 0
    return found


def breaches(root):
    """(path, line number, reason) of every breach under root."""
    found = []
    for path in sources(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = [line.split("//", 1)[0] for line in f]
        name = os.path.relpath(path, root)
        for number, code in enumerate(lines, 1):
            for pattern, reason in BREACHES:
                if pattern.search(code):
                    found.append((name, number, reason))
        found.extend((name, number, NUMBERED_FLAGS) for number in numbered_flags(lines))
    return found


PLANTED = {
    "tests/dropped_test.cpp": ("TEST(A, b)\n{\n    run();\n    takeLoggedErrors();\n    fixture.takeLoggedErrors();\n"
                               "    (void)takeLoggedErrors();\n    static_cast<void>(takeLoggedErrors());\n}\n"),
    "param/catalogue/decimalentries.h": ("#define ENTRIES(X) \\\n    X(Legend, FlagParent, QUILLON_LABEL(\"Legend\") \\\n"
                                         "          QUILLON_FLAGS(21) QUILLON_DESCRIPTION(\"Shows it\")) \\\n"
                                         "    X(Delay, FlagParent, QUILLON_FLAGS(0x15)) \\\n"
                                         "    X(Skips, FlagParent, QUILLON_FLAGS(EditableInModeOne | 16)) \\\n"
                                         "    X(Step, FlagParent, QUILLON_FLAGS(EditableInModeOne | EditorBinding \\\n"
                                         "                                      | 0x10) QUILLON_DEFAULT(1))\n"),
    "config/part/namedentries.h": ("#define ENTRIES(X) \\\n    X(Thickness, LengthParent, QUILLON_LABEL(\"Part 2\") \\\n"
                                   "          QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData) QUILLON_VERSION(2)) \\\n"
                                   "    X(Width, LengthParent, QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo \\\n"
                                   "                                         | EditableWithAcquisitionData) QUILLON_MAXIMUM(10))\n"
                                   "#define QUILLON_FLAGS(bits) int extraFlags() const override { return EditFlags(bits); }\n"),
    "app/named.cpp": ("bool named()\n{\n    // takeLoggedErrors(); in a comment is no breach\n"
                      "    EXPECT_TRUE(tookLoggedError(\"x\"));\n    return true;\n}\n"),
}


def self_test():
    """The planted tree: each breach found at its line, the named file clean."""
    with tempfile.TemporaryDirectory() as planted:
        for name, text in PLANTED.items():
            os.makedirs(os.path.join(planted, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(planted, name), "w", encoding="utf-8") as f:
                f.write(text)
        found = sorted((path, line) for path, line, _ in breaches(planted))
        return found == sorted([("tests/dropped_test.cpp", 4), ("tests/dropped_test.cpp", 5),
                                ("tests/dropped_test.cpp", 6), ("tests/dropped_test.cpp", 7), ("param/catalogue/decimalentries.h", 3),
                                ("param/catalogue/decimalentries.h", 4), ("param/catalogue/decimalentries.h", 5),
                                ("param/catalogue/decimalentries.h", 7)])


if __name__ == "__main__":
    sys.exit(sourcecheck.run(__doc__, self_test, breaches, "names", "the naming rules"))
