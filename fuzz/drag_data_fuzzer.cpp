// The drag data of the parameter tree's model: the node paths that a drop
// reads, looked up in the model as a drop does. The nodes found are dragged
// again, and their drag data must give back their paths.
#include "fuzzenvironment.h"
#include "mixedtree.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/model/paramtreemodel.h"

#include <QMimeData>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace hmi::param;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    static const bool treeMade = [] {
        ParamLocker locker;
        return makeMixedTree(ParamSys::rootNode(), QStringLiteral("tree")) != nullptr;
    }();
    Q_UNUSED(treeMade)
    QMimeData drop;
    drop.setData(ParamTreeModel::pathsMimeType(), fuzzBytes(data, size));
    const QStringList paths = ParamTreeModel::nodePaths(&drop);
    // A model of its own per input: the rows a lookup creates stay with it.
    ParamTreeModel model;
    QModelIndexList found;
    QStringList foundPaths;
    for (const QString &path : paths) {
        bool ok = false;
        const QModelIndex index = model.indexFromPath(path, &ok);
        if (!ok || !index.isValid())
            continue;
        found << index;
        ParamLocker locker;
        const QString nodePath = model.nodeForIndex(index)->path();
        if (!foundPaths.contains(nodePath))
            foundPaths << nodePath;
    }
    const std::unique_ptr<QMimeData> dragged(model.mimeData(found));
    const QStringList back = ParamTreeModel::nodePaths(dragged.get());
    if (back != foundPaths) {
        std::fprintf(stderr, "Dragged %s, the drag data hold %s\n", qPrintable(foundPaths.join(QLatin1Char(' '))),
                     qPrintable(back.join(QLatin1Char(' '))));
        std::abort();
    }
    dropUserMessages();
    return 0;
}
