#pragma once

#include <QObject> // base class
#include <QPointer>

class LayoutItem;

// The part of a layout tree that is no template: the current item, the one
// content the user works in, which follows the focus of the panes and falls
// back to null when its item is destroyed.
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

public slots:
    // The previous current item is deactivated, the given one activated.
    void setCurrentItem(LayoutItem *item, unsigned int paneId);

private:
    QPointer<LayoutItem> m_ptrCurrentItem;
};
