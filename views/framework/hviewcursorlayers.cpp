// The cursor layers of a view: remaking them from saved records and removing
// one on request.
#include "views/framework/hview.h"

#include "views/cursors/hviewcursor.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkableleaf.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"

#include <QDomDocument>

namespace hviewcursorlayers {

// HException carries its text as a QString, so it is passed on undamaged; what() of other
// exceptions holds bytes, read here in the local 8-bit encoding. The cast works on a pointer, so a
// foreign type gives null instead of a second exception.
QString errorText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const HException *>(&error))
        return own->message();
    return QString::fromLocal8Bit(error.what());
}

} // namespace hviewcursorlayers

// Returns the id of the layer that now stands for the record, or an empty string when the kind is
// unknown or nothing was added. An empty id also skips the snapshot, so callers can test the
// result alone.
QString HView::createCursorFromRecord(qint32 layerKind, const QDomDocument &snapshot, qint32 layerId)
{
    using namespace hviewcursorlayers;
    QString id;
    switch (layerKind) {
    // This kind adds no cursor: the view's own data source node takes over the record's id.
    case DataSourceLayerKind: {
        hmi::param::ParamLocker locker;
        auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
        if (!layer)
            break;
        layer->idLeaf()->setValueFromVariant(layerId);
        id = layer->objectName();
        break;
    }
    case cartesianCursorKind:
    case kind2CursorKind:
    case gateCursorKind:
    case rectangleBoxCursorKind:
    case HViewCursorManager::fixedCursorKind:
        id = m_cursorManager.addCursor(layerKind, layerId);
        break;
    case angularCursorKind:
        id = addAngularCursor(layerId);
        break;
    case freehandCursorKind:
        id = addFreehandCursor(layerId);
        break;
    case AngularBoxLayerKind:
        id = addAngularBoxCursor(layerId);
        break;
    case HyperbolicLayerKind:
        id = addHyperbolicCursor(layerId);
        break;
    case FrameExtractorLayerKind:
        id = addViewSpecificCursor(layerId);
        break;
    default:
        break;
    }
    // Both branches meet here, so the snapshot is also applied to the data source layer. The
    // locker of that case has ended with its block, and this one covers the restore and the id
    // together.
    if (!snapshot.isNull() && !id.isEmpty()) {
        hmi::param::ParamLocker locker;
        hmi::param::Param *layer = fileNode()->liveDataSource()->findCursor(id);
        hmi::param::XmlSnapshot(snapshot, 0).restoreInto(layer);
        // The snapshot holds the id the layer had when it was saved; a layout
        // read again, or copied, gives it a fresh one, which it keeps.
        auto *properties = dynamic_cast<LayerProperties *>(layer);
        // A layerId of -1 brings no id of its own, so the restored one stands. With 7, the layer
        // ends with 7 whatever the snapshot held.
        if (properties && layerId != -1)
            properties->idLeaf()->setValueFromVariant(layerId);
    }
    return id;
}

// Returns an empty string on success and otherwise a message for the user; standard exceptions,
// including the one thrown below for an unknown id, are turned into that message.
QString HView::removeLayer(const QString &layerId)
{
    using namespace hviewcursorlayers;
    try {
        {
            hmi::param::ParamLocker locker;
            auto *layer = dynamic_cast<LayerProperties *>(fileNode()->liveDataSource()->findCursor(layerId));
            if (!layer)
                throw HException(QStringLiteral("%1 is no layer of file %2").arg(layerId, m_fileKey),
                                 HException::MissingObject);
            const int kind = layer->kindValue();
            // The refusal comes before the points are unlinked, so a refused layer keeps its
            // links.
            if (kind == FrameExtractorLayerKind || kind == HViewCursorManager::fixedCursorKind)
                return tr("This cursor belongs to the view and cannot be removed on its own.");
            // Points are numbered from 0 without gaps as far as this loop goes: the first null
            // ends it. The unlinking needs the layer's points, so it precedes the deletion.
            for (int index = 0; CursorMeasurements *point = layer->point(index); ++index)
                unlinkCursorChains(point);
        }
        // The parameter lock is released by now. The loop stops right after the deletion, so
        // neither the index nor the deleted pointer is used again.
        for (int index = m_cursorManager.count() - 1; index >= 0; --index) {
            HViewCursor *cursor = m_cursorManager.cursorAt(index);
            if (cursor->id() == layerId) {
                m_cursorManager.deleteCursor(cursor);
                break;
            }
        }
        return QString();
    } catch (const std::exception &error) {
        return tr("The cursor %1 was not removed: %2").arg(layerId, errorText(error));
    }
}

// Adds nothing; the empty id makes createCursorFromRecord leave the snapshot alone. The two
// methods below answer in the same way.
QString HView::addAngularBoxCursor(int)
{
    return QString();
}

QString HView::addViewSpecificCursor(int)
{
    return QString();
}

QString HView::addHyperbolicCursor(int)
{
    return QString();
}
