#!/usr/bin/env python3
"""The ctest entry "codes": fails on an interface code that is not one named
value of its family's enumeration, naming file and line of each:
- an int constant named ...Kind or ...Mode in the interface's folders outside
  the headers that define the code families (a file-local copy of a code);
- a number compared with scanKind() (or the kind its leaf or a scan
  computes), viewTypeId() or viewType(), renderMode(), a layout mode, a path
  mode or a rectification mode, where the tree has named values for them.
It first proves itself on a planted tree with one file of each breach, so that
a broken check cannot pass."""

import os
import re
import sys
import tempfile

# The same sources as the format check reads.
from checkformat import sources
import sourcecheck

# The one header of each code family: the only places in the interface that
# may declare an int constant named ...Kind or ...Mode.
FAMILY_HEADERS = {
    "config/layers/axiskindid.h": "axis kind (TenWayChoice)",
    "param/enums/scankind.h": "scan kind (SevenWayChoiceC)",
    "param/enums/viewtype.h": "view type (ThirtyFourWayChoice)",
    "param/enums/layerkind.h": "layer and cursor kind (SeventeenWayChoiceA)",
    "param/enums/layerkind.h": "layer and cursor kind (LayerKind)",
    "views/framework/renderstagekind.h": "stage kind and render mode (RenderStageKind)",
    "views/framework/viewlayoutmode.h": "layout mode (ViewLayoutMode)",
    "param/enums/analysisstate.h": "file mode of a view (FourWayChoiceM)",
    "param/enums/scanpathmode.h": "path mode of a scan (FourWayChoiceF)",
    "views/framework/rectificationmode.h": "rectification mode of a view's samples (RectificationMode)",
    "views/rulers/rulermode.h": "orientation mode of a ruler (RulerMode)",
}

# The interface's folders, whose codes cross into each other.
INTERFACE_FOLDERS = ("support/widgets", "views", "scene3d", "layout", "report", "gui", "app")

# A class may name its own id after its row of a family (a cursor class's
# kind = GateLayerKind): the value still comes from the one table.
CODE_CONSTANT = re.compile(r"\bconstexpr\s+(?:static\s+)?(?:int|qint32|quint32|uint|unsigned)\s+\w*(?:Kind|Mode)\s*="
                           r"(?!\s*[A-Z]\w*(?:LayerKind|ViewType)\s*;)")

# A code read, optionally inside a cast such as quint32(...).
_CODE = (r"(?:\bscanKind\(\)(?:->currentKind\(\))?|\b(?:computedScanKind|currentKind)\(\)|\bviewType(?:Id)?\(\)|\brenderMode\(\)|\blayoutMode\b(?:\(\))?|\bpathMode\b(?:\(\))?"
         r"|\.rectified\b)\)?")
_NUMBER = r"-?\b\d+\b"
_COMPARISON = r"\s*(?:==|!=|<=|>=|<(?!<)|>(?!>))\s*"
BARE_CODE = re.compile(_CODE + _COMPARISON + _NUMBER + r"|(?<![\w.])" + _NUMBER + _COMPARISON + r"[\w.>()-]*" + _CODE)

LOCAL_CODE = "declares a code of its own; use the named value of the family's header"
NUMBERED_CODE = "compares a kind, type or mode with a bare number; use its named value"


def in_interface(name):
    return any(name == folder or name.startswith(folder + "/") for folder in INTERFACE_FOLDERS)


def breaches(root):
    """(path, line number, reason) of every breach under root."""
    found = []
    for path in sources(root):
        name = os.path.relpath(path, root).replace(os.sep, "/")
        checks_constants = in_interface(name) and name not in FAMILY_HEADERS
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = [line.split("//", 1)[0] for line in f]
        for number, code in enumerate(lines, 1):
            if checks_constants and CODE_CONSTANT.search(code):
                found.append((name, number, LOCAL_CODE))
            if BARE_CODE.search(code):
                found.append((name, number, NUMBERED_CODE))
    return found


PLANTED = {
    "views/types/copied.cpp": "namespace {\nconstexpr int scanAxisKind = 6;\n}\n",
    "views/types/staged.h": ("class Staged\n{\n    static constexpr int heldStageKind = 2;\n"
                             "    static constexpr int gateKind = GateLayerKind;\n"
                             "    static constexpr int copiedKind = GateLayerKind + 1;\n};\n"),
    "layout/mirrored.cpp": "constexpr quint32 mirroredMode = 1;\n",
    "views/kind.cpp": "bool tofd(const Scan *scan)\n{\n    return scan->scanKind() == 3;\n}\n",
    "config/scan/leafkind.cpp": ("bool tofd(const Scan *scan)\n{\n    return scan->scanKind()->currentKind() == 3\n"
                                 "        || scan->computedScanKind() != 4;\n}\n"),
    "layout/viewtype.cpp": "bool top(const HView *view)\n{\n    return view->viewType() == 9;\n}\n",
    "layout/type.cpp": "bool scene(const HView &view)\n{\n    return 0 != view.viewTypeId();\n}\n",
    "views/mode.cpp": "bool across(const ViewGeometry &g)\n{\n    return quint32(g.layoutMode) <= 1;\n}\n",
    "views/lines.cpp": "bool lines(const HView &view)\n{\n    return view.renderMode() != 3;\n}\n",
    "layout/paths.cpp": "bool doubled(const Scan &scan)\n{\n    int pathMode = -1;\n    return scan.pathMode == 0 || 2 == pathMode;\n}\n",
    "views/signed.cpp": "bool signedLevels(const DataMapping &m)\n{\n    return m.rectified == 0;\n}\n",
    "views/framework/renderstagekind.h": "enum RenderStageKind : qint32 {};\nconstexpr int lastStageKind = 6;\n",
    "config/layers/modelkind.cpp": "constexpr int kPlainKind = 1;\n",
    "app/named.cpp": ("bool named(const HView &view)\n{\n    // viewTypeId() == 1 and constexpr int aKind = 1 in comments\n"
                      "    constexpr int wheelNotch = 120;\n"
                      "    constexpr TenWayChoice kind = SecondYAxisKind;\n"
                      "    return view.viewTypeId() == AScanViewType && view.layoutMode() < VerticalLayout;\n}\n"),
}


def self_test():
    """The planted tree: each breach found at its line, the family header,
    the model folder and the named file clean."""
    with tempfile.TemporaryDirectory() as planted:
        for name, text in PLANTED.items():
            os.makedirs(os.path.join(planted, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(planted, name), "w", encoding="utf-8") as f:
                f.write(text)
        found = sorted((path, line) for path, line, _ in breaches(planted))
        return found == sorted([("views/types/copied.cpp", 2), ("views/types/staged.h", 3), ("views/types/staged.h", 5), ("layout/mirrored.cpp", 1),
                                ("views/kind.cpp", 3), ("config/scan/leafkind.cpp", 3),
                                ("config/scan/leafkind.cpp", 4), ("layout/viewtype.cpp", 3), ("layout/type.cpp", 3), ("views/mode.cpp", 3),
                                ("views/lines.cpp", 3), ("layout/paths.cpp", 4), ("views/signed.cpp", 3)])


if __name__ == "__main__":
    sys.exit(sourcecheck.run(__doc__, self_test, breaches, "codes", "the rule of one named code family per header"))
