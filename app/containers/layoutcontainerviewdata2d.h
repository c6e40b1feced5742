#pragma once

#include "app/frames/layoutframe.h" // base class

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class DataViewParams;
class FileNode;
class HView;
class HViewFrame;
class QContextMenuEvent;
class QKeyEvent;
class QMenu;
class QMimeData;
class QMouseEvent;
class ScanZoomBar;
class UTChildSheet;

// The frame of a pane that shows one 2D data view: while it is the active
// frame of its sheet its item is the window's active view, which the
// window's reactions follow; it holds the link that a cursor of its view
// begins, offers the view's context menu with the views that can be extracted from its cursors, zooms
// the view by steps, shows a replay bar under the view for each data
// dimension the view reports and, when the view's options ask for it, the
// scan zoom bar directly under the view. A view that others were extracted
// from closes only after the user agreed. Items name
// "LayoutContainerViewData2D" as their container type.
class LayoutContainerViewData2D : public LayoutFrame
{
    Q_OBJECT

public:
    // The name under which the container factory makes these frames.
    static QString typeName();
    static void registerContainerType();

    explicit LayoutContainerViewData2D(QWidget *parent = nullptr, WindowContext *context = nullptr);
    ~LayoutContainerViewData2D() override;

    // After the frame took the record, one cursor replay bar for each data
    // dimension of the hosted view and the scan zoom bar when the view's
    // options show it; none of them for a configuration-only file.
    void applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag) override;
    // The frame's state, then the zoom bar's highlight.
    void setActive(bool active) override;
    // A pane asks before it replaces or closes the view.
    bool acceptsLayoutDrop() const override;

    // The number of the file's other views that were extracted from the
    // hosted view, directly or through others; 0 without a view or when its
    // file or view is gone (logged).
    int extractedViewCount() const;
    // Yes without extracted views; otherwise the user is asked.
    bool canClose() const;

    // The zoom bar under the view; null when its options show none.
    ScanZoomBar *scanZoomBar() const;
    // The hosted view's data-source path and scan key; empty without one.
    QString dataSourcePath() const;
    QString scanKey() const;

    // A wheel turn of the steps (positive zooms in) at the centre of the
    // view's widget, handed to the widget at once; nothing without one.
    void zoomBySteps(int steps);

    // The extraction waiting for the release of the mouse, empty when none
    // does, and the cursor a waiting link starts from.
    const QHash<QString, QVariant> &extractionData() const { return m_extractionData; }
    const QString &linkSourceCursorId() const { return m_linkSourceCursorId; }

public slots:
    // A command of the window's cursor actions on the view, told by the
    // name the action is registered under: a new cursor of the action's
    // kind, the deletion of the selected cursor, or the start or removal of
    // its link; then the view takes the focus. A view that refuses a new
    // cursor has its maximum, which the user is told.
    void slotCursorActionTriggered(QAction *act);
    // A chosen entry of the extraction menu: the extraction waits, with the
    // entry's icon as the pointer, for the release over another pane.
    void slotCreateExtractedView();
    // Closes unless the view has extracted views and the user says no; a
    // forced close does not ask.
    void slotCloseEvent(bool force = false) override;

protected:
    // The extraction menu where the view and the cursor under the mouse
    // allow one, then the cursor menu over a cursor of the view, else the
    // view menu; nothing when the frame shows no view.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A key press cancels a pending extraction or link.
    void keyPressEvent(QKeyEvent *event) override;
    // The release of the left button over another pane of the sheet hands
    // it the pending extraction; over a cursor of a view it links the cursor
    // selected when the link began to it. Any release ends both.
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // What the context menu knows of the view and the cursor under the
    // mouse; read under one lock hold.
    struct MenuContext;

    // The six keys of an extraction's data, and the cursor id of an
    // extraction that makes its own cursor.
    static QStringList extractionKeys();
    static QString newCursorId();
    // The hosted view frame, null when the frame hosts another item or none.
    HViewFrame *viewFrame() const;
    // The file that the hosted item names, and the view structure: null for
    // a node of another type. The caller holds the parameter lock; a file or
    // view that is not there throws the tree's missing-child exception.
    FileNode *hostedFile() const;
    DataViewParams *hostedViewParams() const;
    // The zoom bar under the view, when its options show one.
    void addScanZoomBar();
    MenuContext menuContextAt(HView &view, const QPoint &globalPosition) const;
    void addExtractionMenu(QMenu &menu, const MenuContext &context);
    void fillCursorMenu(QMenu &menu, bool annotation) const;
    void fillViewMenu(QMenu &menu) const;
    // An entry of the extraction menu whose data is the extraction.
    void addExtractAction(QMenu *menu, const QString &iconPath, const QString &text, int extract,
                          const QString &layoutFile, int cursorType, const QString &cursorId, int cursorLayoutId);
    // An entry that makes a new cursor of the type for the extraction.
    void addNewCursorExtractEntry(QMenu *menu, const QString &iconPath, const QString &text, int extract,
                                  const QString &layoutFile, int cursorType);
    // The drop of the extraction: the first item of its layout bound to the
    // extraction's cursor, made first when the extraction asks for a new
    // one (its id then goes into createdCursor). False when no payload was
    // made: a cursor the view refuses is told to the user, a layout that
    // cannot be read or a file that is gone is logged.
    bool createMimeDataForExtraction(QHash<QString, QVariant> &inExtractionData, QMimeData &mimeData,
                                     QString &createdCursor);
    // The layer of the extraction's new cursor, made on the view; -1 when
    // none was made (the user is told).
    int makeExtractionCursor(HView &view, int cursorType, QString &createdCursor);
    // Hands the pending extraction to the pane under the release; a refused
    // drop takes back the cursor made for it.
    void dropExtraction(const QPoint &globalPosition);
    void completeLink(const QPoint &globalPosition);
    // The window's action of the name added to the menu; a name the window
    // does not have, or a frame without a context, is passed over.
    void addNamedAction(QMenu &menu, const char *name) const;
    QAction *namedAction(const char *name) const;
    void logException(const char *method, const QString &message) const;
    // The link and the extraction modes: the mouse and the keyboard go to
    // the container, the pointer shows the pixmap.
    void grabPointer(const QCursor &pointer);
    void beginLink(const QString &sourceCursorId);
    void endPendingStates();

    // The extraction waiting for the release of the mouse; empty when none.
    QHash<QString, QVariant> m_extractionData;
    // The id of the cursor from which a pending link starts; empty when none
    // is, or when the link began without a selected cursor.
    QString m_linkSourceCursorId;
    QPointer<ScanZoomBar> m_ptrScanZoomBar;
};

// The nearest pane of a sheet around the widget, starting with its parent;
// null when there is none.
UTChildSheet *enclosingChildSheet(const QWidget *widget);
