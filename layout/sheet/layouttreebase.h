#pragma once

#include "layout/records/hlayoutdoc.h"    // returned by value
#include "layout/records/layoutcontext.h" // returned by value

#include <QHash>
#include <QObject> // base class
#include <QPixmap>
#include <QPointer>

class ChildSheet;
class LayoutItem;
struct StLayoutContext;

// The part of a layout tree that needs no node class: the current item, the
// one content the user works in, which follows the focus of the panes and
// falls back to null when its item is destroyed; the build of the tree from
// a layout document, letting each pane's item restore itself and linking
// the recorded cursor points again; the document of the tree; the moves of
// the focus from pane to pane and the rendering of the whole sheet. The
// derived tree holds the root node and hands it over once.
class LayoutTreeBase : public QObject
{
    Q_OBJECT

public:
    LayoutItem *currentItem() const;

    // Every pane's focus reaches the tree through the node's signal; the
    // root passes on those of all panes.
    template <class Node>
    void connectNode(Node *node)
    {
        connect(node, &Node::signalContentGotFocus, this, &LayoutTreeBase::setCurrentItem);
    }

    // The node takes the description's id; a description with exactly two
    // children splits it and builds both children in turn. A split's second
    // child is given the made item of the pane its content ends in, when
    // there is one (taken from the made ones), else a default content.
    void buildFromDescription(ChildSheet &node, const LayoutDocSplit &description,
                              QHash<int, LayoutItem *> *made = nullptr);

    // Grows the start node's subtree from the document, fills its panes
    // through the item factory, then links the context's cursor points. An
    // unknown item type leaves the load with the factory's HException, the
    // records before it loaded and every pane with a content.
    void loadLayoutDoc(ChildSheet &start, const LayoutContext &context, const HLayoutDoc &document,
                       const StLayoutContext &request);

    void resetAndLoadLayoutDoc(const LayoutContext &context, const HLayoutDoc &document,
                               const StLayoutContext &request);

    // A document of the tree: its split description, and one record per
    // leaf in leaf order, filled by the leaf's content.
    HLayoutDoc toLayoutDoc() const;

    // A context of the sheet alone: one file record, whose scan count is the
    // number of distinct scan ids of the items (-1 among them), and one
    // sheet group of the sheet's document, with its cursor links collected.
    LayoutContext toLayoutContext() const;

    // The sheet at the root's size on white: each pane's picture at its
    // content's size, centred in the pane; splitter handles take no room.
    QPixmap renderToPixmap() const;

    static QString defaultItemType();

public slots:
    // The previous current item is deactivated, the given one activated.
    void setCurrentItem(LayoutItem *item, unsigned int paneId);

protected:
    // The id of a new tree's root: one the layers' ids do not take.
    static int nextRootId();
    // Called once by the derived tree, which owns the root.
    void setRoot(ChildSheet *root);

    // The first node of the id in node order.
    ChildSheet *findNodeByUuid(int id) const;
    ChildSheet *leafWithContent(const LayoutItem *item) const;
    // The leaf whose content has the focus, else the one showing the current
    // item, else the first leaf, whose content becomes the current item.
    ChildSheet *activeLeaf();
    ChildSheet *focusLeaf(ChildSheet *leaf);
    // The next leaf in leaf order after the active one, wrapping to the first.
    ChildSheet *focusNextLeaf();
    // The leaf before the active one, wrapping to the last.
    ChildSheet *focusPreviousLeaf();

private:
    // The items of the leading records that name panes, made before the
    // panes; it deletes those that no pane took.
    struct MadeItems;
    static MadeItems makeLeadingItems(const HLayoutDoc &document);

    void fillFromDocument(ChildSheet &start, const LayoutContext &context, const HLayoutDoc &document,
                          const StLayoutContext &request, MadeItems &made);
    void fillRecords(const LayoutContext &context, const HLayoutDoc &document, const StLayoutContext &request,
                     MadeItems &made);
    ChildSheet *focusedOrCurrentLeaf() const;
    ChildSheet *focusOn(ChildSheet *leaf);

    ChildSheet *m_ptrRoot = nullptr;
    QPointer<LayoutItem> m_ptrCurrentItem;
};
