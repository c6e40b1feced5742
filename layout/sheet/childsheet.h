#pragma once

#include "layout/records/stlayoutcontext.h" // a signal's argument

#include <QList>
#include <QSplitter> // base class

class LayoutItem;
class QFocusEvent;

// One node of a tab sheet's binary tree of split panes: a leaf (a pane that
// shows one content item) or a splitter node with exactly two child nodes,
// side by side (Qt::Horizontal) or one above the other (Qt::Vertical). The
// content and the children are Qt children of the node. Every node passes
// its descendants' signals on, so the tree's root emits those of all panes.
// The application derives its own node class, which decides how children
// and default contents are made.
class ChildSheet : public QSplitter
{
    Q_OBJECT

public:
    ChildSheet(QWidget *parent, int id);
    ChildSheet(QWidget *parent, int id, LayoutItem *content);
    ~ChildSheet() override;

    // The content of a leaf; null for a splitter node.
    virtual LayoutItem *content() const;
    // Replaces the pane's content (the old one is deleted); a null item
    // leaves the pane empty. Refused with an error line on a splitter node,
    // which deletes the item.
    virtual void setContent(LayoutItem *item);
    // A child node of the node class, with its first content.
    virtual ChildSheet *createChild(ChildSheet *parent, int id, LayoutItem *content);
    // A child node of the node class without a content, split next.
    virtual ChildSheet *createBranch(ChildSheet *parent, int id);
    // The content of a fresh pane; the caller installs it.
    virtual LayoutItem *defaultContent();
    // Run after a content was installed.
    virtual void refresh();

    bool isLeaf() const { return m_isLeaf; }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QList<int> storedSizes() const { return m_storedSizes; }

    ChildSheet *firstChild() const { return m_firstChild; }
    ChildSheet *secondChild() const { return m_secondChild; }
    ChildSheet *parentChildSheet() const;

    // A leaf becomes a splitter node: the first child keeps the node's id
    // and content, the second gets a new id and the given content (a
    // default one when none is given), the node a newer id than both; the
    // content's length is shared in halves. A pane that cannot split
    // deletes the content given.
    void split(Qt::Orientation orientation, LayoutItem *secondContent = nullptr);
    // As split, for a tree built down from a description: a leaf without a
    // content becomes a splitter node over a child with each given content,
    // where a null one makes a branch, a child to be split next. A content
    // then goes straight into the pane it ends in, rather than down one level
    // at each split. The ids are those split gives; the sizes are left to
    // the caller. Refused, deleting the contents, on a node that is no empty
    // leaf. A child that cannot be made passes its exception on and leaves
    // the node an empty leaf, both contents deleted.
    void splitInto(Qt::Orientation orientation, LayoutItem *firstContent, LayoutItem *secondContent);
    // Stored, and given to the splitter.
    void setSizes(const QList<int> &sizes);
    // The splitter's sizes; the stored ones while it reports two zeros (not
    // laid out yet, or hidden).
    QList<int> effectiveSizes() const;
    // Exchanges the contents of two leaves that both have one.
    void swapContent(ChildSheet *other);
    // On a splitter node: the child pane goes and its sibling takes its
    // place.
    void closeChild(ChildSheet *child);
    // The content of a leaf, disconnected and forgotten; the caller owns it.
    LayoutItem *takeContent();
    void connectContent();
    void disconnectContent();
    // The node becomes one pane with the given content, the default one
    // when none is given; it keeps its id and stored sizes.
    void resetTree(LayoutItem *content = nullptr);
    // The node becomes one pane without a content, to be split or filled
    // next; it keeps its id and stored sizes.
    void clearTree();

    // The dynamic property that marks a widget being discarded by
    // resetTree.
    static const char *discardedProperty();

public slots:
    // Closes the pane: its sibling takes the parent's place, and the tree's
    // root pane gets a fresh default content instead.
    virtual void closeContent();
    void slotContentGotFocus(LayoutItem *item);
    void slotContentFocusOut(LayoutItem *item);
    void slotMinMaxEvent();
    void slotUnmaximize();

signals:
    void signalContentGotFocus(LayoutItem *item, unsigned int paneId);
    void signalCursorGotFocus(const QString &cursorId);
    void signalCursorListChanged();
    void signalContentFocusOut(LayoutItem *item, unsigned int paneId);
    void signalLoadLayout(ChildSheet *pane, const QString &path, const StLayoutContext &request, int documentIndex);
    void signalMinMaxEvent(ChildSheet *pane);
    void signalUnmaximize(ChildSheet *pane);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void setFirstChild(ChildSheet *node);
    void setSecondChild(ChildSheet *node);
    // Puts the node in the place and deletes the one that was there.
    void installChild(ChildSheet *&place, ChildSheet *node, int index);
    ChildSheet *takeFirstChild();
    ChildSheet *takeSecondChild();
    void collapseChild(ChildSheet *child);
    void becomeLeaf();
    // Deletes the content or the children; the node is a leaf after.
    void discardTree();

    bool m_isLeaf = true;
    int m_id;
    LayoutItem *m_ptrContent = nullptr;
    ChildSheet *m_firstChild = nullptr;
    ChildSheet *m_secondChild = nullptr;
    QList<int> m_storedSizes;
};
