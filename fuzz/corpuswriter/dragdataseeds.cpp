/*
 * Builds a mixed parameter tree, looks up four paths in a tree model and writes the dragged form
 * of each index alone and of all four together. The tree must exist before the lookups and is
 * removed from the shared root at the end.
 */
#include "corpusseeds.h"

#include "seedwriting.h"
#include "writerpreferences.h"

#include "mixedtree.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/model/paramtreemodel.h"

#include <QMimeData>
#include <QString>

#include <cstdio>
#include <memory>

using namespace hmi::param;

namespace corpuswriter {

void writeDragDataSeeds()
{
    const WriterPreferences preferences;
    const QString target = QStringLiteral("drag_data");
    {
        // The lock covers just the building of the tree and is taken again for its deletion.
        ParamLocker locker;
        makeMixedTree(ParamSys::rootNode(), QStringLiteral("tree"));
    }
    ParamTreeModel model;
    const QStringList paths = {QStringLiteral("/tree/values/v0"), QStringLiteral("/tree/lists/r5/#0/#0"),
                               QStringLiteral("/tree/ref"), QStringLiteral("/tree/./values/@")};
    QModelIndexList indexes;
    for (const QString &path : paths) {
        bool ok = false;
        const QModelIndex index = model.indexFromPath(path, &ok);
        if (!ok)
            std::fprintf(stderr, "No node at %s\n", qPrintable(path));
        // The index is added before the seed is named, so the names run from drag1 to drag4.
        indexes << index;
        const std::unique_ptr<QMimeData> one(model.mimeData({index}));
        writeSeed(target, QStringLiteral("drag%1").arg(indexes.size()), one->data(ParamTreeModel::pathsMimeType()));
    }
    const std::unique_ptr<QMimeData> all(model.mimeData(indexes));
    writeSeed(target, QStringLiteral("drag_all"), all->data(ParamTreeModel::pathsMimeType()));
    ParamLocker locker;
    delete ParamSys::rootNode()->child(QStringLiteral("tree"));
}

} // namespace corpuswriter
