#!/usr/bin/env python3
"""The ctest entry "headers": fails on a header that does not compile alone,
naming it. CMake writes one translation unit per header that includes only
that header and an object library of them; this script builds it. It first
proves the check on a planted header that uses QString without including it
(which must fail) and on the same header with the include (which must pass),
compiled as the units of the tree are, so that a broken check cannot pass."""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

PLANTED = {
    "planted/lacksinclude.h": "#pragma once\n\nQString plantedName();\n",
    "planted/complete.h": "#pragma once\n\n#include <QString>\n\nQString plantedName();\n",
}


def unit_command(build_dir):
    """The compile command of one of the header units, as a list."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    marker = os.path.join(os.path.abspath(build_dir), "headers") + os.sep
    for entry in entries:
        if entry["file"].startswith(marker):
            return entry["directory"], shlex.split(entry["command"]), entry["file"]
    sys.exit("checkheaders: no header unit in %s/compile_commands.json" % build_dir)


def compiles(directory, command, source, header, include_dir, output):
    """Whether a unit including only the header compiles with the command of
    the tree's header units."""
    unit = os.path.join(include_dir, header + ".cpp")
    with open(unit, "w", encoding="utf-8") as f:
        f.write('#include "%s"\n' % header)
    # The unit and object swapped for the planted ones, without the
    # dependency file.
    args = []
    words = iter(command)
    for arg in words:
        if arg in ("-MF", "-MT", "-MQ"):
            next(words)
        elif arg == "-o":
            next(words)
            args += ["-o", output]
        elif arg == source:
            args.append(unit)
        elif arg != "-MD":
            args.append(arg)
    args.insert(1, "-I" + include_dir)
    return subprocess.run(args, cwd=directory, capture_output=True).returncode == 0


def prove(build_dir):
    directory, command, source = unit_command(build_dir)
    with tempfile.TemporaryDirectory() as planted:
        for name, text in PLANTED.items():
            os.makedirs(os.path.join(planted, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(planted, name), "w", encoding="utf-8") as f:
                f.write(text)
        output = os.path.join(planted, "unit.o")
        if compiles(directory, command, source, "planted/lacksinclude.h", planted, output):
            sys.exit("checkheaders: the planted header that lacks an include compiled alone; the check is broken")
        if not compiles(directory, command, source, "planted/complete.h", planted, output):
            sys.exit("checkheaders: the planted complete header did not compile alone; the check is broken")


FAILED_UNIT = re.compile(r"^FAILED: .*?headers/(\S+\.h)\.cpp\.o")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--target", required=True)
    parser.add_argument("--keep-going", default="")
    options = parser.parse_args()
    prove(options.build_dir)
    build = ["cmake", "--build", options.build_dir, "--target", options.target]
    if options.keep_going:
        build += ["--", options.keep_going]
    run = subprocess.run(build, capture_output=True, text=True)
    if run.returncode == 0:
        return 0
    print(run.stdout + run.stderr)
    failed = sorted({m.group(1) for m in map(FAILED_UNIT.match, run.stdout.splitlines()) if m})
    for header in failed:
        print("%s: does not compile alone; include what it uses" % header)
    if not failed:
        print("checkheaders: building %s failed" % options.target)
    return 1


if __name__ == "__main__":
    sys.exit(main())
