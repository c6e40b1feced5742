#!/usr/bin/env python3
"""Checks that the folders of the tree depend only on the layers below them.

- Every #include "<folder>/..." of a source folder, and of its tests under
  tests/<folder>/, names a folder of the same layer or of one below it in
  LAYERS. A subfolder listed there (support/widgets) is a layer of its own; a
  header of tests/common counts as the highest layer it includes.
- The model libraries (the layers below support/widgets) link no widget and no
  VTK target, neither themselves nor through what the libraries they link hand
  on; with --links, the link lists that CMake wrote for this check.
- Of the interface libraries only scene3d links VTK itself.
- Inside app/, the shell (the entry, start-up, windows, instance hand-over,
  platform and file opening) stands on the workbench (sheets, frames,
  containers, panels and dialogs): no source of the workbench includes the
  shell, and every source of app/ lies in one of the two. Tests of the
  workbench may drive a whole window and are not held to this.
- Every folder below tests/ mirrors a source folder.
- The built model libraries do not load such a library (ldd), with --binary.

Every run first checks a small planted tree with one arrow of each kind and
fails when the check misses one or reports a sound one (--self-test: only
that). Every finding is printed as file:line: what is wrong; the exit code is 1 if
there is one.
"""

import argparse
import functools
import os
import re
import subprocess
import sys

# From the bottom up. Above the model: the widgets of support/; the views;
# the 3D scene, whose widgets the layout's 3D item holds; the layout framework
# and its items; the report, which paints a sheet's layout and its 3D
# snapshots; the editors and dialogs, whose report-options dialog sets the
# report's options; the application shell with its sheets and docks, which
# needs them all.
LAYERS = [
    'support', 'hcl', 'param', 'config', 'document', 'compute',
    'support/widgets', 'views', 'scene3d', 'layout', 'report', 'gui', 'app',
]
RANK = {name: rank for rank, name in enumerate(LAYERS)}
MODEL = set(LAYERS[:RANK['support/widgets']])
# The one library that links VTK itself; the layers above reach VTK only
# through it.
VTK_LAYER = 'scene3d'

# The two layers inside app/, from the top down; a path is of the first
# whose folder (or file) holds it.
APP_PARTS = [
    ('shell', ('app/main.cpp', 'app/startup', 'app/window', 'app/instance', 'app/platform', 'app/files')),
    ('workbench', ('app/sheets', 'app/frames', 'app/containers', 'app/panels', 'app/dialogs')),
]

FORBIDDEN_TARGET = re.compile(r'^(Qt[56]::Widgets|VTK::.*|vtk.*)$')
VTK_TARGET = re.compile(r'^(VTK::.*|vtk.*)$')
FORBIDDEN_FILE = re.compile(r'(libQt[56]Widgets|libvtk)[^/\s]*\.so')

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.cxx', '.inl')


def layer_of(path):
    """The layer a path from the top of the tree ("param/core/x.h",
    "support/widgets/y.h") belongs to, or None."""
    best = None
    for name in LAYERS:
        if path == name or path.startswith(name + '/'):
            if best is None or len(name) > len(best):
                best = name
    return best


def app_part(path):
    """('shell' or 'workbench', folder) of a path inside app/, or None."""
    for part, folders in APP_PARTS:
        for folder in folders:
            if path == folder or path.startswith(folder + '/'):
                return part, folder
    return None


def test_layer_of(path):
    """The layer that a test file below tests/ checks: tests/param/core/ is
    param's, tests/support/widgets/ or tests/supportwidgets/ that of
    support/widgets; tests/common/ is none."""
    folder = path.split('/', 1)[0]
    joined = {name.replace('/', ''): name for name in LAYERS if '/' in name}
    if folder in joined:
        return joined[folder]
    return layer_of(path)


def project_includes(path):
    """(line number, include text) of every include of a file."""
    found = []
    with open(path, encoding='utf-8', errors='replace') as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                found.append((number, match.group(2)))
    return found


def source_files(root, folder):
    top = os.path.join(root, folder)
    for dirpath, dirnames, filenames in os.walk(top):
        dirnames[:] = sorted(d for d in dirnames if not d.startswith('.'))
        for name in sorted(filenames):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, '/')


class IncludeCheck:
    def __init__(self, root):
        self.root = root
        self.findings = []
        self.files = 0
        self.includes = 0
        self.common_layers = {}

    def common_layer(self, header, visiting=()):
        """The highest layer that a header of tests/common includes, directly
        or through other common headers, and where: (layer, file:line, text)."""
        if header in self.common_layers:
            return self.common_layers[header]
        path = os.path.join(self.root, header)
        result = (None, None, None)
        if os.path.isfile(path) and header not in visiting:
            for number, text in project_includes(path):
                candidate = (None, None, None)
                layer = layer_of(text)
                if layer:
                    candidate = (layer, '%s:%d' % (header, number), text)
                elif text.startswith('common/'):
                    candidate = self.common_layer('tests/' + text, visiting + (header,))
                if candidate[0] and (result[0] is None or RANK[candidate[0]] > RANK[result[0]]):
                    result = candidate
        self.common_layers[header] = result
        return result

    def check_file(self, relpath, layer):
        self.files += 1
        part = app_part(relpath) if layer == 'app' and not relpath.startswith('tests/') else None
        if layer == 'app' and not relpath.startswith('tests/') and not part:
            self.findings.append('%s: lies in neither the shell nor the workbench of app/' % relpath)
        for number, text in project_includes(os.path.join(self.root, relpath)):
            included = layer_of(text)
            if included:
                self.includes += 1
                if RANK[included] > RANK[layer]:
                    self.findings.append('%s:%d: #include "%s" reaches up from %s to %s'
                                         % (relpath, number, text, layer, included))
                reached = app_part(text) if part and part[0] == 'workbench' else None
                if reached and reached[0] == 'shell':
                    self.findings.append('%s:%d: #include "%s" reaches up from %s (workbench) to %s (shell)'
                                         % (relpath, number, text, part[1], reached[1]))
            elif text.startswith('common/') and relpath.startswith('tests/'):
                self.includes += 1
                needed, where, what = self.common_layer('tests/' + text)
                if needed and RANK[needed] > RANK[layer]:
                    self.findings.append('%s:%d: #include "%s" reaches up from %s to %s (%s includes "%s")'
                                         % (relpath, number, text, layer, needed, where, what))

    def run(self):
        for folder in LAYERS:
            for relpath in source_files(self.root, folder):
                # A subfolder that is a layer of its own is checked as that layer.
                if layer_of(relpath) == folder:
                    self.check_file(relpath, folder)
        for relpath in source_files(self.root, 'tests'):
            layer = test_layer_of(relpath[len('tests/'):])
            if layer:
                self.check_file(relpath, layer)


def check_test_folders(root):
    """A folder of tests/ mirrors a source folder: tests/views/rulers/ tests
    views/rulers/ (tests/supportwidgets/ is support/widgets/'s, tests/common/
    holds the shared helpers); a folder without sources holds the tests' data."""
    findings = []
    top = os.path.join(root, 'tests')
    joined = {name.replace('/', ''): name for name in LAYERS if '/' in name}
    for dirpath, dirnames, _ in os.walk(top):
        dirnames[:] = sorted(d for d in dirnames if not d.startswith('.'))
        relpath = os.path.relpath(dirpath, top).replace(os.sep, '/')
        if relpath == '.':
            dirnames[:] = [d for d in dirnames if d != 'common']
            continue
        first, _, rest = relpath.partition('/')
        source = joined.get(first, first) + ('/' + rest if rest else '')
        if not any(f.endswith(('.h', '.cpp')) for _, _, files in os.walk(dirpath) for f in files):
            dirnames[:] = []
        elif not os.path.isdir(os.path.join(root, source)):
            findings.append('tests/%s: mirrors no source folder %s/' % (relpath, source))
            dirnames[:] = []
    return findings


def read_links(path):
    """target -> (source folder or None, links, link interface)."""
    table = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            fields = line.rstrip('\n').split('\t')
            fields += [''] * (4 - len(fields))
            target, folder, links, interface = fields[:4]
            table[target] = (None if folder == '-' else folder, links.split(), interface.split())
    return table


def cmake_line(root, folder, name):
    """file:line of the first line of a folder's CMakeLists.txt naming name."""
    lists = os.path.join(folder, 'CMakeLists.txt')
    pattern = re.compile(r'(^|[\s(])' + re.escape(name) + r'($|[\s)])')
    try:
        with open(os.path.join(root, lists), encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                if pattern.search(line.split('#', 1)[0]):
                    return '%s:%d' % (lists, number)
    except OSError:
        pass
    return lists


def check_links(root, table):
    findings = []
    checked = 0
    for target, (folder, links, _) in sorted(table.items()):
        layer = layer_of(folder) if folder is not None else None
        if layer is not None and layer not in MODEL:
            checked += 1
            for item in links:
                if layer != VTK_LAYER and VTK_TARGET.match(item):
                    findings.append('%s: %s links %s itself; only %s links VTK'
                                    % (cmake_line(root, folder, item), target, item, VTK_LAYER))
            continue
        if layer is None:
            continue
        checked += 1
        # Breadth first, so that each item is reported on its shortest chain.
        chains = {item: [target, item] for item in links}
        queue = list(links)
        while queue:
            item = queue.pop(0)
            chain = chains[item]
            if FORBIDDEN_TARGET.match(item) or FORBIDDEN_FILE.search(item):
                # Reported where a library of the tree names the next step.
                owner = max(i for i, step in enumerate(chain[:-1]) if table.get(step, (None,))[0])
                owner_folder = table[chain[owner]][0]
                findings.append('%s: %s links %s (%s)'
                                % (cmake_line(root, owner_folder, chain[owner + 1]), target, item,
                                   ' -> '.join(chain)))
                continue
            for next_item in table.get(item, (None, [], []))[2]:
                if next_item not in chains:
                    chains[next_item] = chain + [next_item]
                    queue.append(next_item)
    return findings, checked


def check_binaries(table, binaries):
    findings = []
    checked = 0
    for binary in binaries:
        target, _, path = binary.partition('=')
        folder = table.get(target, (None,))[0] if table else None
        layer = layer_of(folder) if folder else None
        if table and layer not in MODEL:
            continue
        checked += 1
        if not os.path.isfile(path):
            findings.append('%s: not built, so its loaded libraries are unknown' % path)
            continue
        loaded = loaded_libraries(path)
        for name in sorted(n for n in loaded if FORBIDDEN_FILE.search(n)):
            needed = needed_libraries(path)
            through = [n for n in needed if n != name and loaded.get(n)
                       and name in loaded_libraries(loaded[n])]
            findings.append('%s: %s loads %s%s' % (path, target, name,
                                                    ' through ' + ', '.join(through) if through and name not in needed else ''))
    return findings, checked


@functools.lru_cache(maxsize=None)
def loaded_libraries(path):
    """name -> path of every library that loading path loads (ldd)."""
    run = subprocess.run(['ldd', path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    loaded = {}
    for line in run.stdout.decode(errors='replace').splitlines():
        parts = line.split()
        if parts:
            loaded[parts[0]] = parts[2] if len(parts) > 2 and parts[1] == '=>' else None
    return loaded


def needed_libraries(path):
    """The libraries that path names itself (its NEEDED entries)."""
    run = subprocess.run(['readelf', '-d', path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return re.findall(r'\(NEEDED\)\s+Shared library: \[([^\]]+)\]', run.stdout.decode(errors='replace'))


# The self-test: a small tree with one include and one link of each kind, and
# the findings the check must print for it; a check that misses one, or
# reports a sound arrow, cannot pass.
PLANTED_FILES = {
    'gui/reportoptionsdialog.cpp': '#include "report/reportwriter.h"\n#include "scene3d/view3dwidget.h"\n',
    'report/reportwriter.h': '#include "layout/layoutitem.h"\n#include "gui/actions.h"\n',
    'scene3d/view3dwidget.h': '#include "views/hview.h"\n#include "layout/layoutitem.h"\n',
    'config/partconfig.h': '#include "support/logging.h"\n#include "views/hview.h"\n',
    'tests/common/viewfixture.h': '#include "app/sheet.h"\n',
    'tests/layout/layouttree_test.cpp': '#include "common/viewfixture.h"\n',
    'layout/layoutitem.h': '#include "scene3d/view3dwidget.h"\n',
    'views/hview.h': '#include "param/core/param.h"\n',
    'tests/views/rulers/viewruler_test.cpp': '#include "views/hview.h"\n',
    'tests/supportwidgets/messagebox_test.cpp': '#include "support/widgets/messagebox.h"\n',
    'support/widgets/messagebox.h': '#include "support/logging.h"\n',
    'app/sheets/sheet.cpp': '#include "app/frames/layoutframe.h"\n#include "app/window/quillonmainwindow.h"\n',
    'app/frames/layoutframe.h': '#include "gui/actions.h"\n',
    'app/window/quillonmainwindow.cpp': '#include "app/sheets/sheet.h"\n#include "app/startup/userfilesfolder.h"\n',
    'app/main.cpp': '#include "app/window/quillonmainwindow.h"\n',
    'app/docks/toolbox.cpp': '#include "app/frames/layoutframe.h"\n',
}
PLANTED_LINKS = (
    '# target\tsource folder\tlinks\tlink interface\n'
    'scene3d\tscene3d\tviews VTK::RenderingCore\tviews VTK::RenderingCore\n'
    'layout\tlayout\tscene3d VTK::CommonCore\tscene3d\n'
    'report\treport\tlayout\tlayout\n'
    'views\tviews\tparam Qt5::Widgets\tparam Qt5::Widgets\n'
    'param\tparam\tsupport\tsupport\n'
    'support\tsupport\tQt5::Core\tQt5::Core\n'
    'document\tdocument\tconfig views\tconfig\n'
    'config\tconfig\tparam\tparam\n'
)
PLANTED_FINDINGS = [
    'report/reportwriter.h:2: #include "gui/actions.h" reaches up from report to gui',
    'scene3d/view3dwidget.h:2: #include "layout/layoutitem.h" reaches up from scene3d to layout',
    'config/partconfig.h:2: #include "views/hview.h" reaches up from config to views',
    'tests/layout/layouttree_test.cpp:1: #include "common/viewfixture.h" reaches up from layout to app'
    ' (tests/common/viewfixture.h:1 includes "app/sheet.h")',
    'layout/CMakeLists.txt: layout links VTK::CommonCore itself; only scene3d links VTK',
    'views/CMakeLists.txt: document links Qt5::Widgets (document -> views -> Qt5::Widgets)',
    'tests/views/rulers: mirrors no source folder views/rulers/',
    'app/sheets/sheet.cpp:2: #include "app/window/quillonmainwindow.h" reaches up from app/sheets (workbench)'
    ' to app/window (shell)',
    'app/docks/toolbox.cpp: lies in neither the shell nor the workbench of app/',
]


def self_test():
    """The findings that the check missed or made up on the planted tree."""
    import tempfile
    with tempfile.TemporaryDirectory() as root:
        for relpath, text in PLANTED_FILES.items():
            os.makedirs(os.path.dirname(os.path.join(root, relpath)), exist_ok=True)
            with open(os.path.join(root, relpath), 'w', encoding='utf-8') as f:
                f.write(text)
        links = os.path.join(root, 'links.tsv')
        with open(links, 'w', encoding='utf-8') as f:
            f.write(PLANTED_LINKS)
        includes = IncludeCheck(root)
        includes.run()
        found = includes.findings + check_links(root, read_links(links))[0] + check_test_folders(root)
    missed = ['missed: ' + finding for finding in PLANTED_FINDINGS if finding not in found]
    made_up = ['made up: ' + finding for finding in found if finding not in PLANTED_FINDINGS]
    return missed + made_up


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--source-dir')
    parser.add_argument('--self-test', action='store_true',
                        help='only check that the check finds what is planted in a small tree')
    parser.add_argument('--links', help='the link table that CMake writes (build/layers/links.tsv)')
    parser.add_argument('--binary', action='append', default=[], metavar='TARGET=FILE',
                        help='a built library whose loaded libraries are checked')
    args = parser.parse_args()
    # Every run first proves the check on a planted tree, so that a broken
    # check fails instead of finding nothing.
    wrong = self_test()
    for finding in wrong:
        print('self-test: ' + finding)
    if wrong or args.self_test:
        print('self-test: %s' % ('%d wrong' % len(wrong) if wrong else 'every planted arrow found'))
        return 1 if wrong else 0
    if not args.source_dir:
        parser.error('--source-dir is needed')
    root = os.path.abspath(args.source_dir)

    includes = IncludeCheck(root)
    includes.run()
    findings = list(includes.findings) + check_test_folders(root)
    table = read_links(args.links) if args.links else {}
    link_findings, libraries = check_links(root, table)
    findings += link_findings
    binary_findings, binaries = check_binaries(table, args.binary)
    findings += binary_findings

    for finding in findings:
        print(finding)
    print('%d includes of %d files, the links of %d libraries and %d built model libraries checked: %s'
          % (includes.includes, includes.files, libraries, binaries,
             '%d wrong' % len(findings) if findings else 'all point down'))
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
