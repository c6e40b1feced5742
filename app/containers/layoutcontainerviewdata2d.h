#pragma once

#include "app/frames/layoutframe.h" // base class

class DataViewParams;
class HView;
class HViewFrame;
class QContextMenuEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;

// The frame of a pane that shows one 2D data view: while it is the active
// frame of its sheet the window's view and cursor actions are bound to the
// view's options and enabled by the view's type; it offers the view's
// context menu, zooms the view by steps and shows a replay bar under the
// view for each data dimension the view reports. Items name
// "LayoutContainerViewData2D" as their container type.
class LayoutContainerViewData2D : public LayoutFrame
{
    Q_OBJECT

public:
    // The name under which the container factory makes these frames.
    static QString typeName();
    static void registerContainerType();

    explicit LayoutContainerViewData2D(QWidget *parent = nullptr);
    ~LayoutContainerViewData2D() override;

    // After the frame took the record, one cursor replay bar for each data
    // dimension of the hosted view; none for a configuration-only file.
    void applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag) override;

    // A wheel turn of the steps (positive zooms in) at the centre of the
    // view's widget, handed to the widget at once; nothing without one.
    void zoomBySteps(int steps);

public slots:
    // A command of the window's cursor actions on the view: a new cursor of
    // the action's kind, or the deletion of the selected cursor; then the
    // view takes the focus. A view that refuses a new cursor has its
    // maximum, which the user is told.
    void slotCursorActionTriggered(QAction *act);

protected:
    // Binds the seventeen option actions and enables the actions of the
    // view's type; a view that cannot be found is logged and leaves the
    // actions handled so far as they are.
    void enableAction() override;
    // Drops the bindings and connections and disables the view and cursor
    // actions.
    void disableAction() override;
    // The cursor menu over a cursor of the view, else the view menu; nothing
    // when the frame shows no view.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A key press cancels a pending link.
    void keyPressEvent(QKeyEvent *event) override;
    // The release of the left button over a cursor of a view links the
    // cursor selected when the link began to it; any release ends the link.
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void slotZoomInView();
    void slotZoomOutView();
    // "view_exportToCSV": asks for the file, then the hosted view exports
    // its data there; a view type without a CSV export, and an export that
    // writes nothing, is told to the user with the file.
    void slotExportToCsv();

private:
    // The hosted view frame, null when the frame hosts another item or none.
    HViewFrame *viewFrame() const;
    // The view structure that the hosted item names: null for a node of
    // another type. The caller holds the parameter lock; a file or view
    // that is not there throws the tree's missing-child exception.
    DataViewParams *hostedViewParams() const;
    void bindOptionActions(DataViewParams *params);
    void enableActionsOfViewType(int viewTypeId);
    void connectActions();
    void disconnectActions();
    // Whether the cursor of the id is one of the file's annotations; the
    // caller holds the parameter lock.
    bool isAnnotation(const QString &cursorId) const;
    // False for an action that adds no cursor; otherwise the new cursor's
    // id, empty when the view refused it.
    bool addCursorOfAction(HView &view, const QAction *act, QString &cursorId) const;
    void fillCursorMenu(QMenu &menu, bool annotation) const;
    void fillViewMenu(QMenu &menu) const;
    // The window's action of the name added to the menu; a name the window
    // does not have is passed over.
    void addNamedAction(QMenu &menu, const char *name) const;
    QAction *namedAction(const char *name) const;
    void setNamedActionEnabled(const char *name, bool enabled) const;
    void logException(const char *method, const QString &message) const;
    // The link mode: the mouse and the keyboard go to the container, the
    // pointer shows the link arrow.
    void beginLink(const QString &sourceCursorId);
    void endPendingStates();

    // The id of the cursor from which a pending link starts; empty when none
    // is, or when the link began without a selected cursor.
    QString m_linkSourceCursorId;
};
