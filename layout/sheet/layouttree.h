#pragma once

#include "layout/items/layoutitem.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/records/hlayoutdoc.h"
#include "layout/records/layoutcontext.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/sheet/childsheet.h"     // the nodes' base class
#include "layout/sheet/layouttreebase.h" // base class
#include "layout/sheet/layouttreelinks.h"

#include "config/layers/layerproperties.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QStack>

#include <exception>
#include <memory>
#include <utility>

// The split tree of one tab sheet: a root node of the application's node
// class (on ChildSheet) held as a member, and below it the panes and
// splitter nodes. It builds the tree from a layout document, letting each
// pane's item restore itself and linking the recorded cursor points again,
// turns the tree back into a layout document, walks its leaves in a fixed
// order, moves the focus from pane to pane and renders the whole sheet.
template <class Node>
class LayoutTree : public LayoutTreeBase
{
public:
    // The leaves from left to right (first child before second, depth
    // first): side by side left before right, stacked top before bottom.
    class LeafIterator
    {
    public:
        explicit LeafIterator(const LayoutTree &tree)
            : m_ptrTree(&tree)
        {
            first();
        }
        // Advanced from the first leaf to the given one, or to the end.
        LeafIterator(const LayoutTree &tree, const Node *leaf)
            : LeafIterator(tree)
        {
            while (!atEnd() && m_ptrCurrent != leaf)
                ++*this;
        }
        // Only between iterators of one tree; another tree's leaves this one.
        LeafIterator &operator=(const LeafIterator &other)
        {
            if (other.m_ptrTree == m_ptrTree) {
                m_ptrCurrent = other.m_ptrCurrent;
                m_stack = other.m_stack;
            }
            return *this;
        }
        LeafIterator(const LeafIterator &other) = default;

        void first()
        {
            m_stack.clear();
            m_ptrCurrent = descend(const_cast<Node *>(&m_ptrTree->root()), m_stack);
        }
        bool atEnd() const { return !m_ptrCurrent; }
        Node *current() const { return m_ptrCurrent; }
        LeafIterator &operator++()
        {
            while (!m_stack.isEmpty() && m_ptrCurrent == m_stack.top()->secondChild())
                m_ptrCurrent = m_stack.pop();
            m_ptrCurrent = m_stack.isEmpty() ? nullptr : descend(asNode(m_stack.top()->secondChild()), m_stack);
            return *this;
        }
        // The iterator as it was before.
        LeafIterator operator++(int)
        {
            LeafIterator before(*this);
            ++*this;
            return before;
        }
        bool operator==(const LeafIterator &other) const { return m_ptrCurrent == other.m_ptrCurrent; }
        bool operator!=(const LeafIterator &other) const { return !(*this == other); }

    private:
        const LayoutTree *m_ptrTree;
        Node *m_ptrCurrent = nullptr;
        QStack<Node *> m_stack;
    };

    // Every node in order: the first subtree, the splitter node, then its
    // second subtree.
    class NodeIterator
    {
    public:
        explicit NodeIterator(const LayoutTree &tree)
            : m_ptrTree(&tree)
        {
            first();
        }
        NodeIterator(const NodeIterator &other) = default;
        NodeIterator &operator=(const NodeIterator &other)
        {
            if (other.m_ptrTree == m_ptrTree) {
                m_ptrCurrent = other.m_ptrCurrent;
                m_stack = other.m_stack;
            }
            return *this;
        }

        void first()
        {
            m_stack.clear();
            m_ptrCurrent = descend(const_cast<Node *>(&m_ptrTree->root()), m_stack);
        }
        bool atEnd() const { return !m_ptrCurrent; }
        Node *current() const { return m_ptrCurrent; }
        NodeIterator &operator++()
        {
            if (m_ptrCurrent->isLeaf())
                m_ptrCurrent = m_stack.isEmpty() ? nullptr : m_stack.pop();
            else
                m_ptrCurrent = descend(asNode(m_ptrCurrent->secondChild()), m_stack);
            return *this;
        }
        NodeIterator operator++(int)
        {
            NodeIterator before(*this);
            ++*this;
            return before;
        }
        bool operator==(const NodeIterator &other) const { return m_ptrCurrent == other.m_ptrCurrent; }
        bool operator!=(const NodeIterator &other) const { return !(*this == other); }

    private:
        const LayoutTree *m_ptrTree;
        Node *m_ptrCurrent = nullptr;
        QStack<Node *> m_stack;
    };

    explicit LayoutTree(QWidget *parent = nullptr)
        : m_root(parent, ++LayerProperties::layerIdCounter())
    {
        connectNode(&m_root);
    }
    // The root node takes the arguments after its parent and id.
    template <class First, class... Rest>
    LayoutTree(QWidget *parent, First &&first, Rest &&...rest)
        : m_root(parent, ++LayerProperties::layerIdCounter(), std::forward<First>(first), std::forward<Rest>(rest)...)
    {
        connectNode(&m_root);
    }

    Node &root() { return m_root; }
    const Node &root() const { return m_root; }

    Node *findNodeByUuid(int id) const
    {
        for (NodeIterator it(*this); !it.atEnd(); ++it) {
            if (it.current()->id() == id)
                return it.current();
        }
        return nullptr;
    }

    Node *leafWithContent(const LayoutItem *item) const
    {
        for (LeafIterator it(*this); !it.atEnd(); ++it) {
            if (it.current()->content() == item)
                return it.current();
        }
        return nullptr;
    }

    // The leaf whose content has the focus, else the one showing the current
    // item, else the first leaf, whose content becomes the current item.
    Node *activeLeaf()
    {
        if (Node *leaf = focusedOrCurrentLeaf())
            return leaf;
        Node *leaf = LeafIterator(*this).current();
        setCurrentItem(leaf->content(), unsigned(leaf->id()));
        return leaf;
    }

    Node *focusLeaf(Node *leaf)
    {
        LeafIterator it(*this, leaf);
        if (!leaf || it.atEnd())
            return activeLeaf();
        return focusOn(leaf);
    }

    // The next leaf in leaf order after the active one, wrapping to the first.
    Node *focusNextLeaf()
    {
        Node *active = focusedOrCurrentLeaf();
        LeafIterator it(*this);
        if (active) {
            it = LeafIterator(*this, active);
            ++it;
            if (it.atEnd())
                it.first();
        }
        return focusOn(it.current());
    }

    // The leaf before the active one, wrapping to the last.
    Node *focusPreviousLeaf()
    {
        Node *active = focusedOrCurrentLeaf();
        Node *target = LeafIterator(*this).current();
        if (active) {
            Node *previous = nullptr;
            for (LeafIterator it(*this); !it.atEnd(); ++it) {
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

    // The node takes the description's id; a description with exactly two
    // children splits it and builds both children in turn. A split's second
    // child is given the made item of the pane its content ends in, when
    // there is one (taken from the made ones), else a default content.
    void buildFromDescription(Node &node, const LayoutDocSplit &description, QHash<int, LayoutItem *> *made = nullptr)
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
        buildFromDescription(*asNode(node.firstChild()), description.children[0], made);
        buildFromDescription(*asNode(node.secondChild()), description.children[1], made);
    }

    // Grows the start node's subtree from the document, fills its panes
    // through the item factory, then links the context's cursor points. An
    // unknown item type leaves the load with the factory's HException, the
    // records before it loaded and every pane with a content.
    void loadLayoutDoc(Node &start, const LayoutContext &context, const HLayoutDoc &document,
                       const StLayoutContext &request)
    {
        MadeItems made = makeLeadingItems(document);
        const auto untaken = deleteUntakenItems(made);
        if (start.isLeaf()) {
            if (LayoutItem *first = made.byPane.take(firstPaneId(document.splitDescription)))
                start.setContent(first);
        }
        fillFromDocument(start, context, document, request, made);
    }

    void resetAndLoadLayoutDoc(const LayoutContext &context, const HLayoutDoc &document, const StLayoutContext &request)
    {
        MadeItems made = makeLeadingItems(document);
        const auto untaken = deleteUntakenItems(made);
        LayoutItem *first = made.byPane.take(firstPaneId(document.splitDescription));
        Qt::Orientation orientation;
        if (!splitOrientation(document.splitDescription, orientation)) {
            m_root.resetTree(first);
            fillFromDocument(m_root, context, document, request, made);
            return;
        }
        // The first content goes straight into its pane.
        m_root.clearTree();
        m_root.setId(document.splitDescription.id);
        buildBranch(m_root, document.splitDescription, orientation,
                    std::unique_ptr<LayoutItem>(first ? first : m_root.defaultContent()), &made.byPane);
        fillRecords(context, document, request, made);
    }

    // A document of the tree: its split description, and one record per
    // leaf in leaf order, filled by the leaf's content.
    HLayoutDoc toLayoutDoc() const
    {
        HLayoutDoc document;
        describe(m_root, document.splitDescription);
        for (LeafIterator it(*this); !it.atEnd(); ++it) {
            LayoutDocItem record;
            record.nodeId = it.current()->id();
            if (LayoutItem *item = it.current()->content())
                item->fillLayoutElement(record);
            document.items.push_back(std::move(record));
        }
        return document;
    }

    // A context of the sheet alone: one file record, whose scan count is the
    // number of distinct scan ids of the items (-1 among them), and one
    // sheet group of the sheet's document, with its cursor links collected.
    LayoutContext toLayoutContext() const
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

    // The sheet at the root's size on white: each pane's picture at its
    // content's size, centred in the pane; splitter handles take no room.
    QPixmap renderToPixmap() const
    {
        QPixmap picture(m_root.size());
        picture.fill(Qt::white);
        QPainter painter(&picture);
        paintNode(painter, m_root, QRect(QPoint(0, 0), m_root.size()));
        return picture;
    }

    static QString defaultItemType() { return QStringLiteral("LayoutItemDefault"); }

private:
    static Node *asNode(ChildSheet *node) { return static_cast<Node *>(node); }

    // The items of the leading records that name panes, made before the
    // panes so that each goes into its pane as the pane is made rather than
    // replacing a default content made for it.
    struct MadeItems
    {
        QHash<int, LayoutItem *> byPane; // until installed
        QHash<int, LayoutItem *> byRecord;
        // Records whose pane a later record fills.
        QSet<int> superseded;
        // What the factory threw for the record.
        std::exception_ptr failure;
        int failedRecord = -1;
    };

    static MadeItems makeLeadingItems(const HLayoutDoc &document)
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

    // At the end of a load, and when a pane's build throws: the made items
    // that no pane took.
    static auto deleteUntakenItems(MadeItems &made)
    {
        return qScopeGuard([&made] {
            qDeleteAll(made.byPane);
            made.byPane.clear();
        });
    }

    // Builds the start node's subtree, fills each pane record by record and
    // links the cursor points.
    void fillFromDocument(Node &start, const LayoutContext &context, const HLayoutDoc &document,
                          const StLayoutContext &request, MadeItems &made)
    {
        buildFromDescription(start, document.splitDescription, &made.byPane);
        fillRecords(context, document, request, made);
    }

    // After the panes are built: each pane record by record, then the
    // cursor links.
    void fillRecords(const LayoutContext &context, const HLayoutDoc &document, const StLayoutContext &request,
                     MadeItems &made)
    {
        // Those whose panes could not be made.
        qDeleteAll(made.byPane);
        made.byPane.clear();
        // The first node of each id in node order, as findNodeByUuid finds
        // it, looked up once for all records; guarded, as an item taking its
        // record is free to change the tree.
        QHash<int, QPointer<Node>> nodes;
        for (NodeIterator it(*this); !it.atEnd(); ++it) {
            if (!nodes.contains(it.current()->id()))
                nodes.insert(it.current()->id(), it.current());
        }
        for (int index = 0; index < int(document.items.size()); ++index) {
            if (index == made.failedRecord)
                std::rethrow_exception(made.failure);
            const LayoutDocItem &record = document.items[std::size_t(index)];
            Node *node = nodes.value(record.nodeId);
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

    // Splits the empty leaf as the description does; each child's first
    // content is carried down to the pane it ends in.
    void buildBranch(Node &node, const LayoutDocSplit &description, Qt::Orientation orientation,
                     std::unique_ptr<LayoutItem> first, QHash<int, LayoutItem *> *made)
    {
        const LayoutDocSplitChild &firstPart = description.children[0];
        const LayoutDocSplitChild &secondPart = description.children[1];
        std::unique_ptr<LayoutItem> second(made ? made->take(firstPaneId(secondPart)) : nullptr);
        if (!second)
            second.reset(node.defaultContent());
        Qt::Orientation firstOrientation;
        Qt::Orientation secondOrientation;
        const bool firstSplits = splitOrientation(firstPart, firstOrientation);
        const bool secondSplits = splitOrientation(secondPart, secondOrientation);
        // A pane takes its content, even when the split throws; a content
        // carried further down is deleted by what leaves the build by an
        // exception, and the panes built so far stay.
        node.splitInto(orientation, firstSplits ? nullptr : first.release(), secondSplits ? nullptr : second.release());
        node.setSizes({firstPart.extent, secondPart.extent});
        Node &firstChild = *asNode(node.firstChild());
        Node &secondChild = *asNode(node.secondChild());
        firstChild.setId(firstPart.id);
        secondChild.setId(secondPart.id);
        if (firstSplits)
            buildBranch(firstChild, firstPart, firstOrientation, std::move(first), made);
        if (secondSplits)
            buildBranch(secondChild, secondPart, secondOrientation, std::move(second), made);
    }

    // Whether the description splits its node, and how.
    static bool splitOrientation(const LayoutDocSplit &description, Qt::Orientation &orientation)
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
    static int firstPaneId(const LayoutDocSplit &description)
    {
        const LayoutDocSplit *at = &description;
        Qt::Orientation orientation;
        while (splitOrientation(*at, orientation))
            at = &at->children[0];
        return at->id;
    }

    static void collectPaneIds(const LayoutDocSplit &description, QSet<int> &panes)
    {
        Qt::Orientation orientation;
        if (!splitOrientation(description, orientation)) {
            panes.insert(description.id);
            return;
        }
        collectPaneIds(description.children[0], panes);
        collectPaneIds(description.children[1], panes);
    }

    static Node *descend(Node *node, QStack<Node *> &stack)
    {
        while (node && !node->isLeaf()) {
            stack.push(node);
            node = asNode(node->firstChild());
        }
        return node;
    }

    static bool hasFocusWithin(const LayoutItem *item)
    {
        const QWidget *focused = QApplication::focusWidget();
        return focused && (focused == item || item->isAncestorOf(focused));
    }

    Node *focusedOrCurrentLeaf() const
    {
        for (LeafIterator it(*this); !it.atEnd(); ++it) {
            const LayoutItem *item = it.current()->content();
            if (item && hasFocusWithin(item))
                return it.current();
        }
        if (!currentItem())
            return nullptr;
        for (LeafIterator it(*this); !it.atEnd(); ++it) {
            if (it.current()->content() && it.current()->content() == currentItem())
                return it.current();
        }
        return nullptr;
    }

    Node *focusOn(Node *leaf)
    {
        leaf->setFocus(Qt::OtherFocusReason);
        setCurrentItem(leaf->content(), unsigned(leaf->id()));
        return leaf;
    }

    static void describe(const Node &node, LayoutDocSplit &description)
    {
        description.id = node.id();
        description.clear();
        if (node.isLeaf())
            return;
        description.orientation =
            node.orientation() == Qt::Horizontal ? LayoutDocSplit::SideBySide : LayoutDocSplit::Stacked;
        LayoutDocSplit first;
        describe(*asNode(node.firstChild()), first);
        LayoutDocSplit second;
        describe(*asNode(node.secondChild()), second);
        const QList<int> sizes = node.effectiveSizes();
        description.children.emplace_back(first, sizes.value(0));
        description.children.emplace_back(second, sizes.value(1));
    }

    static void paintNode(QPainter &painter, const Node &node, const QRect &area)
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
        const Node &first = *asNode(node.firstChild());
        const Node &second = *asNode(node.secondChild());
        paintNode(painter, first, QRect(area.topLeft(), first.size()));
        const QPoint next = node.orientation() == Qt::Horizontal ? area.topLeft() + QPoint(first.width(), 0)
                                                                 : area.topLeft() + QPoint(0, first.height());
        paintNode(painter, second, QRect(next, second.size()));
    }

    Node m_root;
};
