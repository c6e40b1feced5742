#!/usr/bin/env python3
"""The ctest entry "programsymbols": the program's library binds the symbols
it defines to its own definitions (-Bsymbolic), so no data that it defines
may be defined as well by a library that the process loads beside it (those
the executable links): a function-local static of an inline function, an
inline variable or a static member of a template defined in both would be
two objects, one for each side. Type information and virtual tables may be
in both, since the C++ runtime compares types by their names. Read-only data
may be too: a copy of a constant is the same constant. Each finding is
printed as library: name, and the exit code is 1 if there is one. It first
proves itself on planted symbol lists, so that a broken check cannot pass."""

import argparse
import subprocess
import sys

# nm's letters of writable data: bss, data, small data, small bss, weak
# object and GNU unique object (a function-local static of an inline
# function).
WRITABLE_DATA = set('bBdDgGsSvVu')
# Type information, its name, and virtual tables.
MAY_BE_IN_BOTH = ('_ZTI', '_ZTS', '_ZTV')


def defined(nm_text):
    """The defined symbols of `nm -D --defined-only` text: name to letter."""
    symbols = {}
    for line in nm_text.splitlines():
        parts = line.split()
        if len(parts) >= 3:
            symbols[parts[2]] = parts[1]
    return symbols


def data_in_both(program, others):
    """The names of writable data that the program's library defines and one
    of the others defines too."""
    return sorted(name for name, letter in program.items()
                  if letter in WRITABLE_DATA and not name.startswith(MAY_BE_IN_BOTH)
                  and any(name in other for other in others))


def self_test():
    program = defined('\n'.join([
        '0000000000001000 u _ZZN7Logging8instanceEvE8instance',
        '0000000000001008 V _ZTI6Logger',
        '0000000000001010 B _ZN5Panel5countE',
        '0000000000001018 R _ZN7Logging4nameE',
        '0000000000002000 W _ZN7Logging5flushEv',
    ]))
    support = defined('\n'.join([
        '0000000000000100 u _ZZN7Logging8instanceEvE8instance',
        '0000000000000108 V _ZTI6Logger',
        '0000000000000118 R _ZN7Logging4nameE',
        '0000000000000200 W _ZN7Logging5flushEv',
    ]))
    found = data_in_both(program, [support])
    expected = ['_ZZN7Logging8instanceEvE8instance']
    if found != expected:
        print('self-test: found %s where %s is planted' % (found, expected))
        return False
    if data_in_both(program, [defined('0000000000000100 u _ZZN5Other8instanceEvE1s')]):
        print('self-test: a sound pair of libraries reported')
        return False
    return True


def nm_defined(path):
    text = subprocess.run(['nm', '-D', '--defined-only', path], check=True, capture_output=True, text=True).stdout
    return defined(text)


def demangled(name):
    return subprocess.run(['c++filt', name], check=True, capture_output=True, text=True).stdout.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--program', required=True, help="the program's library")
    parser.add_argument('--shared', nargs='+', required=True, help='the libraries loaded beside it')
    arguments = parser.parse_args()
    if not self_test():
        return 1
    program = nm_defined(arguments.program)
    others = {path: nm_defined(path) for path in arguments.shared}
    failed = False
    for path, other in others.items():
        for name in data_in_both(program, [other]):
            print('%s: %s is defined in %s as well' % (arguments.program, demangled(name), path))
            failed = True
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
