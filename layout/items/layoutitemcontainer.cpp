/*
 * Places one widget in a layout without margins, passes calls down to it and requests up from it.
 * setHostedWidget does the wiring once per widget; the overrides then look the item up through
 * hostedItem on each call, so they keep working after the widget is replaced or destroyed
 * elsewhere. A widget that is no layout item is connected by signature instead, and the overrides
 * treat the container as empty.
 */
#include "layout/items/layoutitemcontainer.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The hosted widget's signals and what they reach in the container, by
// signature: a widget without one of the signals (or a container class
// without the slot) only lacks that connection.
struct HostedConnection
{
    // Both signatures are in Qt's normalised form, which the index lookups compare: a const
    // QString & parameter is written QString.
    const char *signal;
    const char *member;
    // Selects the lookup, since indexOfSlot finds no signals and indexOfSignal no slots.
    bool memberIsSignal;
};

// Only some item classes declare it, and only containers that show a title
// take it.
const HostedConnection kWindowTitleConnection = {"signalWindowTitleChanged()", "slotWindowTitleChanged()", false};

const HostedConnection kHostedConnections[] = {
    kWindowTitleConnection,
    {"signalGotFocus(LayoutItem*)", "slotGotFocus(LayoutItem*)", false},
    {"signalCursorGotFocus(QString)", "signalCursorGotFocus(QString)", true},
    {"signalCursorListChanged()", "signalCursorListChanged()", true},
    {"signalMinMaxEvent()", "signalMinMaxEvent()", true},
    {"signalUnmaximize()", "signalUnmaximize()", true},
    {"signalCloseEvent(bool)", "slotCloseEvent(bool)", false},
};

// Checked first, so that a missing signal or slot is no connection warning.
void connectIfPresent(QObject *sender, QObject *receiver, const HostedConnection &connection)
{
    const QMetaObject *senderMeta = sender->metaObject();
    const QMetaObject *receiverMeta = receiver->metaObject();
    const int signalIndex = senderMeta->indexOfSignal(connection.signal);
    const int memberIndex = connection.memberIsSignal ? receiverMeta->indexOfSignal(connection.member)
                                                      : receiverMeta->indexOfSlot(connection.member);
    // The lookups give -1 for a signature that neither the class nor its bases declare.
    if (signalIndex < 0 || memberIndex < 0)
        return;
    QObject::connect(sender, senderMeta->method(signalIndex), receiver, receiverMeta->method(memberIndex));
}

} // namespace

LayoutItemContainer::LayoutItemContainer(QWidget *parent)
    : LayoutItem(parent)
    , m_ptrLayout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("layoutItemContainer"));
    m_ptrLayout->setSpacing(0);
    m_ptrLayout->setContentsMargins(0, 0, 0, 0);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setLineWidth(1);
    setMidLineWidth(3);
    setMinimumSize(10, 10);
    // A click can focus the container itself, even while it is empty; the Tab key does not reach
    // it.
    setFocusPolicy(Qt::ClickFocus);
}

LayoutItemContainer::~LayoutItemContainer()
{
    // Done while the hosted widget and the container's members still exist, so that whatever the
    // loss of focus triggers can reach them.
    if (isActive())
        clearFocus();
    delete m_ptrHostedWidget;
}

void LayoutItemContainer::setHostedWidget(QWidget *widget)
{
    // Without this return, hosting the current widget again would delete it and then use the
    // dangling pointer.
    if (widget == m_ptrHostedWidget)
        return;
    if (m_ptrHostedWidget) {
        m_ptrLayout->removeWidget(m_ptrHostedWidget);
        // Deleting the old widget also drops its connections to the container.
        delete m_ptrHostedWidget;
    }
    m_ptrHostedWidget = widget;
    if (!widget)
        return;
    widget->setParent(this);
    if (auto *item = qobject_cast<LayoutItem *>(widget)) {
        // An item has the signals of its class: typed connections, where one
        // by signature would build each signature's text to compare them.
        connect(item, &LayoutItem::signalGotFocus, this, &LayoutItemContainer::slotGotFocus);
        connect(item, &LayoutItem::signalCursorGotFocus, this, &LayoutItem::signalCursorGotFocus);
        connect(item, &LayoutItem::signalCursorListChanged, this, &LayoutItem::signalCursorListChanged);
        connect(item, &LayoutItem::signalMinMaxEvent, this, &LayoutItem::signalMinMaxEvent);
        connect(item, &LayoutItem::signalUnmaximize, this, &LayoutItem::signalUnmaximize);
        connect(item, &LayoutItem::signalCloseEvent, this, &LayoutItemContainer::slotCloseEvent);
        // LayoutItem does not declare this signal, so it is looked up on the item's actual class.
        connectIfPresent(widget, this, kWindowTitleConnection);
    } else {
        for (const HostedConnection &connection : kHostedConnections)
            connectIfPresent(widget, this, connection);
    }
    m_ptrLayout->insertWidget(0, widget, 0);
}

LayoutItem *LayoutItemContainer::hostedItem() const
{
    return qobject_cast<LayoutItem *>(m_ptrHostedWidget.data());
}

QString LayoutItemContainer::id() const
{
    const LayoutItem *item = hostedItem();
    return item ? item->id() : LayoutItem::id();
}

QString LayoutItemContainer::fileId() const
{
    const LayoutItem *item = hostedItem();
    return item ? item->fileId() : LayoutItem::fileId();
}

QString LayoutItemContainer::cursorId() const
{
    const LayoutItem *item = hostedItem();
    return item ? item->cursorId() : LayoutItem::cursorId();
}

QPixmap LayoutItemContainer::renderToPixmap()
{
    QPixmap picture = LayoutItem::renderToPixmap();
    LayoutItem *item = hostedItem();
    if (item && !picture.isNull()) {
        QPainter painter(&picture);
        // The geometry is relative to the container and so is also the place in the picture: an
        // item at 1, 1 of size 98 x 48 covers columns 1 to 98 and rows 1 to 48. A picture of
        // another size is scaled to fit.
        painter.drawPixmap(item->geometry(), item->renderToPixmap());
    }
    return picture;
}

void LayoutItemContainer::applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag)
{
    // An empty container ignores the record, and its own subtype and cursor id stay as they are in
    // either case.
    if (LayoutItem *item = hostedItem())
        item->applyLayoutElement(element, request, flag);
}

void LayoutItemContainer::fillLayoutElement(LayoutDocItem &element)
{
    if (LayoutItem *item = hostedItem())
        item->fillLayoutElement(element);
}

bool LayoutItemContainer::isContainer() const
{
    return true;
}

void LayoutItemContainer::setActive(bool active)
{
    LayoutItem::setActive(active);
    if (LayoutItem *item = hostedItem())
        item->setActive(active);
}

bool LayoutItemContainer::acceptsLayoutDrop() const
{
    const LayoutItem *item = hostedItem();
    return item ? item->acceptsLayoutDrop() : true;
}

// The connections made in setHostedWidget call this virtually, so an override receives the request
// without connecting again.
void LayoutItemContainer::slotCloseEvent(bool)
{
}

void LayoutItemContainer::slotGotFocus(LayoutItem *)
{
    // The argument is unused: the container announces itself in place of the hosted item.
    notifyFocusIn();
}

void LayoutItemContainer::slotFocusOut(LayoutItem *)
{
    notifyFocusOut();
}
