/*
 * Makes a node of the split tree either a pane that holds one item in a container or a branch
 * without content. Each node gets the window's context and hands it to the nodes and frames it
 * takes on. A drop asks for a layout to be loaded, puts a new item in place or, between two panes,
 * is just accepted, after which the pane that started the drag swaps the contents. Closing a pane
 * that shows an item leaves the default item; closing it again removes the pane.
 */
#include "app/sheets/utchildsheet.h"

#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/frames/panepayload.h"
#include "app/frames/windowcontext.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemcontainer.h"
#include "layout/items/layoutitemfactory.h"

#include "support/logging.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

#include <memory>

namespace {

// The item types of an empty pane: closing one closes the pane itself.
bool isEmptyPaneItem(const LayoutItem *item)
{
    return !item || item->itemType() == LayoutItemDefault::typeName()
        || item->itemType() == QLatin1String("LayoutItem");
}

} // namespace

UTChildSheet::UTChildSheet(QWidget *parent, int nodeId, WindowContext &context)
    : UTChildSheet(parent, nodeId, context, nullptr)
{
}

// The branch constructor runs first, so the context is set before setContent() hands it to the
// frame. A null content becomes the default item.
UTChildSheet::UTChildSheet(QWidget *parent, int nodeId, WindowContext &context, LayoutItem *content)
    : UTChildSheet(parent, nodeId, context, Branch())
{
    setContent(content ? content : defaultContent());
}

UTChildSheet::UTChildSheet(QWidget *parent, int nodeId, WindowContext &context, Branch)
    : ChildSheet(parent, nodeId)
    , m_context(context)
{
    // Keeps the panes in the same order under a right-to-left application, where a splitter would
    // mirror them.
    setLayoutDirection(Qt::LeftToRight);
    // A pane dragged to nothing would vanish from the sheet with its view.
    setChildrenCollapsible(false);
    connectFileClosing();
}

UTChildSheet::~UTChildSheet() = default;

ChildSheet *UTChildSheet::createChild(ChildSheet *parent, int id, LayoutItem *content)
{
    return new UTChildSheet(parent, id, m_context, content);
}

// Takes over the item. A bare item is put into the container its type asks for; a container is
// used as it is, and null is passed on.
void UTChildSheet::setContent(LayoutItem *item)
{
    LayoutItem *shown = item;
    if (item && !item->isContainer()) {
        // Owns the item until the container takes it, so that an exception from the factory does
        // not leak it.
        std::unique_ptr<LayoutItem> hosted(item);
        hosted->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        LayoutItemContainer *container = LayoutContainerFactory::create(hosted->containerType());
        container->setHostedWidget(hosted.release());
        shown = container;
    }
    // The frame gets its context before the base class installs it as content.
    if (auto *frame = qobject_cast<LayoutFrame *>(shown))
        frame->setWindowContext(&m_context);
    ChildSheet::setContent(shown);
    if (const LayoutItem *named = shownItem())
        setObjectName(QStringLiteral("ChildSheet_%1_%2").arg(named->containerType(), named->itemType()));
}

ChildSheet *UTChildSheet::createBranch(ChildSheet *parent, int id)
{
    return new UTChildSheet(parent, id, m_context, Branch());
}

LayoutItem *UTChildSheet::defaultContent()
{
    // Without a parent: its container takes it at once.
    return new LayoutItemDefault;
}

// The item inside the container, or the content itself when it is no container; null for a node
// without content.
LayoutItem *UTChildSheet::shownItem() const
{
    LayoutItem *item = content();
    if (auto *container = qobject_cast<LayoutItemContainer *>(item))
        return container->hostedItem();
    return item;
}

bool UTChildSheet::handleDrop(const QMimeData *mime)
{
    using Format = PanePayload::Format;
    const auto payloadOf = [mime](Format format) {
        return PanePayload::fromBytes(format, mime->data(PanePayload::mimeType(format)));
    };
    // The first format present decides; the later ones are not tried even if this one cannot be
    // read.
    if (mime->hasFormat(PanePayload::mimeType(Format::NewLayout))) {
        const PanePayload payload = payloadOf(Format::NewLayout);
        if (payload.format == Format::None)
            return false;
        // An empty path names no file to look for, so it passes; a named one must exist.
        if (!payload.layoutPath.isEmpty() && !QFileInfo::exists(payload.layoutPath))
            return false;
        if (!content() || content()->acceptsLayoutDrop())
            emit signalLoadLayout(this, payload.layoutPath, payload.context, 0);
        return true;
    }
    // Accepting is all that is done here: the swap follows in dragContent() of the source pane
    // once its drag returns.
    if (mime->hasFormat(PanePayload::mimeType(Format::PaneContent)))
        return payloadOf(Format::PaneContent).format != Format::None;
    if (mime->hasFormat(PanePayload::mimeType(Format::NewItem))) {
        const PanePayload payload = payloadOf(Format::NewItem);
        if (payload.format == Format::None || payload.itemTypeName.isEmpty())
            return false;
        if (content() && !content()->acceptsLayoutDrop())
            return false;
        // No exception may leave the drop event.
        try {
            // The factory runs before the old item is replaced, so a type it throws on leaves the
            // pane as it was.
            setContent(LayoutItemFactory::create(payload.itemTypeName));
            content()->applyLayoutElement(payload.record, payload.context, false);
        } catch (const std::exception &error) {
            logWarning(QStringLiteral("A dropped item of type %1 is not shown: %2")
                           .arg(payload.itemTypeName, QString::fromLocal8Bit(error.what())));
            return false;
        }
        return true;
    }
    return false;
}

void UTChildSheet::closeContent()
{
    if (!isLeaf())
        return;
    if (!content() || isEmptyPaneItem(shownItem())) {
        // Leaves the maximised state, then removes the pane.
        ChildSheet::closeContent();
        return;
    }
    emit signalUnmaximize(this);
    setContent(defaultContent());
}

void UTChildSheet::slotFileWillBeRemoved(const QString &fileId)
{
    // Branches are connected to the signal too and have no content, hence the first test.
    if (content() && content()->fileId() == fileId)
        closeContent();
}

void UTChildSheet::mousePressEvent(QMouseEvent *event)
{
    if (isLeaf())
        m_pressPosition = event->pos();
    ChildSheet::mousePressEvent(event);
}

void UTChildSheet::mouseMoveEvent(QMouseEvent *event)
{
    // With a start distance of 10, a press at (10, 10) and a move to (14, 17) give 4 + 7 = 11 and
    // start the drag.
    if (isLeaf() && content()
        && (m_pressPosition - event->pos()).manhattanLength() >= QApplication::startDragDistance())
        dragContent(event->pos());
    ChildSheet::mouseMoveEvent(event);
}

void UTChildSheet::dragContent(const QPoint &hotSpot)
{
    const QPixmap image = content()->renderToPixmap();
    // The platform's drag may delete the drag object when it ends.
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(m_context.createDraggableImage(image.toImage()));
    drag->setPixmap(image);
    drag->setHotSpot(hotSpot);
    // Blocks until the drag is over; a target pane's handleDrop() has run by then.
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    // Null for a drop outside the program or on a widget that is no pane.
    auto *target = drag ? qobject_cast<UTChildSheet *>(drag->target()) : nullptr;
    if (action == Qt::CopyAction && target && target != this)
        swapContent(target);
}

bool UTChildSheet::takesDropsFrom(const QObject *source) const
{
    // A drag made in dragContent() names its pane as the source, so a pane does not take its own
    // drag.
    return isLeaf() && source != this;
}

void UTChildSheet::dragEnterEvent(QDragEnterEvent *event)
{
    if (takesDropsFrom(event->source())) {
        const PanePayload payload = PanePayload::fromMimeData(*event->mimeData());
        const QObject *source = event->source();
        // A drag may also name the container or the item in it as its source; both count as this
        // pane's own.
        const bool fromOwnContent = source && (source == content() || source == shownItem());
        if (payload.format != PanePayload::Format::None && !fromOwnContent
            && payload.sourceFileId == m_context.currentFileId())
            event->acceptProposedAction();
    }
    ChildSheet::dragEnterEvent(event);
}

void UTChildSheet::dropEvent(QDropEvent *event)
{
    if (takesDropsFrom(event->source()))
        event->setAccepted(handleDrop(event->mimeData()));
    ChildSheet::dropEvent(event);
}

void UTChildSheet::connectFileClosing()
{
    connect(&m_context, &WindowContext::fileAboutToBeClosed, this, &UTChildSheet::slotFileWillBeRemoved);
}
