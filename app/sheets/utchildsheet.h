#pragma once

#include "layout/sheet/childsheet.h" // base class

#include <QPoint>

class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QMouseEvent;
class WindowContext;

// A pane of a sheet, or a split node over two. A pane shows its item in the
// item's container, the default item when it is empty, and takes drops of
// the pane formats from its own window's file: an item to make, a layout to
// load, or another pane's content to swap. Its content dragged onto another
// pane of the program exchanges the two contents. Closing a pane's view leaves it
// empty, closing an empty pane removes it; a file about to be closed empties
// every pane that shows it. Each pane is handed its window's context, and
// hands it to the panes it splits into and to the frames it hosts.
class UTChildSheet : public ChildSheet
{
    Q_OBJECT

public:
    // A pane with a new default item.
    UTChildSheet(QWidget *parent, int nodeId, WindowContext &context);
    // A pane with the item, hosted in its container unless it is one.
    UTChildSheet(QWidget *parent, int nodeId, WindowContext &context, LayoutItem *content);
    ~UTChildSheet() override;

    ChildSheet *createChild(ChildSheet *parent, int id, LayoutItem *content) override;
    // A node without a content, split next.
    ChildSheet *createBranch(ChildSheet *parent, int id) override;
    // An item that is not a container is hosted by a new container of the
    // item's container type; the pane is named after the two types. Throws
    // HException, and deletes the item, when that type is not registered.
    void setContent(LayoutItem *item) override;
    // A new default item of the pane.
    LayoutItem *defaultContent() override;

    // Applies a pane payload: a layout drop asks the sheet to load the
    // layout here, an item drop replaces the content by a new item of the
    // payload's type. False, with the pane unchanged, for a payload that
    // runs short, a layout file that does not exist, an item type that is
    // empty or not made, and an item drop onto a content that may not be
    // replaced. A layout drop onto such a content is taken and loads
    // nothing. A new item that fails to take the record stays, and the
    // drop answers false (logged).
    bool handleDrop(const QMimeData *mime);

    // The item the pane shows: the one its container hosts; null when none.
    LayoutItem *shownItem() const;

public slots:
    void closeContent() override;
    void slotFileWillBeRemoved(const QString &fileId);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Only for a node that is split next: no content at all.
    struct Branch
    {
    };
    UTChildSheet(QWidget *parent, int nodeId, WindowContext &context, Branch);

    // A drag from the pane onto itself, or onto a split node, is not a drop.
    bool takesDropsFrom(const QObject *source) const;
    void connectFileClosing();
    // Runs the drag of the content's picture, and swaps the contents with
    // the pane that took it.
    void dragContent(const QPoint &hotSpot);

    WindowContext &m_context;
    QPoint m_pressPosition;
};
