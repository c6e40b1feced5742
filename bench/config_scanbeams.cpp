// A scan configuration whose beam record table holds 1024 beams: the scan
// element built in a configuration with one probe and its table computed,
// then the element written to XML and read back into a new scan element,
// whose table is computed again. The beams come from a solver that only
// fills records, so the figures are those of the configuration's own work;
// beside them, the default scan of a new configuration with its beams
// computed by the program's focal laws.
#include "compute/laws/focallawraypathsolver.h"

#include "config/configroot.h"
#include "config/preferences.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include <benchmark/benchmark.h>

namespace ParamSys = hmi::param::ParamSys;
using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

namespace {

constexpr int kBenchBeams = 1024;

class BenchBeamSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int i = 0; i < kBenchBeams; ++i) {
            BeamRecord beam;
            beam.transmit.setPosition(i);
            beam.receive.setPosition(i);
            records.append(beam);
        }
        return {};
    }
};

// The preferences, a configuration with one probe, its scan list and the
// solver installed.
class BenchScanFile
{
public:
    explicit BenchScanFile(RayPathSolver *solver)
    {
        ParamSys::createRoot();
        RayPathSolver::install(solver);
        ParamLocker locker;
        // The inspection section shows lengths in the preferences' units.
        createPreferences(ParamSys::rootNode(), QStringLiteral("prefs"));
        auto *file = new Param(ParamSys::rootNode(), QStringLiteral("file"));
        m_configuration = new ConfigRoot(file, QStringLiteral("config"), QString());
        m_configuration->probes()->createElement(QStringLiteral("A"), ProbeConfig::typeName());
    }
    ~BenchScanFile()
    {
        RayPathSolver::install(nullptr);
        ParamSys::destroyRoot();
    }

    ScanList *scans() const { return m_configuration->scans(); }

private:
    ConfigRoot *m_configuration;
};

int benchBeamCount(KindTaggedNode *element)
{
    auto *table = static_cast<BeamRecordTable *>(element->scanParameters()->beamRecords());
    table->updateIfNeeded();
    return table->records().size();
}

void BM_BuildScanOf1024Beams(benchmark::State &state)
{
    BenchBeamSolver solver;
    BenchScanFile file(&solver);
    for (auto _ : state) {
        ParamLocker locker;
        auto *element = static_cast<KindTaggedNode *>(file.scans()->append(BeamScan::typeName()));
        if (benchBeamCount(element) != kBenchBeams)
            state.SkipWithError("the table does not hold the beams");
        state.PauseTiming();
        file.scans()->remove(element);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildScanOf1024Beams)->Unit(benchmark::kMillisecond);

void BM_ReadScanOf1024BeamsFromXml(benchmark::State &state)
{
    BenchBeamSolver solver;
    BenchScanFile file(&solver);
    QByteArray bytes;
    {
        ParamLocker locker;
        auto *element = static_cast<KindTaggedNode *>(file.scans()->append(BeamScan::typeName()));
        benchBeamCount(element);
        bytes = XmlSnapshot(element).bytes();
        file.scans()->remove(element);
    }
    for (auto _ : state) {
        ParamLocker locker;
        XmlSnapshot written;
        written.setContent(bytes);
        auto *copy = static_cast<KindTaggedNode *>(file.scans()->append(BeamScan::typeName()));
        written.restoreInto(copy);
        if (benchBeamCount(copy) != kBenchBeams)
            state.SkipWithError("the table does not hold the beams");
        state.PauseTiming();
        file.scans()->remove(copy);
        state.ResumeTiming();
    }
    state.counters["xml_bytes"] = bytes.size();
}
BENCHMARK(BM_ReadScanOf1024BeamsFromXml)->Unit(benchmark::kMillisecond);

void BM_BuildDefaultScanWithComputedBeams(benchmark::State &state)
{
    FocalLawRayPathSolver solver;
    BenchScanFile file(&solver);
    int beams = 0;
    for (auto _ : state) {
        ParamLocker locker;
        auto *element = static_cast<KindTaggedNode *>(file.scans()->append(BeamScan::typeName()));
        beams = benchBeamCount(element);
        if (beams == 0)
            state.SkipWithError("the default scan has no computed beams");
        state.PauseTiming();
        file.scans()->remove(element);
        state.ResumeTiming();
    }
    state.counters["beams"] = beams;
}
BENCHMARK(BM_BuildDefaultScanWithComputedBeams)->Unit(benchmark::kMillisecond);

} // namespace
