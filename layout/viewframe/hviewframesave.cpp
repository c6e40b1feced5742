// How a view frame writes its pane's record: the fields that loading the
// record reads back to make the same view with its options and layers.
#include "layout/viewframe/hviewframe.h"

#include "layout/records/domcopy.h"
#include "layout/records/layoutdocitem.h"
#include "layout/xml/layoutxmlformat.h"

#include "views/framework/hview.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/layers/layerproperties.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/referenceleaf.h"
#include "config/views/viewlist.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <vector>

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

namespace {

// The node's XML form as a document of the type, holding a copy of its own.
QDomDocument documentOf(Param *node, const QString &typeName)
{
    return deepCopyOf(XmlSnapshot(node, hmi::param::XmlNormal), typeName);
}

// The layers of the list that read the view, appended one by one so that a
// failure keeps those recorded before it. The documents take the name of the
// layout element that carries them.
void appendLayersOfView(Param *list, const QString &viewKey, const char *documentName,
                        std::vector<LayoutDocLayer> &records)
{
    for (LayerProperties *layer : LayerProperties::findItemsById(list, viewKey)) {
        LayoutDocLayer record;
        record.kind = layer->layerKind();
        record.id = layer->layerId();
        record.content = documentOf(layer, QLatin1String(documentName));
        // The link names the view by its key, which a view takes anew each
        // time it is made: restored, it would tie the layer to a view that
        // is gone. The view that remakes the layer links it to itself.
        QDomElement element = record.content.documentElement();
        element.removeChild(element.firstChildElement(layer->source()->objectName()));
        records.push_back(std::move(record));
    }
}

} // namespace

void HViewFrame::fillLayoutElement(LayoutDocItem &element)
{
    LayoutItem::fillLayoutElement(element);
    if (m_view)
        saveContent(element);
}

void HViewFrame::saveContent(LayoutDocItem &item)
{
    ParamLocker locker;
    try {
        FileNode *file = m_view->fileNode();
        LiveDataSource *live = file->liveDataSource();
        auto *params = dynamic_cast<DataViewParams *>(live->views()->findChild(id()));
        ScanList *scans = file->configRoot()->scans();
        item.scanId = scans->children().indexOf(scans->child(m_view->scanKey()));
        item.fileKey = m_view->fileKey();
        item.itemType = itemType();
        item.subtype = subtype();
        item.noSource = m_view->ownsDataSource();
        if (params) {
            if (!item.noSource)
                item.sourceCursorId = LayerProperties::layerIdOf(params->masterCursor()->target());
            if (!isReferenceLeafUnset(*params->referenceCursor()))
                item.secondSourceCursorId = LayerProperties::layerIdOf(params->referenceCursor()->target());
            // Loading restores the options from the document's element, which
            // the layout files carry under the content's own name.
            QDomDocument options = documentOf(params->options(), LayoutDocItem::contentTypeName());
            options.documentElement().setTagName(LayoutDocItem::contentTypeName());
            item.content = options;
        }
        item.cursors.clear();
        item.secondLayers.clear();
        appendLayersOfView(live->cursors(), m_view->viewKey(), LayoutXmlFormat::kCursor, item.cursors);
        appendLayersOfView(live->moreCursors(), m_view->viewKey(), LayoutXmlFormat::kSecondLayer, item.secondLayers);
    } catch (const HException &exception) {
        logWarning(QStringLiteral("View frame %1 saves view %2 of file %3 only in part: %4")
                       .arg(m_frameNumber)
                       .arg(m_view->viewKey(), m_view->fileKey(), exception.message()));
    }
}
