// Building and destroying one probe, with the 4096 element states whose
// children editors address (made at the first look at them, so not here),
// and one configuration root, which builds its own probe: each beside
// creating and deleting as many plain QObjects as the built subtree has
// nodes, bare (`qobjects`) and named, as the children of one object that
// deletes them (`named_qobjects`).
#include "config/configroot.h"
#include "config/preferences.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"

#include "param/core/param_p.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "bench/support_interleaved.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QScopedPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ParamSys = hmi::param::ParamSys;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace config_probebuild {

// The tree with the preferences and one configuration whose probe list
// takes the probes built.
class BenchProbeTree
{
public:
    BenchProbeTree()
    {
        static int argc = 1;
        static char name[] = "config_bench";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            m_app.reset(new QCoreApplication(argc, argv));
        ParamSys::createRoot();
        ParamLocker locker;
        createPreferences(ParamSys::rootNode(), QStringLiteral("prefs"));
        m_file = new Param(ParamSys::rootNode(), QStringLiteral("file"));
        m_probes = (new ConfigRoot(m_file, QStringLiteral("host"), QString()))->probes();
    }
    ~BenchProbeTree() { ParamSys::destroyRoot(); }

    Param *file() const { return m_file; }
    ProbeList *probes() const { return m_probes; }

private:
    QScopedPointer<QCoreApplication> m_app;
    Param *m_file;
    ProbeList *m_probes;
};

// The nodes built: children() would also make those that a node leaves to
// the first look at its children (the element states').
int nodeCountOf(const Param *node)
{
    int count = 1;
    for (const Param *child : qAsConst(node->privateData()->children))
        count += nodeCountOf(child);
    return count;
}

void buildAndDestroyProbe(ProbeList *probes)
{
    ParamLocker locker;
    probes->remove(probes->append(ProbeConfig::typeName()));
}

void buildAndDestroyConfigRoot(Param *file)
{
    ParamLocker locker;
    delete new ConfigRoot(file, QStringLiteral("config"), QString());
}

// The two baselines for a subtree of the given number of nodes.
std::vector<std::pair<std::string, std::function<void()>>> qobjectBaselines(int nodes)
{
    auto names = std::make_shared<QStringList>();
    for (int i = 0; i < nodes; ++i)
        names->append(QStringLiteral("element #%1").arg(i + 1));
    auto bare = [nodes] {
        std::vector<QObject *> objects(static_cast<std::size_t>(nodes));
        for (QObject *&object : objects)
            object = new QObject;
        for (QObject *object : objects)
            delete object;
    };
    auto named = [names] {
        QObject top;
        for (const QString &name : qAsConst(*names))
            (new QObject(&top))->setObjectName(name);
    };
    return {{"qobjects", bare}, {"named_qobjects", named}};
}

void BM_ProbeBuildAndDestroyBesideQObjects(benchmark::State &state)
{
    BenchProbeTree tree;
    int nodes = 0;
    {
        ParamLocker locker;
        Param *probe = tree.probes()->append(ProbeConfig::typeName());
        nodes = nodeCountOf(probe);
        tree.probes()->remove(probe);
    }
    support_bench::timeAgainstBaselines(
        state, [&tree] { buildAndDestroyProbe(tree.probes()); }, qobjectBaselines(nodes), 5);
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_ProbeBuildAndDestroyBesideQObjects)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ConfigRootBuildAndDestroyBesideQObjects(benchmark::State &state)
{
    BenchProbeTree tree;
    int nodes = 0;
    {
        ParamLocker locker;
        auto *root = new ConfigRoot(tree.file(), QStringLiteral("counted"), QString());
        nodes = nodeCountOf(root);
        delete root;
    }
    support_bench::timeAgainstBaselines(
        state, [&tree] { buildAndDestroyConfigRoot(tree.file()); }, qobjectBaselines(nodes), 5);
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_ConfigRootBuildAndDestroyBesideQObjects)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace config_probebuild
