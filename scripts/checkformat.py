#!/usr/bin/env python3
"""The ctest entry "format": fails on every C++ source that clang-format would
change under the tree's .clang-format, naming the file and the first line that
differs. It first proves itself on a planted file, so that a broken check
cannot pass."""

import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

SOURCE_DIRS = ("support", "hcl", "param", "config", "document", "compute", "views", "layout", "scene3d",
               "report", "gui", "app", "tests", "fuzz", "bench")
SUFFIXES = (".h", ".cpp")


def sources(root):
    for top in SOURCE_DIRS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("build"))
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    yield os.path.join(folder, name)


def unformatted(clang_format, root, paths):
    """The files of paths that clang-format would change, each with the first
    place it would change."""
    batches = [paths[i:i + 64] for i in range(0, len(paths), 64)]

    def check(batch):
        result = subprocess.run([clang_format, "--style=file", "--dry-run", "--Werror", "--ferror-limit=1"] + batch,
                                cwd=root, capture_output=True, text=True, check=False)
        places = {}
        for line in result.stderr.splitlines():
            path, _, rest = line.partition(":")
            if path in batch and path not in places and "error:" in rest:
                places[path] = rest.split(":")[0]
        if result.returncode != 0 and not places:
            places[batch[0]] = "0"
        return places

    found = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for places in pool.map(check, batches):
            found.extend(sorted(places.items()))
    return found


def self_test(clang_format, root):
    """A tree holding one formatted and one planted unformatted file: the check
    must name the planted file and only it."""
    with tempfile.TemporaryDirectory() as planted:
        shutil.copy(os.path.join(root, ".clang-format"), planted)
        os.makedirs(os.path.join(planted, "support"))
        good = os.path.join(planted, "support", "good.cpp")
        bad = os.path.join(planted, "support", "bad.cpp")
        with open(good, "w", encoding="utf-8") as f:
            f.write("int twice(int value)\n{\n    return 2 * value;\n}\n")
        with open(bad, "w", encoding="utf-8") as f:
            f.write("int twice(int value) {\n  return 2*value;\n}\n")
        found = [path for path, _ in unformatted(clang_format, planted, list(sources(planted)))]
        return found == [bad]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--clang-format", default="clang-format")
    args = parser.parse_args()
    clang_format = shutil.which(args.clang_format)
    if not clang_format:
        print(f"error: {args.clang_format} not found (scripts/install-deps.sh installs it)", file=sys.stderr)
        return 1
    root = os.path.abspath(args.source_dir)
    if not self_test(clang_format, root):
        print("error: the format check does not find a planted unformatted file", file=sys.stderr)
        return 1
    found = unformatted(clang_format, root, list(sources(root)))
    for path, line in found:
        print(f"{os.path.relpath(path, root)}:{line}: the formatter would change this file")
    if found:
        print(f"{len(found)} files are not formatted; run: clang-format -i FILE", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
