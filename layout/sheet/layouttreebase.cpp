#include "layout/sheet/layouttreebase.h"

#include "layout/items/layoutitem.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/sheet/childsheet.h"
#include "layout/sheet/layouttreelinks.h"
#include "layout/sheet/leafwalk.h"
#include "layout/sheet/nodewalk.h"

#include "config/layers/layerproperties.h"

#include <QApplication>
#include <QPainter>
#include <QSet>

#include <exception>
#include <memory>

// Made before the panes so that each goes into its pane as the pane is made
// rather than replacing a default content made for it.
struct LayoutTreeBase::MadeItems
{
    MadeItems() = default;
    MadeItems(MadeItems &&) = default;
    MadeItems(const MadeItems &) = delete;
    MadeItems &operator=(const MadeItems &) = delete;
    // At the end of a load, and when a pane's build throws.
    ~MadeItems() { qDeleteAll(byPane); }

    QHash<int, LayoutItem *> byPane; // until installed
    QHash<int, LayoutItem *> byRecord;
    // Records whose pane a later record fills.
    QSet<int> superseded;
    // What the factory threw for the record.
    std::exception_ptr failure;
    int failedRecord = -1;
};

namespace {

// Whether the description splits its node, and how.
bool splitOrientation(const LayoutDocSplit &description, Qt::Orientation &orientation)
{
    if (description.children.size() != 2)
        return false;
    if (description.orientation == LayoutDocSplit::Stacked)
        orientation = Qt::Vertical;
    else if (description.orientation == LayoutDocSplit::SideBySide)
        orientation = Qt::Horizontal;
    else
        return false;
    return true;
}

// The pane that the content of the description's node ends in: a split
// keeps its content in its first child.
int firstPaneId(const LayoutDocSplit &description)
{
    const LayoutDocSplit *at = &description;
    Qt::Orientation orientation;
    while (splitOrientation(*at, orientation))
        at = &at->children[0];
    return at->id;
}

void collectPaneIds(const LayoutDocSplit &description, QSet<int> &panes)
{
    Qt::Orientation orientation;
    if (!splitOrientation(description, orientation)) {
        panes.insert(description.id);
        return;
    }
    collectPaneIds(description.children[0], panes);
    collectPaneIds(description.children[1], panes);
}

// Splits the empty leaf as the description does; each child's first
// content is carried down to the pane it ends in.
void buildBranch(ChildSheet &node, const LayoutDocSplit &description, Qt::Orientation orientation,
                 std::unique_ptr<LayoutItem> first, QHash<int, LayoutItem *> *made)
{
    const LayoutDocSplitChild &firstPart = description.children[0];
    const LayoutDocSplitChild &secondPart = description.children[1];
    std::unique_ptr<LayoutItem> second(made ? made->take(firstPaneId(secondPart)) : nullptr);
    if (!second)
        second.reset(node.defaultContent());
    // Read only where a part splits; set so that an optimised build sees
    // no path that reads them unset.
    Qt::Orientation firstOrientation = Qt::Horizontal;
    Qt::Orientation secondOrientation = Qt::Horizontal;
    const bool firstSplits = splitOrientation(firstPart, firstOrientation);
    const bool secondSplits = splitOrientation(secondPart, secondOrientation);
    // A pane takes its content, even when the split throws; a content
    // carried further down is deleted by what leaves the build by an
    // exception, and the panes built so far stay.
    node.splitInto(orientation, firstSplits ? nullptr : first.release(), secondSplits ? nullptr : second.release());
    node.setSizes({firstPart.extent, secondPart.extent});
    ChildSheet &firstChild = *node.firstChild();
    ChildSheet &secondChild = *node.secondChild();
    firstChild.setId(firstPart.id);
    secondChild.setId(secondPart.id);
    if (firstSplits)
        buildBranch(firstChild, firstPart, firstOrientation, std::move(first), made);
    if (secondSplits)
        buildBranch(secondChild, secondPart, secondOrientation, std::move(second), made);
}

bool hasFocusWithin(const LayoutItem *item)
{
    const QWidget *focused = QApplication::focusWidget();
    return focused && (focused == item || item->isAncestorOf(focused));
}

void describe(const ChildSheet &node, LayoutDocSplit &description)
{
    description.id = node.id();
    description.clear();
    if (node.isLeaf())
        return;
    description.orientation =
        node.orientation() == Qt::Horizontal ? LayoutDocSplit::SideBySide : LayoutDocSplit::Stacked;
    LayoutDocSplit first;
    describe(*node.firstChild(), first);
    LayoutDocSplit second;
    describe(*node.secondChild(), second);
    const QList<int> sizes = node.effectiveSizes();
    description.children.emplace_back(first, sizes.value(0));
    description.children.emplace_back(second, sizes.value(1));
}

void paintNode(QPainter &painter, const ChildSheet &node, const QRect &area)
{
    if (node.isLeaf()) {
        LayoutItem *item = node.content();
        if (!item)
            return;
        const QPixmap picture = item->renderToPixmap();
        const QSize size = item->size();
        painter.drawPixmap(QRect(area.left() + (area.width() - size.width()) / 2,
                                 area.top() + (area.height() - size.height()) / 2, size.width(), size.height()),
                           picture);
        return;
    }
    const ChildSheet &first = *node.firstChild();
    const ChildSheet &second = *node.secondChild();
    paintNode(painter, first, QRect(area.topLeft(), first.size()));
    const QPoint next = node.orientation() == Qt::Horizontal ? area.topLeft() + QPoint(first.width(), 0)
                                                             : area.topLeft() + QPoint(0, first.height());
    paintNode(painter, second, QRect(next, second.size()));
}

} // namespace

void LayoutTreeBase::setCurrentItem(LayoutItem *item, unsigned int paneId)
{
    Q_UNUSED(paneId);
    if (m_ptrCurrentItem)
        m_ptrCurrentItem->setActive(false);
    m_ptrCurrentItem = item;
    if (item)
        item->setActive(true);
}

LayoutItem *LayoutTreeBase::currentItem() const
{
    return m_ptrCurrentItem;
}

int LayoutTreeBase::nextRootId()
{
    return ++LayerProperties::layerIdCounter();
}

void LayoutTreeBase::setRoot(ChildSheet *root)
{
    m_ptrRoot = root;
}

QString LayoutTreeBase::defaultItemType()
{
    return QStringLiteral("LayoutItemDefault");
}

ChildSheet *LayoutTreeBase::findNodeByUuid(int id) const
{
    for (NodeWalk it(*m_ptrRoot); !it.atEnd(); ++it) {
        if (it.current()->id() == id)
            return it.current();
    }
    return nullptr;
}

ChildSheet *LayoutTreeBase::leafWithContent(const LayoutItem *item) const
{
    for (LeafWalk it(*m_ptrRoot); !it.atEnd(); ++it) {
        if (it.current()->content() == item)
            return it.current();
    }
    return nullptr;
}

ChildSheet *LayoutTreeBase::activeLeaf()
{
    if (ChildSheet *leaf = focusedOrCurrentLeaf())
        return leaf;
    ChildSheet *leaf = LeafWalk(*m_ptrRoot).current();
    setCurrentItem(leaf->content(), unsigned(leaf->id()));
    return leaf;
}

ChildSheet *LayoutTreeBase::focusLeaf(ChildSheet *leaf)
{
    LeafWalk it(*m_ptrRoot, leaf);
    if (!leaf || it.atEnd())
        return activeLeaf();
    return focusOn(leaf);
}

ChildSheet *LayoutTreeBase::focusNextLeaf()
{
    ChildSheet *active = focusedOrCurrentLeaf();
    LeafWalk it(*m_ptrRoot);
    if (active) {
        it = LeafWalk(*m_ptrRoot, active);
        ++it;
        if (it.atEnd())
            it.first();
    }
    return focusOn(it.current());
}

ChildSheet *LayoutTreeBase::focusPreviousLeaf()
{
    ChildSheet *active = focusedOrCurrentLeaf();
    ChildSheet *target = LeafWalk(*m_ptrRoot).current();
    if (active) {
        ChildSheet *previous = nullptr;
        for (LeafWalk it(*m_ptrRoot); !it.atEnd(); ++it) {
            if (it.current() == active && previous) {
                target = previous;
                break;
            }
            previous = it.current();
            target = previous;
        }
    }
    return focusOn(target);
}

void LayoutTreeBase::buildFromDescription(ChildSheet &node, const LayoutDocSplit &description,
                                          QHash<int, LayoutItem *> *made)
{
    node.setId(description.id);
    Qt::Orientation orientation;
    if (!splitOrientation(description, orientation))
        return; // no way to split it: the node stays one pane
    if (node.isLeaf() && node.content()) {
        // Out of the node's own widgets: carried down to its first pane.
        std::unique_ptr<LayoutItem> first(node.takeContent());
        first->setParent(nullptr);
        buildBranch(node, description, orientation, std::move(first), made);
        return;
    }
    const int secondPane = firstPaneId(description.children[1]);
    node.split(orientation, made ? made->take(secondPane) : nullptr);
    if (node.isLeaf())
        return;
    node.setSizes({description.children[0].extent, description.children[1].extent});
    buildFromDescription(*node.firstChild(), description.children[0], made);
    buildFromDescription(*node.secondChild(), description.children[1], made);
}

void LayoutTreeBase::loadLayoutDoc(ChildSheet &start, const LayoutContext &context, const HLayoutDoc &document,
                                   const StLayoutContext &request)
{
    MadeItems made = makeLeadingItems(document);
    if (start.isLeaf()) {
        if (LayoutItem *first = made.byPane.take(firstPaneId(document.splitDescription)))
            start.setContent(first);
    }
    fillFromDocument(start, context, document, request, made);
}

void LayoutTreeBase::resetAndLoadLayoutDoc(const LayoutContext &context, const HLayoutDoc &document,
                                           const StLayoutContext &request)
{
    MadeItems made = makeLeadingItems(document);
    LayoutItem *first = made.byPane.take(firstPaneId(document.splitDescription));
    Qt::Orientation orientation;
    if (!splitOrientation(document.splitDescription, orientation)) {
        m_ptrRoot->resetTree(first);
        fillFromDocument(*m_ptrRoot, context, document, request, made);
        return;
    }
    // The first content goes straight into its pane.
    m_ptrRoot->clearTree();
    m_ptrRoot->setId(document.splitDescription.id);
    buildBranch(*m_ptrRoot, document.splitDescription, orientation,
                std::unique_ptr<LayoutItem>(first ? first : m_ptrRoot->defaultContent()), &made.byPane);
    fillRecords(context, document, request, made);
}

HLayoutDoc LayoutTreeBase::toLayoutDoc() const
{
    HLayoutDoc document;
    describe(*m_ptrRoot, document.splitDescription);
    for (LeafWalk it(*m_ptrRoot); !it.atEnd(); ++it) {
        LayoutDocItem record;
        record.nodeId = it.current()->id();
        if (LayoutItem *item = it.current()->content())
            item->fillLayoutElement(record);
        document.items.push_back(std::move(record));
    }
    return document;
}

LayoutContext LayoutTreeBase::toLayoutContext() const
{
    LayoutContext context;
    context.files.append(LayoutDocNode());
    context.sheets.push_back({toLayoutDoc()});
    QSet<int> scanIds;
    for (const LayoutDocItem &item : context.sheets.front().front().items)
        scanIds.insert(item.scanId);
    context.files.first().scanCount = scanIds.size();
    context.collectCursorLinks();
    return context;
}

QPixmap LayoutTreeBase::renderToPixmap() const
{
    QPixmap picture(m_ptrRoot->size());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paintNode(painter, *m_ptrRoot, QRect(QPoint(0, 0), m_ptrRoot->size()));
    return picture;
}

LayoutTreeBase::MadeItems LayoutTreeBase::makeLeadingItems(const HLayoutDoc &document)
{
    QSet<int> panes;
    collectPaneIds(document.splitDescription, panes);
    MadeItems made;
    QHash<int, int> recordOfPane;
    for (int index = 0; index < int(document.items.size()); ++index) {
        const LayoutDocItem &record = document.items[std::size_t(index)];
        if (!panes.contains(record.nodeId))
            break;
        if (record.itemType == defaultItemType())
            continue;
        LayoutItem *item = nullptr;
        try {
            item = LayoutItemFactory::create(record.itemType);
        } catch (...) {
            made.failure = std::current_exception();
            made.failedRecord = index;
            break;
        }
        // Of two records of one pane the later fills it.
        if (LayoutItem *earlier = made.byPane.take(record.nodeId)) {
            made.superseded.insert(recordOfPane.value(record.nodeId));
            delete earlier;
        }
        made.byPane.insert(record.nodeId, item);
        made.byRecord.insert(index, item);
        recordOfPane.insert(record.nodeId, index);
    }
    return made;
}

// Builds the start node's subtree, fills each pane record by record and
// links the cursor points.
void LayoutTreeBase::fillFromDocument(ChildSheet &start, const LayoutContext &context, const HLayoutDoc &document,
                                      const StLayoutContext &request, MadeItems &made)
{
    buildFromDescription(start, document.splitDescription, &made.byPane);
    fillRecords(context, document, request, made);
}

// After the panes are built: each pane record by record, then the cursor
// links.
void LayoutTreeBase::fillRecords(const LayoutContext &context, const HLayoutDoc &document,
                                 const StLayoutContext &request, MadeItems &made)
{
    // Those whose panes could not be made.
    qDeleteAll(made.byPane);
    made.byPane.clear();
    // The first node of each id in node order, as findNodeByUuid finds it,
    // looked up once for all records; guarded, as an item taking its record
    // is free to change the tree.
    QHash<int, QPointer<ChildSheet>> nodes;
    for (NodeWalk it(*m_ptrRoot); !it.atEnd(); ++it) {
        if (!nodes.contains(it.current()->id()))
            nodes.insert(it.current()->id(), it.current());
    }
    for (int index = 0; index < int(document.items.size()); ++index) {
        if (index == made.failedRecord)
            std::rethrow_exception(made.failure);
        const LayoutDocItem &record = document.items[std::size_t(index)];
        ChildSheet *node = nodes.value(record.nodeId);
        if (!node) {
            logLoadMismatch();
            continue;
        }
        if (record.itemType == defaultItemType() || made.superseded.contains(index))
            continue;
        // Pointers compared only: one whose pane was not made is gone.
        if (node->content() != made.byRecord.value(index) || !node->content())
            node->setContent(LayoutItemFactory::create(record.itemType));
        if (LayoutItem *item = node->content())
            item->applyLayoutElement(record, request, false);
    }
    linkLayoutCursors(context, document, request);
}

ChildSheet *LayoutTreeBase::focusedOrCurrentLeaf() const
{
    for (LeafWalk it(*m_ptrRoot); !it.atEnd(); ++it) {
        const LayoutItem *item = it.current()->content();
        if (item && hasFocusWithin(item))
            return it.current();
    }
    if (!currentItem())
        return nullptr;
    for (LeafWalk it(*m_ptrRoot); !it.atEnd(); ++it) {
        if (it.current()->content() && it.current()->content() == currentItem())
            return it.current();
    }
    return nullptr;
}

ChildSheet *LayoutTreeBase::focusOn(ChildSheet *leaf)
{
    leaf->setFocus(Qt::OtherFocusReason);
    setCurrentItem(leaf->content(), unsigned(leaf->id()));
    return leaf;
}
