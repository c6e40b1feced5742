"""The common run of a check over the tree's sources: it first proves itself
on its planted tree, then names every breach it finds by file and line."""

import argparse
import os
import sys


def run(description, self_test, breaches, check_name, summary):
    """Runs the check; summary names what the found lines breach."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--source-dir", required=True)
    args = parser.parse_args()
    if not self_test():
        print(f"error: the {check_name} check misses a planted breach or finds one in named code", file=sys.stderr)
        return 1
    found = breaches(os.path.abspath(args.source_dir))
    for path, line, reason in found:
        print(f"{path}:{line}: {reason}")
    if found:
        print(f"{len(found)} lines breach {summary}", file=sys.stderr)
        return 1
    return 0
