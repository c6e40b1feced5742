// The menus and tool bars of a main window: every entry in order, each one
// the window's own registered action, and the tool buttons that open their
// action's menu at once.
#include "app/window/actionsqln.h"
#include "app/window/quillonmainwindow.h"

#include "panetypes.h"

#include "common/offscreenwarnings.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An entry: a registered action's name, "-" for a separator, ">" and the
// title for a submenu or "toggle:" and a tool bar's object name for its
// show/hide action ("dock:" and a dock's object name for a dock's); "*" after a tool-bar entry marks an instant pop-up.
QStringList entriesOf(QWidget *holder, QuillonMainWindow &window, const QStringList &names)
{
    // Keyed by pointer, so an entry gets a name only when the holder carries the very object the
    // window registers. Another action with the same text stays unknown here and cannot pass for
    // the registered one.
    QHash<const QAction *, QString> known;
    // Only expected names are looked up. An entry the test does not expect therefore appears as
    // "?" or ">" with its text, which tells a reader of the failure what was found.
    for (const QString &name : names)
        known.insert(window.actions().action(name), name);
    // Show/hide actions belong to the bars and docks themselves, so they are collected from those
    // widgets under a prefixed name. QHash::insert replaces the name of a key that is already
    // there.
    for (QToolBar *toolBar : window.findChildren<QToolBar *>())
        known.insert(toolBar->toggleViewAction(), QStringLiteral("toggle:") + toolBar->objectName());
    for (QDockWidget *dock : window.findChildren<QDockWidget *>())
        known.insert(dock->toggleViewAction(), QStringLiteral("dock:") + dock->objectName());
    // Null when the holder is a menu, which leaves out the pop-up check below.
    auto *toolBar = qobject_cast<QToolBar *>(holder);
    QStringList entries;
    for (QAction *action : holder->actions()) {
        QString entry;
        // The order of these tests matters. A registered action can own a menu too, as
        // file_openRecentFile does, and has to be reported by its name; only an unregistered
        // action with a menu counts as a submenu.
        if (action->isSeparator())
            entry = QStringLiteral("-");
        else if (known.contains(action))
            entry = known.value(action);
        else if (action->menu())
            entry = QStringLiteral(">") + action->text();
        else
            entry = QStringLiteral("?") + action->text();
        if (toolBar) {
            // A separator's widget is no QToolButton, so the cast gives null and the "-" stays
            // unmarked.
            auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
            if (button && button->popupMode() == QToolButton::InstantPopup)
                entry += QLatin1Char('*');
        }
        entries << entry;
    }
    return entries;
}

// Turns an expected list into the names to look up: "file_openRecentFile*", "-", ">&Rulers" leaves
// just "file_openRecentFile". Entries with a "toggle:" or "dock:" prefix pass through unchanged.
QStringList withoutMarks(const QStringList &entries)
{
    QStringList names;
    // Taken by value because QString::remove() edits the string in place; the expected list has to
    // keep its marks for the comparison.
    for (QString entry : entries) {
        if (entry != QLatin1String("-") && !entry.startsWith(QLatin1Char('>')))
            names << entry.remove(QLatin1Char('*'));
    }
    return names;
}

struct ExpectedHolder
{
    // The object name that findChild() looks for, also shown in the trace of a failure.
    const char *path;
    QStringList entries;
};

TEST(MainWindowMenusTest, menusAndToolBarsHoldTheirEntriesInOrder)
{
    // Declared before the window, so it is destroyed after it.
    const PaneTypes paneTypes;
    // Held by pointer so that the test can destroy the window before it reads the warnings.
    std::unique_ptr<QuillonMainWindow> made(new QuillonMainWindow(nullptr, QStringLiteral("MainWindow_0"), QString()));
    QuillonMainWindow &window = *made;
    // The "*" belongs to tool bars alone: file_openRecentFile carries it in m_ptrFileToolBar and
    // not in m_fileMenu, although both hold the same action.
    const ExpectedHolder holders[] = {
        {"m_ptrFileToolBar",
         QStringList{"file_newFile", "file_openFile", "file_openRecentFile*", "file_saveFile", "-",
                     "file_openReferenceAScan", "file_loadLawFile", "report_createreport", "-", "pref_units",
                     "pref_background", "-", "edit_palettes", "-", "layout_splitHor", "layout_splitVert",
                     "layout_deleteArea"}
             + QStringList{"-", "dock:PropertiesDock", "dock:AnnotationWidget", "dock:HelpDisplayDock"}},
        {"m_ptrDisplayToolBar",
         {"view3d_options*",
          "view_rulers*",
          "view_paletteposition*",
          "view_palette*",
          "sync_palettes",
          "view_depthAmpl*",
          "-",
          "view_tag",
          "view_overlay",
          "view_fixedaspectratio",
          "-",
          "view_zoomin",
          "view_zoomout",
          "view_rotate*",
          "-",
          "cursor_all*",
          "cursor_delete",
          "cursor_link",
          "cursor_unlink",
          "-",
          "annotation_rectbox",
          "annotation_delete"}},
        {"m_fileMenu",
         {"file_newFile", "-", "file_openFile", "file_openRecentFile", "file_openReferenceAScan", "file_loadLawFile",
          "-", "file_saveFile", "file_saveAsFile", "export_generate", "-", "file_loadSession", "file_saveSession",
          "file_openRecentSession", "-", "file_selectProduct", "-", "file_closeFile", "file_closeApp"}},
        {"m_editMenu",
         {"edit_palettes", "-", ">&Toolbars", "-", "dock:PropertiesDock", "dock:AnnotationWidget", "-",
          "edit_annotpreference", "edit_preference"}},
        {"toolBarsMenu", {"toggle:m_ptrFileToolBar", "toggle:m_ptrDisplayToolBar"}},
        {"m_layoutMenu",
         {"layout_splitHor", "layout_splitVert", "layout_deleteArea", "-", "layout_addTabSheet", "layout_copyTabSheet",
          "layout_renameTabSheet", "layout_clearTabSheet", "layout_removeTabSheet", "-", "layout_saveSheet"}},
        {"m_viewMenu",
         {"cursor_all",
          "annotation_rectbox",
          "-",
          "view_exportToCSV",
          "view_exportToPNG",
          "view_saveReferenceAScan",
          "view_saveEnvelopeToRefAScan",
          "-",
          ">&Rulers",
          ">&Grids",
          "view_paletteposition",
          "view_palette",
          "sync_palettes",
          "view_depthAmpl",
          "-",
          "view_tag",
          "view_overlay",
          "view_fixedaspectratio",
          "-",
          "view_rotate",
          "-",
          "layout_deleteArea",
          "-",
          "dock:PropertiesDock"}},
        {"rulersMenu",
         {"view_rulertop", "view_rulerbottom", "view_rulerleft", "view_rulerright", "view_rulercircular"}},
        {"gridsMenu", {"view_gridhorizontal", "view_gridvertical", "view_griddots"}},
        {"m_reportMenu", {"report_createreport", "export_generate"}},
        {"m_helpMenu", {"dock:HelpDisplayDock", "-", "help_userManual", "-", "help_about"}},
    };
    for (const ExpectedHolder &holder : holders) {
        SCOPED_TRACE(holder.path);
        // The search is recursive, so submenus such as rulersMenu are found by name as well. A
        // missing holder ends the whole test, not just this round.
        auto *widget = window.findChild<QWidget *>(QLatin1String(holder.path));
        ASSERT_NE(widget, nullptr);
        // The expected list serves twice: stripped, it names the actions to recognise; whole, it
        // is compared, so order, separators and marks all count.
        EXPECT_EQ(entriesOf(widget, window, withoutMarks(holder.entries)), holder.entries);
    }

    QStringList titles;
    for (QAction *menu : window.menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Layout", "&View", "&Report", "&Help"}));
    // No null check is needed, since the loop above has already asserted that both bars exist.
    EXPECT_EQ(window.findChild<QToolBar *>(QStringLiteral("m_ptrFileToolBar"))->windowTitle(), QStringLiteral("File"));
    EXPECT_EQ(window.findChild<QToolBar *>(QStringLiteral("m_ptrDisplayToolBar"))->windowTitle(),
              QStringLiteral("View"));
    // The window goes first, so that warnings raised by its destruction are counted too.
    made.reset();
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

} // namespace
