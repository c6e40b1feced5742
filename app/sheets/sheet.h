#pragma once

#include "app/sheets/panefiles.h"
#include "app/sheets/utchildsheet.h"

#include "layout/records/layoutcontext.h"
#include "layout/sheet/layouttree.h" // held by value

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget> // base class

class QVBoxLayout;
class WindowContext;

// The page of one tab of a main window: a tree of split panes, each showing
// one item. It splits and deletes panes, shows one pane's item alone and
// restores the tree, loads layout documents into a pane or into the whole
// tree, follows which item and which cursor have the focus, and tells the
// window which cursor, view and annotations are current. While it is the
// current page it is its window's active sheet: the window's split and
// delete-area commands act on it, and its focused cursor is the window's active cursor (the
// active pane's frame makes its item the active view). It and its panes know the window only through the
// context they are handed.
class Sheet : public QWidget
{
    Q_OBJECT

public:
    // Panes per sheet.
    static constexpr int maxAreas = 24;

    Sheet(QWidget *parent, const QString &name, WindowContext &context);
    ~Sheet() override;

    LayoutTree<UTChildSheet> &tree() { return m_tree; }
    // The tree's document; every record names the file its item shows.
    HLayoutDoc layoutDoc() const;
    // The tree's document and one file record holding only the number of
    // distinct scans its items use.
    LayoutContext layoutSet() const;
    // Empties the tree and loads the document of the set's first group, its
    // panes showing the files told. An index the set does not have, or a document of
    // more panes than maxAreas, loads nothing (logged, naming the file). The
    // factory's HException passes on.
    void loadLayoutSet(const LayoutContext &set, int index, PaneFiles files = PaneFiles::WindowFile);
    void setActive(bool active);
    // Tells the split and delete-area commands that the panes may have
    // changed in number.
    void updateSplitActions();
    // Every pane shows the default item.
    bool isEmpty() const;
    int leafCount() const;
    void clear();
    QPixmap renderToPixmap();
    void setMaximized(ChildSheet *leaf, bool on);
    bool isMaximized() const { return m_maximized; }
    // The annotations of the window's file on the views of the sheet's
    // panes, as node paths or as names.
    QStringList annotationList(bool paths) const;
    QStringList annotationIds() const;
    void selectCursor(const QString &viewId);

    // The documents of a set's first group; empty for a set without one.
    static const LayoutContext::SheetGroup &documentsOf(const LayoutContext &set);

public slots:
    virtual void slotHorizontalSplitter();
    virtual void slotVerticalSplitter();
    virtual void slotDeleteSplitter(bool force);
    void slotDeleteSplitter();
    void slotContentGotFocus(LayoutItem *item, unsigned int paneId);
    void slotCursorGotFocus(const QString &cursorId);
    void slotContentFocusOut(LayoutItem *item, unsigned int paneId);
    void slotUpdateAnnotation();
    // Exports the window's current file as CSV, as the user chooses.
    void slotCreateCSV();

signals:
    void signalCursorChanged(const QString &fileId, const QString &cursorId);
    void signalViewChanged(const QString &fileId, const QString &viewId);
    void signalAnnotationListChanged(const QStringList &list);
    // The number of panes may have changed.
    void signalPanesChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    // Loads a document of a layout file, or of the file's own stored
    // layout, into the pane.
    void slotLoadLayout(ChildSheet *inBaseChild, const QString &inLayoutFile, const StLayoutContext &context,
                        int sheetIndexInLayout);
    void slotLoadLayout(ChildSheet *inBaseChild, const QString &inLayoutFile, const StLayoutContext &context);
    void executeMinMax(ChildSheet *leaf);
    void slotUnmaximize(ChildSheet *leaf);

private:
    // The item of the active pane (the one its container hosts); null when
    // none.
    LayoutItem *activeItem();
    void split(Qt::Orientation orientation);
    // Sets or clears the focus flag of a cursor or annotation of the file;
    // the caller holds the parameter lock.
    static void setCursorFocus(const QString &fileId, const QString &cursorId, bool focused);
    // Records whose item does not name its file take the item's file id,
    // so that the document tells which files its views show.
    void nameItemFiles(HLayoutDoc &document) const;
    // Whether the node is still one of the tree's panes.
    bool isPane(const ChildSheet *node) const;
    // A pane of a content whose view no other pane's view reads its data
    // from (a content without a view among them), to go before those it
    // reads from: the cursors go with their view, and a view left reading
    // them would fail. Null when no pane holds a content.
    UTChildSheet *paneNoneReadsFrom() const;
    // Closes the pane as the user does.
    void closePane(UTChildSheet *leaf);
    // While the sheet is its window's active sheet, the item's cursor is the
    // active cursor.
    void showActiveCursor(const LayoutItem &item);

    WindowContext &m_context;
    QVBoxLayout *m_ptrLayout;
    LayoutTree<UTChildSheet> m_tree;
    QPointer<UTChildSheet> m_ptrFocusedLeaf;
    // The pane whose item is shown alone.
    QPointer<ChildSheet> m_ptrMaximizedLeaf;
    QString m_lastCursorId;
    QString m_lastCursorFileId;
    bool m_maximized = false;
    bool m_dragging = false;
    QPoint m_pressPos;
};
