#include "layout/sheet/childsheet.h"

#include "layout/items/layoutitem.h"

#include "config/layers/layerproperties.h"

#include "support/logging.h"

#include <QFocusEvent>
#include <QPointer>

#include <memory>

namespace {

int newId()
{
    return ++LayerProperties::layerIdCounter();
}

// Deleted at once: its destructor drops what is still posted to it and to
// its children (a queued close among them). Delivering those first would
// polish a subtree about to go, and each delivery to one receiver leaves a
// spent entry in the thread's event list that every later post or delete
// walks until the event loop next runs.
void discardWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->setUpdatesEnabled(false);
    delete widget;
}

// Turns a shown widget's updates off for the scope, and back on after. A
// widget not shown paints nothing anyway, and each turn walks its subtree.
class UpdatesOff
{
public:
    explicit UpdatesOff(QWidget *widget)
        : m_ptrWidget(widget->isVisible() ? widget : nullptr)
    {
        if (m_ptrWidget)
            m_ptrWidget->setUpdatesEnabled(false);
    }
    ~UpdatesOff()
    {
        if (m_ptrWidget)
            m_ptrWidget->setUpdatesEnabled(true);
    }
    UpdatesOff(const UpdatesOff &) = delete;
    UpdatesOff &operator=(const UpdatesOff &) = delete;

private:
    QPointer<QWidget> m_ptrWidget;
};

} // namespace

ChildSheet::ChildSheet(QWidget *parent, int id)
    : QSplitter(parent)
    , m_id(id)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAcceptDrops(true);
}

ChildSheet::ChildSheet(QWidget *parent, int id, LayoutItem *content)
    : QSplitter(parent)
    , m_id(id)
{
    setContent(content);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAcceptDrops(true);
}

ChildSheet::~ChildSheet()
{
    // The panes and contents go in QWidget's destructor, after this part of
    // the object: a content that loses its focus on the way out must not
    // reach this sheet's slots or signals any more. Only the node's own
    // children are connected to it (each deeper node to its own parent,
    // which cuts them off the same way), so the whole subtree need not be
    // walked from every node.
    for (QObject *child : children())
        disconnect(child, nullptr, this, nullptr);
}

const char *ChildSheet::discardedProperty()
{
    return "childSheetDiscarded";
}

LayoutItem *ChildSheet::content() const
{
    return m_isLeaf ? m_ptrContent : nullptr;
}

void ChildSheet::setContent(LayoutItem *item)
{
    if (!m_isLeaf) {
        logError(tr("A content cannot be set on a split pane: only a single pane shows one."));
        // Such as one a layout's record of a split pane made: nothing else
        // holds it.
        delete item;
        return;
    }
    if (LayoutItem *old = content()) {
        disconnectContent();
        m_ptrContent = nullptr;
        old->setActive(false);
        discardWidget(old);
    }
    if (!item)
        return;
    if (QWidget *oldParent = item->parentWidget())
        QObject::disconnect(item, nullptr, oldParent, nullptr);
    item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ptrContent = item;
    addWidget(item);
    connectContent();
    refresh();
    // The splitter shows what it takes, and a pane not shown yet shows it
    // with itself; an item hidden on purpose before is shown here. Showing
    // every item at once would polish it and lay it out in every sheet
    // behind the current one.
    if (item->isHidden())
        item->show();
    setFocusPolicy(Qt::StrongFocus);
}

ChildSheet *ChildSheet::createChild(ChildSheet *parent, int id, LayoutItem *content)
{
    return new ChildSheet(parent, id, content);
}

ChildSheet *ChildSheet::createBranch(ChildSheet *parent, int id)
{
    return new ChildSheet(parent, id);
}

LayoutItem *ChildSheet::defaultContent()
{
    // Without a parent: a child of this splitter would take a place and a
    // handle in it until the caller moves it into its pane.
    return new LayoutItem;
}

void ChildSheet::refresh()
{
}

ChildSheet *ChildSheet::parentChildSheet() const
{
    return qobject_cast<ChildSheet *>(parentWidget());
}

void ChildSheet::split(Qt::Orientation orientation, LayoutItem *secondContent)
{
    // Without content there is no length to share: the pane stays whole.
    if (!m_isLeaf || !m_ptrContent) {
        delete secondContent;
        return;
    }
    UpdatesOff updatesOff(this);
    emit signalUnmaximize(this);
    setOrientation(orientation);
    const QRect area = m_ptrContent->geometry();
    const int length = orientation == Qt::Horizontal ? area.width() : area.height();
    LayoutItem *old = takeContent();
    m_isLeaf = false;
    setFirstChild(createChild(this, m_id, old));
    const int secondId = newId();
    setSecondChild(createChild(this, secondId, secondContent ? secondContent : defaultContent()));
    m_id = newId();
    const int half = length < 2 ? 1 : length >> 1;
    setSizes({half, half});
    setAcceptDrops(false);
}

void ChildSheet::splitInto(Qt::Orientation orientation, LayoutItem *firstContent, LayoutItem *secondContent)
{
    std::unique_ptr<LayoutItem> first(firstContent);
    std::unique_ptr<LayoutItem> second(secondContent);
    if (!m_isLeaf || m_ptrContent) {
        logError(tr("Only an empty single pane is split into two given contents."));
        return;
    }
    UpdatesOff updatesOff(this);
    emit signalUnmaximize(this);
    setOrientation(orientation);
    m_isLeaf = false;
    const auto child = [this](int id, std::unique_ptr<LayoutItem> content) {
        return content ? createChild(this, id, content.release()) : createBranch(this, id);
    };
    // A child that cannot be made (its content's container type unknown,
    // say) leaves the node an empty pane; the content given goes with it.
    try {
        setFirstChild(child(m_id, std::move(first)));
    } catch (...) {
        m_isLeaf = true;
        throw;
    }
    try {
        setSecondChild(child(newId(), std::move(second)));
    } catch (...) {
        ChildSheet *made = m_firstChild;
        m_firstChild = nullptr;
        m_isLeaf = true;
        discardWidget(made);
        throw;
    }
    m_id = newId();
    setAcceptDrops(false);
}

void ChildSheet::setSizes(const QList<int> &sizes)
{
    m_storedSizes = sizes;
    QSplitter::setSizes(sizes);
}

QList<int> ChildSheet::effectiveSizes() const
{
    const QList<int> current = sizes();
    if (current.size() == 2 && current.at(0) == 0 && current.at(1) == 0)
        return m_storedSizes;
    return current;
}

void ChildSheet::swapContent(ChildSheet *other)
{
    if (!m_isLeaf || !other || !other->m_isLeaf) {
        logError(tr("Pane contents can only be swapped between two single panes."));
        return;
    }
    UpdatesOff updatesOff(this);
    if (!m_ptrContent || !other->m_ptrContent)
        return;
    LayoutItem *mine = takeContent();
    LayoutItem *theirs = other->takeContent();
    setContent(theirs);
    other->setContent(mine);
}

void ChildSheet::closeChild(ChildSheet *child)
{
    if (!m_isLeaf)
        collapseChild(child);
}

LayoutItem *ChildSheet::takeContent()
{
    if (!m_isLeaf || !m_ptrContent)
        return nullptr;
    disconnectContent();
    LayoutItem *item = m_ptrContent;
    m_ptrContent = nullptr;
    return item;
}

void ChildSheet::connectContent()
{
    if (!m_ptrContent)
        return;
    const LayoutItem *item = m_ptrContent;
    connect(item, &LayoutItem::signalGotFocus, this, &ChildSheet::slotContentGotFocus, Qt::UniqueConnection);
    connect(item, &LayoutItem::signalFocusOut, this, &ChildSheet::slotContentFocusOut, Qt::UniqueConnection);
    connect(item, &LayoutItem::signalCursorGotFocus, this, &ChildSheet::signalCursorGotFocus, Qt::UniqueConnection);
    connect(item, &LayoutItem::signalCursorListChanged, this, &ChildSheet::signalCursorListChanged,
            Qt::UniqueConnection);
    // Queued: a content may ask for these from inside its own handlers.
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(item, &LayoutItem::signalMinMaxEvent, this, &ChildSheet::slotMinMaxEvent, queued);
    connect(item, &LayoutItem::signalUnmaximize, this, &ChildSheet::slotUnmaximize, queued);
    connect(item, &LayoutItem::signalCloseEvent, this, &ChildSheet::closeContent, queued);
}

void ChildSheet::disconnectContent()
{
    if (!m_ptrContent)
        return;
    const LayoutItem *item = m_ptrContent;
    disconnect(item, &LayoutItem::signalGotFocus, this, &ChildSheet::slotContentGotFocus);
    disconnect(item, &LayoutItem::signalFocusOut, this, &ChildSheet::slotContentFocusOut);
    disconnect(item, &LayoutItem::signalCursorGotFocus, this, &ChildSheet::signalCursorGotFocus);
    disconnect(item, &LayoutItem::signalCursorListChanged, this, &ChildSheet::signalCursorListChanged);
    disconnect(item, &LayoutItem::signalMinMaxEvent, this, &ChildSheet::slotMinMaxEvent);
    disconnect(item, &LayoutItem::signalUnmaximize, this, &ChildSheet::slotUnmaximize);
    disconnect(item, &LayoutItem::signalCloseEvent, this, &ChildSheet::closeContent);
}

void ChildSheet::resetTree(LayoutItem *content)
{
    setUpdatesEnabled(false);
    discardTree();
    setContent(content ? content : defaultContent());
    setUpdatesEnabled(true);
}

void ChildSheet::clearTree()
{
    setUpdatesEnabled(false);
    discardTree();
    setUpdatesEnabled(true);
}

void ChildSheet::discardTree()
{
    for (int index = 0; index < count(); ++index) {
        QWidget *child = widget(index);
        child->setUpdatesEnabled(false);
        child->setProperty(discardedProperty(), true);
    }
    disconnectContent();
    m_isLeaf = true;
    m_ptrContent = nullptr;
    m_firstChild = nullptr;
    m_secondChild = nullptr;
    while (count() > 0)
        discardWidget(widget(0));
    setAcceptDrops(true);
}

void ChildSheet::closeContent()
{
    if (!m_isLeaf)
        return;
    emit signalUnmaximize(this);
    if (QWidget *parent = parentWidget()) {
        if (auto *parentNode = qobject_cast<ChildSheet *>(parent)) {
            if (!parentNode->isLeaf())
                parentNode->collapseChild(this);
            return;
        }
    }
    setContent(defaultContent());
}

void ChildSheet::slotContentGotFocus(LayoutItem *item)
{
    emit signalContentGotFocus(item, unsigned(m_id));
}

void ChildSheet::slotContentFocusOut(LayoutItem *item)
{
    emit signalContentFocusOut(item, unsigned(m_id));
}

void ChildSheet::slotMinMaxEvent()
{
    emit signalMinMaxEvent(this);
}

void ChildSheet::slotUnmaximize()
{
    emit signalUnmaximize(this);
}

void ChildSheet::focusInEvent(QFocusEvent *event)
{
    if (m_ptrContent && !m_ptrContent->hasFocus())
        m_ptrContent->setFocus(event->reason());
    event->accept();
}

void ChildSheet::setFirstChild(ChildSheet *node)
{
    installChild(m_firstChild, node, 0);
}

void ChildSheet::setSecondChild(ChildSheet *node)
{
    installChild(m_secondChild, node, 1);
}

void ChildSheet::installChild(ChildSheet *&place, ChildSheet *node, int index)
{
    ChildSheet *previous = place;
    place = node;
    if (node) {
        if (index == 0)
            insertWidget(0, node);
        else
            addWidget(node);
        connect(node, &ChildSheet::signalContentGotFocus, this, &ChildSheet::signalContentGotFocus);
        connect(node, &ChildSheet::signalCursorGotFocus, this, &ChildSheet::signalCursorGotFocus);
        connect(node, &ChildSheet::signalCursorListChanged, this, &ChildSheet::signalCursorListChanged);
        connect(node, &ChildSheet::signalContentFocusOut, this, &ChildSheet::signalContentFocusOut);
        connect(node, &ChildSheet::signalLoadLayout, this, &ChildSheet::signalLoadLayout);
        connect(node, &ChildSheet::signalMinMaxEvent, this, &ChildSheet::signalMinMaxEvent);
        connect(node, &ChildSheet::signalUnmaximize, this, &ChildSheet::signalUnmaximize);
        setFocusPolicy(Qt::NoFocus);
    }
    if (previous && previous != node)
        discardWidget(previous);
}

ChildSheet *ChildSheet::takeFirstChild()
{
    ChildSheet *taken = m_firstChild;
    m_firstChild = createChild(this, newId(), defaultContent());
    return taken;
}

ChildSheet *ChildSheet::takeSecondChild()
{
    ChildSheet *taken = m_secondChild;
    m_secondChild = createChild(this, newId(), defaultContent());
    return taken;
}

void ChildSheet::collapseChild(ChildSheet *child)
{
    if (!child || (child != m_firstChild && child != m_secondChild))
        return;
    UpdatesOff updatesOff(this);
    ChildSheet *sibling = child == m_firstChild ? m_secondChild : m_firstChild;
    if (sibling->isLeaf()) {
        LayoutItem *item = sibling->takeContent();
        if (!item)
            return;
        becomeLeaf();
        setContent(item);
        setSecondChild(nullptr);
        setFirstChild(nullptr);
        setAcceptDrops(true);
        return;
    }
    setOrientation(sibling->orientation());
    if (child == m_firstChild) {
        setFirstChild(sibling->takeFirstChild());
        setSecondChild(sibling->takeSecondChild());
    } else {
        setSecondChild(sibling->takeSecondChild());
        setFirstChild(sibling->takeFirstChild());
    }
}

void ChildSheet::becomeLeaf()
{
    m_isLeaf = true;
}
