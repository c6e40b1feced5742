/*
 * Finds the leaf that the bar edits for one cursor by walking from the file to its live source, to
 * the layers on the named view and to the cursor at the description's index. boundParam repeats
 * this walk at each call and keeps no pointer, and positionLeaf makes the last step from cursor to
 * leaf. A failure on the way gives null.
 */
#include "app/panels/analysisbarcursor.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/views/viewlist.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlocker.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"

#include <stdexcept>

AnalysisBarCursor::AnalysisBarCursor(const CursorBarSpec &description, QWidget *parent, const QString &objectName,
                                     bool showPlayButton)
    : AnalysisBar(parent, objectName, showPlayButton)
    , m_description(description)
{
    // A virtual call made while AnalysisBar is constructed would not reach this class's
    // boundParam, so the binding waits until m_description is set.
    bindToLeaf();
    if (m_description.cursorKind == GateLayerKind)
        setPlayButtonHidden(true);
    slotParamSysChanged();
}

AnalysisBarCursor::~AnalysisBarCursor() = default;

hmi::param::Leaf *AnalysisBarCursor::positionLeaf(const LayerProperties &layer, int kind)
{
    const CursorMeasurements *point = layer.point(0);
    if (!point)
        return nullptr;
    switch (kind) {
    case AngularLayerKind:
        return point->beamIndex();
    case GateLayerKind:
        return point->sampleIndex();
    case AngularBoxLayerKind:
        return point->scanStep();
    case RectangleBoxLayerKind:
    case SpareLayerKind:
        return point->indexStep();
    default:
        return nullptr;
    }
}

hmi::param::Leaf *AnalysisBarCursor::boundParam() const
{
    hmi::param::ParamLocker locker;
    try {
        FileList *files = fileList();
        auto *file = files ? dynamic_cast<FileNode *>(files->findChild(m_description.fileId)) : nullptr;
        const LiveDataSource *live = file ? file->liveDataSource() : nullptr;
        if (!live || !live->views()->findChild(m_description.viewName))
            return nullptr;
        const QList<LayerProperties *> layers = LayerProperties::findItemsById(live->cursors(), m_description.viewName);
        // QList::value gives null for an index outside the list: with two layers, index 2 finds no
        // cursor instead of reading past the end.
        const LayerProperties *layer = layers.value(m_description.cursorIndex);
        return layer ? positionLeaf(*layer, m_description.cursorKind) : nullptr;
    } catch (const HException &) {
        return nullptr;
    } catch (const std::exception &) {
        return nullptr;
    }
}
