/*
 * Gives a layout pane its focus colours, focus signals, layout record and title. Focus arrives
 * through the pane's own events or through its event filter, and both ways meet in notifyFocusIn
 * and notifyFocusOut, which emit their signals before they switch the palette. A connection made
 * in the constructor keeps the palette in step with the theme preference. The title is looked up
 * in the parameter tree at each request.
 */
#include "layout/items/layoutitem.h"

#include "layout/items/itempalette.h"
#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/views/viewlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

#include "support/hexception.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPixmap>

LayoutItem::LayoutItem(QWidget *parent)
    : QFrame(parent)
    , m_itemType(QStringLiteral("LayoutItem"))
    , m_containerType(QStringLiteral("LayoutContainer"))
{
    setObjectName(QStringLiteral("layoutItem"));
    {
        // The inner block frees the lock before the palette is shown; that step takes the lock
        // itself to read the theme.
        hmi::param::ParamLocker locker;
        if (hmi::param::Param *preference = uiPalettePreference())
            preference->connectAffected(this, SLOT(slotUiPaletteChanged()));
    }
    showThemePalette(false);
}

LayoutItem::~LayoutItem()
{
    // Gives the focus up while this class's focusOutEvent still applies, so signalFocusOut goes
    // out; in the base destructors the override would no longer run.
    if (m_active)
        clearFocus();
}

QString LayoutItem::id() const
{
    return m_id;
}

QString LayoutItem::fileId() const
{
    return m_fileId;
}

QString LayoutItem::cursorId() const
{
    return m_cursorId;
}

QPixmap LayoutItem::renderToPixmap()
{
    // A pane collapsed to nothing has no picture, rather than a painter warning.
    if (size().isEmpty())
        return QPixmap();
    QPixmap picture(size());
    render(&picture, QPoint(), QRegion(), DrawWindowBackground | DrawChildren);
    return picture;
}

void LayoutItem::applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &, bool)
{
    m_cursorId.clear();
    m_subtype = element.subtype;
}

void LayoutItem::fillLayoutElement(LayoutDocItem &element)
{
    // Describes a pane without a data source: scan id -1, the flag set and an empty document, so
    // nothing the element held in these fields before remains.
    element.scanId = -1;
    element.itemType = m_itemType;
    element.subtype = m_subtype;
    element.noSource = true;
    element.content = QDomDocument();
}

bool LayoutItem::isContainer() const
{
    return false;
}

void LayoutItem::setActive(bool active)
{
    // Only records the flag, which the destructor reads; focus and palette stay as they are.
    m_active = active;
}

bool LayoutItem::acceptsLayoutDrop() const
{
    return true;
}

void LayoutItem::notifyFocusIn()
{
    emit signalGotFocus(this);
    emit signalCursorGotFocus(cursorId());
    showThemePalette(true);
}

void LayoutItem::notifyFocusOut()
{
    emit signalFocusOut(this);
    showThemePalette(false);
}

QString LayoutItem::displayTitle() const
{
    if (!m_title.isEmpty())
        return m_title;
    // A null or an HException at one of these steps leads to the placeholder, so a pane whose file
    // has closed still gets a title.
    try {
        hmi::param::ParamLocker locker;
        hmi::param::Param *root = hmi::param::ParamSys::rootNode();
        const auto *file = root
            ? dynamic_cast<const FileNode *>(root->child(hmi::param::StandardNames::files())->child(fileId()))
            : nullptr;
        const LiveDataSource *live = file ? file->liveDataSource() : nullptr;
        const auto *view = live ? dynamic_cast<const ViewParams *>(live->views()->child(id())) : nullptr;
        // The title of a view that was found is returned even when it is empty; the placeholder
        // stands for no view.
        if (view)
            return view->titleLeaf()->variantValue().toString();
    } catch (const HException &) {
    }
    return placeholderTitle();
}

QString LayoutItem::placeholderTitle()
{
    return tr("(none)");
}

bool LayoutItem::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        notifyFocusIn();
        break;
    case QEvent::FocusOut:
        notifyFocusOut();
        break;
    default:
        break;
    }
    // Returning false passes the event on to the watched widget, so observing a child swallows
    // none of its clicks. For the pane itself the base class decides.
    return watched == this ? QFrame::eventFilter(watched, event) : false;
}

void LayoutItem::setCursorId(const QString &cursorId)
{
    // Stored before the signal, so a slot that asks for cursorId() gets the new one.
    m_cursorId = cursorId;
    emit signalCursorGotFocus(cursorId);
}

void LayoutItem::slotUiPaletteChanged()
{
    showThemePalette(false);
}

void LayoutItem::focusInEvent(QFocusEvent *event)
{
    notifyFocusIn();
    QFrame::focusInEvent(event);
}

void LayoutItem::focusOutEvent(QFocusEvent *event)
{
    notifyFocusOut();
    QFrame::focusOutEvent(event);
}

void LayoutItem::showThemePalette(bool focused)
{
    // The theme is read anew each time rather than kept, so no stored copy can lag behind the
    // preference.
    setPalette(itemPalette(currentItemTheme(), focused));
}
