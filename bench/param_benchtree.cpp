#include "bench/param_benchtree.h"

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

BenchTree::BenchTree(Shape shape, const QString &topName)
{
    ParamLocker locker;
    m_top = new Param(ParamSys::rootNode(), topName);
    m_leaves.reserve(100000);
    if (shape == Files) {
        for (int f = 0; f < 10; ++f) {
            Param *file = new Param(m_top, QStringLiteral("file%1").arg(f));
            Param *config = new Param(file, QStringLiteral("config"));
            for (int s = 0; s < 100; ++s)
                addLeaves(new Param(config, QStringLiteral("section%1").arg(s)), 100, m_leaves);
        }
    } else {
        for (int g = 0; g < 100; ++g)
            addLeaves(new Param(m_top, QStringLiteral("group%1").arg(g)), 1000, m_leaves);
    }
}

const BenchTree &BenchTree::get(Shape shape)
{
    static const RootOwner root;
    static const BenchTree files(Files, QStringLiteral("files"));
    static const BenchTree wide(Wide, QStringLiteral("wide"));
    return shape == Files ? files : wide;
}
