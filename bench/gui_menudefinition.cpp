// Expanding every section of the shipped menu definition for one file and
// writing the rows' flags into the nodes, as the editors' row lists do, beside
// a baseline that only resolves the same paths with the tree's path search.
#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/menudefinition/menudefinition.h"
#include "gui/menudefinition/menurowflags.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"
#include "config/wedge/wedgeparams.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "bench/benchsize.h"
#include "bench/gui_benchapplication.h"
#include "bench/support_interleaved.h"
#include "document_benchfiles.h"
#include "tests/common/probewedge.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using hmi::param::Param;

// One expansion of a section: its name and the marker with what it
// stands for in the file.
struct SectionExpansion
{
    QString section;
    QString marker;
    QString replacement;
};

struct MenuBenchSetup
{
    QString fileReplacement;
    std::vector<SectionExpansion> expansions;
    // The parts of every expanded row's path, as the flags step resolves them.
    std::vector<QStringList> rowParts;
};

const MenuBenchSetup &menuBenchSetup()
{
    static const MenuBenchSetup setup = [] {
        gui_bench::ensureWidgetApplication();
        BenchFiles::get();
        hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
        MenuBenchSetup made;
        hmi::param::ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        ConfigRoot *config = file->configRoot();
        auto *probe = static_cast<ProbeConfig *>(config->probes()->childAt(0));
        setProbeWedgeClass(probe, WedgeParams::typeName());
        made.fileReplacement = file->path();
        const QString stands[][2] = {
            {QStringLiteral("%PART%"), config->part()->path()},
            {QStringLiteral("%PROBE%"), probe->path()},
            {QStringLiteral("%WEDGE%"), probe->wedgeList()->childAt(0)->path()},
            {QStringLiteral("%SCAN%"), config->scans()->childAt(0)->path()},
        };
        const hmi::gui::MenuDefinition &definition = hmi::gui::applicationMenuDefinition();
        for (const QString &section : definition.sectionNames()) {
            SectionExpansion expansion{section, QString(), QString()};
            const QStringList written = hmi::gui::menuRowPaths(
                definition.expandSection(section, QStringLiteral("%FILE%"), QString(), QString()));
            for (const auto &stand : stands) {
                if (!written.filter(stand[0]).isEmpty()) {
                    expansion.marker = stand[0];
                    expansion.replacement = stand[1];
                }
            }
            made.expansions.push_back(expansion);
            const QStringList paths = hmi::gui::menuRowPaths(
                definition.expandSection(section, made.fileReplacement, expansion.marker, expansion.replacement));
            for (QString path : paths) {
                if (path.startsWith(QLatin1Char('>')))
                    path.remove(0, 1);
                made.rowParts.push_back(path.split(QLatin1Char('/'), Qt::SkipEmptyParts));
            }
        }
        return made;
    }();
    return setup;
}

void BM_ExpandEveryMenuSectionBesideItsPathSearch(benchmark::State &state)
{
    const MenuBenchSetup &setup = menuBenchSetup();
    const hmi::gui::MenuDefinition &definition = hmi::gui::applicationMenuDefinition();
    Param *root = hmi::param::ParamSys::rootNode();
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            for (const SectionExpansion &expansion : setup.expansions) {
                hmi::gui::applyMenuRowFlags(definition.expandSection(expansion.section, setup.fileReplacement,
                                                                     expansion.marker, expansion.replacement));
            }
        },
        [&] {
            hmi::param::ParamLocker locker;
            for (const QStringList &parts : setup.rowParts) {
                QStringList walked = parts;
                benchmark::DoNotOptimize(root->findByParts(walked));
            }
        },
        bench_size::pick(200, 1));
    state.counters["rows"] = double(setup.rowParts.size());
}
BENCHMARK(BM_ExpandEveryMenuSectionBesideItsPathSearch)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
