// The base view's operations on its cursors, its optional hooks and the
// frame source of its render requests.
#include "views/framework/hview.h"

#include "document/filenode.h"
#include "document/files/documentpropertykeys.h"
#include "document/stages/frameselection.h"
#include "document/store/framestore.h"

#include "param/core/paramlocker.h"

namespace {

// A store that does not say otherwise holds records of the first format.
constexpr int kUnstatedFormatVersion = 1;

} // namespace

QString HView::addCartesianCursor(int layerId)
{
    return m_cursorManager.addCursor(cartesianCursorKind, layerId);
}

QString HView::addKind2Cursor(int layerId)
{
    return m_cursorManager.addCursor(kind2CursorKind, layerId);
}

QString HView::addGateCursor(int layerId)
{
    return m_cursorManager.addCursor(gateCursorKind, layerId);
}

QString HView::addRectangleBoxCursor(int layerId, bool annotation)
{
    return m_cursorManager.addCursor(rectangleBoxCursorKind, layerId,
                                     annotation ? HViewCursorManager::Form::annotation
                                                : HViewCursorManager::Form::cursor);
}

QString HView::addFrameExtractorCursor(int layerId)
{
    return m_cursorManager.addCursor(frameExtractorCursorKind, layerId);
}

QString HView::addFreehandCursor(int layerId)
{
    return m_cursorManager.addCursor(freehandCursorKind, layerId);
}

QString HView::addAngularCursor(int layerId)
{
    return m_cursorManager.addCursor(angularCursorKind, layerId);
}

QString HView::addSingleKind11Cursor(int layerId)
{
    // The manager keeps the kind's rule: one per view, recorded data only.
    return m_cursorManager.addCursor(HViewCursorManager::fixedCursorKind, layerId);
}

void HView::ensureKind16Cursor()
{
    // Refused by the manager when there is one or no recorded data.
    m_cursorManager.addCursor(HViewCursorManager::hoverCursorKind, -1);
}

void HView::deleteCursor(HViewCursor *cursor)
{
    m_cursorManager.deleteCursor(cursor ? cursor : m_cursorManager.selectedCursor());
}

void HView::callOptionalHookA()
{
    if (m_geometry.optionalPassA)
        optionalHookA();
}

void HView::callOptionalHookB()
{
    if (m_geometry.optionalPassB)
        optionalHookB();
}

void HView::fillFrameSource(FrameSelection &selection) const
{
    hmi::param::ParamLocker locker;
    selection.store = fileNode()->frameStore();
    // A configuration file's store holds no frames and is not open.
    if (selection.store->isOpen())
        selection.version =
            selection.store->property(DocumentPropertyKeys::formatVersion(), kUnstatedFormatVersion).toUInt();
}
