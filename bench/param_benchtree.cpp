#include "bench/param_benchtree.h"

#include "bench/benchsize.h"
#include "bench/param_benchleaf.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

using hmi::param::Param;
using hmi::param::ParamLocker;
namespace ParamSys = hmi::param::ParamSys;

namespace {

// Owns the root for the whole run. Creating the root creates the library's
// lazily built statics, so they outlive this owner and are still there when
// the nodes are deleted at exit.
struct RootOwner
{
    RootOwner() { ParamSys::createRoot(); }
    ~RootOwner() { ParamSys::destroyRoot(); }
};

void addLeaves(Param *parent, int count, std::vector<BenchLeaf *> &leaves)
{
    for (int i = 0; i < count; ++i) {
        const int value = static_cast<int>(leaves.size() % 1000);
        leaves.push_back(new BenchLeaf(parent, QStringLiteral("value%1").arg(i), value));
    }
}

} // namespace

hmi::param::Param *benchRoot()
{
    static const RootOwner root;
    return ParamSys::rootNode();
}

BenchTree::BenchTree(Shape shape, const QString &topName)
{
    ParamLocker locker;
    m_top = new Param(ParamSys::rootNode(), topName);
    // A smoke run's trees: 2 files of 10 sections of 10 values, 10 groups of 20 values.
    const int files = bench_size::pick(10, 2);
    const int sections = bench_size::pick(100, 10);
    const int values = bench_size::pick(100, 10);
    const int groups = bench_size::pick(100, 10);
    const int groupValues = bench_size::pick(1000, 20);
    m_leaves.reserve(shape == Files ? std::size_t(files * sections * values) : std::size_t(groups * groupValues));
    if (shape == Files) {
        for (int f = 0; f < files; ++f) {
            Param *file = new Param(m_top, QStringLiteral("file%1").arg(f));
            Param *config = new Param(file, QStringLiteral("config"));
            for (int s = 0; s < sections; ++s)
                addLeaves(new Param(config, QStringLiteral("section%1").arg(s)), values, m_leaves);
        }
    } else {
        for (int g = 0; g < groups; ++g)
            addLeaves(new Param(m_top, QStringLiteral("group%1").arg(g)), groupValues, m_leaves);
    }
}

const BenchTree &BenchTree::get(Shape shape)
{
    benchRoot();
    static const BenchTree files(Files, QStringLiteral("files"));
    static const BenchTree wide(Wide, QStringLiteral("wide"));
    return shape == Files ? files : wide;
}
