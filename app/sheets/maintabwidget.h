#pragma once

#include "app/sheets/panefiles.h"
#include "layout/records/layoutcontext.h"

#include <QStringList>
#include <QTabWidget> // base class

class QToolBar;
class Sheet;
class WindowContext;

// The central widget of a main window: one tab per sheet, between one and
// maxSheets of them. It adds, copies, renames, clears and deletes sheets on
// the user's request, saves a sheet as a user layout file, builds the
// layout of all sheets for one file or for the session, loads such a layout
// back into sheets, and relays its sheets' cursor, view and annotation
// announcements to the window. The current sheet is its window's active
// sheet.
class MainTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    static constexpr int maxSheets = 16;

    // The context is the window's; each sheet is handed it.
    MainTabWidget(QWidget *parent, WindowContext &context);
    ~MainTabWidget() override;

    Sheet *sheet(int index) const;
    Sheet *currentSheet() const;
    int activeIndex() const { return m_activeIndex; }
    QToolBar *cornerToolBar() const { return m_ptrCornerToolBar; }

    // Fills the tabs from the documents of the set's first group: replace
    // keeps only the first sheet, which takes the first document; otherwise
    // the documents follow the sheets there are. Documents beyond the
    // sheets a window may hold are left out (logged). Tab 0 becomes
    // current. The factory's HException passes on. Updates are off while it
    // loads, and as they were after. The panes show the files told
    // (Sheet::loadLayoutSet).
    void loadSheets(const LayoutContext &set, bool replace, PaneFiles files = PaneFiles::WindowFile);
    // The layout of every sheet for one open file, and for the open files
    // of a session: those some window shows, in the order of the list of
    // open files, which the caller gives. Ids that name no open file are
    // left out.
    LayoutContext layoutContextForFile(const QString &fileId);
    LayoutContext layoutContextForSession(const QStringList &openFileIds);
    // One empty sheet is left, and no active cursor.
    void removeAllSheets();
    // Whether the document may not be saved as a user layout: empty, of
    // configuration items only, or of views of several files; the reason
    // is posted.
    static bool refusesUserLayout(const HLayoutDoc &document);

public slots:
    void slotTabChanged();
    void slotAddTab();
    void slotCopyTab();
    void slotClearTab(int index);
    void slotRemoveTab(int index);
    void slotRemoveTab();
    void slotDeleteSheet();
    void slotClearSheet();
    void slotRenameSheet();
    void slotRequestDeleteSheet(int index);
    void slotRequestClearSheet(int index);
    void slotSaveSheet();

signals:
    void signalCursorChanged(const QString &fileId, const QString &cursorId);
    void signalViewChanged(const QString &fileId, const QString &viewId);
    void signalAnnotationListChanged(const QStringList &list);
    // A user layout file was written.
    void layoutFilesChanged();
    // Sheets were added or removed.
    void signalSheetCountChanged();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    LayoutContext layoutContextOf(const QStringList &fileIds);
    // A new sheet behind the others, not made current; its index.
    int appendSheet();
    void removeSheetsAfterFirst();
    // Tells the sheet commands that the number of sheets may have changed.
    void updateTabActions();
    void updateCloseButtons();
    bool isValidIndex(int index) const { return index >= 0 && index < count(); }
    // Writes the set as a new user layout file under its name; the message
    // of a failure is posted.
    void writeUserLayout(LayoutContext &set);

    WindowContext &m_context;
    int m_activeIndex = -1;
    QToolBar *m_ptrCornerToolBar = nullptr;
};
