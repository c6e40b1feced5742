#!/usr/bin/env python3
"""Writes the ctest entries of a GoogleTest executable: one entry per test
source file, which runs that file's cases in one process.

The executable lists its cases with the file and line of each; an entry is
named after its file's path below the tests folder without "_test.cpp"
(tests/param/core/paramlist_test.cpp gives "param/core/paramlist"). Its filter
names whole suites ("ParamListTest.*", "Frames/FrameRoundTrip.*" for an
instantiated parameterised suite, "ValueLeavesTest/0.*" for a typed one), or
single cases where a suite is spread over several files.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile


def cmake_quoted(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('$', '\\$').replace(';', '\\;') + '"'


def source_path(reported, source_root):
    """The file a case was reported in, as a path of the source tree. Compilers
    started by ccache with a base folder see paths relative to the build
    folder, so a relative path is matched by its longest existing tail."""
    if os.path.isabs(reported):
        return os.path.normpath(reported)
    parts = [p for p in reported.replace('\\', '/').split('/') if p not in ('', '.', '..')]
    for start in range(len(parts)):
        candidate = os.path.join(source_root, *parts[start:])
        if os.path.isfile(candidate):
            return os.path.normpath(candidate)
    return os.path.join(source_root, *parts)


def entry_name(path, tests_root):
    name = os.path.relpath(path, tests_root).replace(os.sep, '/')
    for suffix in ('_test.cpp', '.cpp', '.h'):
        if name.endswith(suffix):
            return name[: -len(suffix)]
    return name


def list_cases(executable):
    with tempfile.TemporaryDirectory() as tmp:
        listing = os.path.join(tmp, 'cases.json')
        # A sanitized build (QUILLON_BUILD_FUZZERS) must not fail the listing
        # on what Qt leaves allocated at exit.
        env = dict(os.environ, QT_QPA_PLATFORM='offscreen',
                   ASAN_OPTIONS=os.environ.get('ASAN_OPTIONS', 'detect_leaks=0'))
        run = subprocess.run([executable, '--gtest_list_tests', '--gtest_output=json:' + listing],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, timeout=120)
        if run.returncode != 0 or not os.path.isfile(listing):
            sys.stderr.write('%s failed to list its tests (exit code %d):\n%s\n'
                             % (executable, run.returncode, run.stdout.decode(errors='replace')))
            sys.exit(1)
        with open(listing, encoding='utf-8') as f:
            return json.load(f)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--executable', required=True)
    parser.add_argument('--tests-root', required=True)
    parser.add_argument('--output', required=True)
    args = parser.parse_args()

    tests_root = os.path.normpath(args.tests_root)
    source_root = os.path.dirname(tests_root)
    listing = list_cases(args.executable)

    # file -> suite -> cases, in the order of the listing
    by_file = {}
    files_of_suite = {}
    for suite in listing.get('testsuites', []):
        for case in suite.get('testsuite', []):
            path = source_path(case.get('file', ''), source_root)
            by_file.setdefault(path, {}).setdefault(suite['name'], []).append(case['name'])
            files_of_suite.setdefault(suite['name'], set()).add(path)

    lines = ['# Written by cmake/gtestentries.py after each link of %s.' % os.path.basename(args.executable)]
    names = {}
    for path in sorted(by_file):
        name = entry_name(path, tests_root)
        if name in names:
            sys.stderr.write('%s and %s give the same ctest entry %s\n' % (names[name], path, name))
            sys.exit(1)
        names[name] = path
        patterns = []
        for suite, cases in by_file[path].items():
            if len(files_of_suite[suite]) == 1:
                patterns.append(suite + '.*')
            else:
                patterns.extend(suite + '.' + case for case in cases)
        layer = name.split('/')[0]
        lines.append('add_test(%s %s %s --gtest_brief=1)'
                     % (cmake_quoted(name), cmake_quoted(args.executable),
                        cmake_quoted('--gtest_filter=' + ':'.join(patterns))))
        # A file whose suites are all window tests shows real windows: it runs
        # on the X server that test.sh starts (xvfb-run), labelled "window".
        # Focus and the active window belong to the whole server, so these
        # files take turns on it.
        if all(suite.endswith('WindowTest') for suite in by_file[path]):
            platform, labels, lock = 'xcb', layer + ';window', ' RESOURCE_LOCK xserver'
        else:
            platform, labels, lock = 'offscreen', layer, ''
        lines.append('set_tests_properties(%s PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=%s LABELS %s%s)'
                     % (cmake_quoted(name), platform, cmake_quoted(labels), lock))

    text = '\n'.join(lines) + '\n'
    # Written only on change and replaced in one step: ctest may be reading it.
    if os.path.isfile(args.output):
        with open(args.output, encoding='utf-8') as f:
            if f.read() == text:
                return
    partial = args.output + '.partial'
    with open(partial, 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(partial, args.output)


if __name__ == '__main__':
    main()
