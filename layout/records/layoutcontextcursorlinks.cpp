/*
 * Walks the layer records of the first sheet group, looks up the live layer behind each by file
 * key and id, and gathers the links of its points. A failed lookup travels as an HException from
 * appendLinksOf to collectCursorLinks, which logs it and goes on with the next record.
 * Normalisation comes last, once the links are in.
 */
#include "layout/records/layoutcontext.h"

#include "layout/xml/layoutnormalisation.h"

#include "config/layers/layerproperties.h"
#include "config/layers/linkableleaf.h"
#include "document/filelist.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LayoutContext", text);
}

// Every linkable member below the node, in member order, that follows a
// member of another layer.
void appendLinksBelow(const hmi::param::Param &node, QList<LayoutCursorLink> &links)
{
    for (const hmi::param::Param *child : node.children()) {
        if (const auto *linkable = dynamic_cast<const LinkableLeaf *>(child)) {
            // The first leaf of a chain has no predecessor and passes null, which leaves
            // appendCrossReference to decide what becomes a link.
            const LinkableLeaf *leader = linkable->previousInChain();
            appendCrossReference(*linkable->node(), leader ? leader->node() : nullptr, linkable->axisKind(), links);
        }
        // Linkable children are descended into as well, so a leaf nested in another is still
        // found, after its parent.
        appendLinksBelow(*child, links);
    }
}

enum class LayerList {
    Cursors,
    SecondLayers
};

void appendLinksOf(const LayoutDocItem &item, const LayoutDocLayer &record, LayerList list,
                   QList<LayoutCursorLink> &links)
{
    FileList *files = fileList();
    FileNode *file = files ? files->typedChild(item.fileKey) : nullptr;
    // The node alone is not enough, because both layer lists are reached through its live data
    // source.
    if (!file || !file->liveDataSource()) {
        throw HException(
            tr("The layer %1 of a layout names the file \"%2\", which is not open.").arg(record.id).arg(item.fileKey),
            HException::MissingObject);
    }
    hmi::param::ParamList *layers =
        list == LayerList::Cursors ? file->liveDataSource()->cursors() : file->liveDataSource()->moreCursors();
    LayerProperties *layer = LayerProperties::childById(layers, record.id);
    if (!layer) {
        throw HException(tr("The file \"%1\" holds no layer %2.").arg(item.fileKey).arg(record.id),
                         HException::MissingObject);
    }
    for (const hmi::param::Param *point : layer->points()->children())
        appendLinksBelow(*point, links);
}

} // namespace

void LayoutContext::collectCursorLinks()
{
    {
        // The inner braces end the lock's scope before normalisation starts.
        hmi::param::ParamLocker locker;
        if (!sheets.empty()) {
            for (const HLayoutDoc &document : sheets.front()) {
                for (const LayoutDocItem &item : document.items) {
                    const std::pair<const std::vector<LayoutDocLayer> *, LayerList> lists[] = {
                        {&item.cursors, LayerList::Cursors}, {&item.secondLayers, LayerList::SecondLayers}};
                    for (const auto &list : lists) {
                        for (const LayoutDocLayer &record : *list.first) {
                            // Caught per record, so a missing layer costs only its own links: if
                            // the second of three fails, the first and third still contribute.
                            try {
                                appendLinksOf(item, record, list.second, cursorLinks);
                            } catch (const HException &error) {
                                logError(error.message());
                            }
                        }
                    }
                }
            }
        }
    }
    try {
        normalizeLayoutContext(*this);
    } catch (const HException &error) {
        logError(tr("The layout of the sheets could not be normalised, its cursor links are kept: ") + error.message());
    }
}
