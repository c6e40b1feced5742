// The named actions of a main window: every command with its text, tip,
// icon, shortcut, flags, kind and state, the submenus and the cursor group
// built from them, one registry per window, and no enabled command that
// nothing receives.
#include "app/window/actionsqln.h"
#include "app/window/quillonmainwindow.h"

#include "gui/actions/choiceaction.h"
#include "gui/actions/reaction.h"
#include "gui/actions/spinboxaction.h"

#include "actionreceivers.h"
#include "panetypes.h"
#include "windowfixture.h"

#include "support/usermessages.h"

#include "common/offscreenwarnings.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using hmi::gui::ActionsQLN;

// What kindOf() can tell apart from outside: the two special action classes first, then whether an
// ordinary action can be checked.
enum Kind {
    Plain,
    Checkable,
    Choice,
    SpinBox
};

// Short names that keep the table below readable. A row's flags are compared for equality with
// flagsOf(), so a flag too many fails as well as a missing one.
constexpr unsigned none = ActionsQLN::NoFlags;
constexpr unsigned file = ActionsQLN::NeedsFile;
constexpr unsigned view = ActionsQLN::NeedsView;
constexpr unsigned cursor = ActionsQLN::NeedsCursor;

// One row of the table: what a command must look like in a new window, before a file is shown. The
// order of the fields is the order of the values in each row, which are plain aggregate
// initializers.
struct ExpectedAction
{
    // The key in the registry, also used to name the row in a failure.
    const char *name;
    // Compared with its '&' marks, so a moved keyboard mnemonic fails the test.
    const char *text;
    // Null: the text without its '&' (a choice action's tip is its text).
    const char *tip;
    // A resource path; an empty one means that the action must have no icon.
    const char *icon;
    QKeySequence shortcut;
    unsigned flags;
    Kind kind;
    // The state at construction. Only view_fixedaspectratio starts checked.
    bool checked;
};

// Built at the first use: a standard key needs the application's platform.
const std::vector<ExpectedAction> &expectedActions()
{
    // An empty sequence, so a row with it demands that the command has no shortcut at all.
    const QKeySequence noKey;
    // clang-format off
    static const std::vector<ExpectedAction> rows = {
    {"file_newFile", "&New File", nullptr, ":/icons/menus/file/new.png", QKeySequence::New, none, Plain, false},
    {"file_openFile", "&Open File ...", nullptr, ":/icons/menus/file/open.png", QKeySequence::Open, none, Plain, false},
    {"file_openRecentFile", "&Recents Files", nullptr, ":/icons/menus/file/openrecent.png", noKey, none, Plain, false},
    {"file_openReferenceAScan", "&Import Reference A-Scan...", nullptr, ":/icons/menus/file/openreference.png", noKey, file, Plain, false},
    {"file_loadLawFile", "&Load Law File", nullptr, ":/icons/menus/file/openlawfile.png", noKey, file, Plain, false},
    {"file_clearfilehistory", "Clear &history", "Clear history", "", noKey, none, Plain, false},
    {"file_clearsessionhistory", "Clear &history", "Clear history", "", noKey, none, Plain, false},
    {"file_saveFile", "&Save File", nullptr, ":/icons/menus/file/save.png", QKeySequence::Save, file, Plain, false},
    {"file_saveAsFile", "Save &As...", nullptr, ":/icons/menus/file/saveas.png", QKeySequence::SaveAs, file, Plain, false},
    {"export_generate", "&Export to CSV...", nullptr, ":/icons/menus/file/reportcsv.png", noKey, file, Plain, false},
    {"export_annotation_csv", "&Export Annotation table to CSV...", nullptr, ":/icons/menus/file/reportcsv.png", noKey, file, Plain, false},
    {"file_loadSession", "Load Session...", nullptr, "", noKey, none, Plain, false},
    {"file_saveSession", "Save Session...", nullptr, "", noKey, none, Plain, false},
    {"file_openRecentSession", "Recent Sessions", nullptr, "", noKey, none, Plain, false},
    {"file_selectProduct", "Select Target &Product...", nullptr, ":/icons/tabs/device.png", noKey, file, Plain, false},
    {"file_closeFile", "&Close File", nullptr, ":/icons/menus/file/close.png", QKeySequence::Close, file, Plain, false},
    {"file_closeApp", "E&xit", nullptr, ":/icons/menus/exit.png", QKeySequence::Quit, none, Plain, false},
    {"edit_preference", "&Preferences...", nullptr, ":/icons/menus/preference.png", noKey, none, Plain, false},
    {"edit_annotpreference", "Annotations Columns...", nullptr, ":/icons/menus/measurements/annotationscolumn.png", noKey, none, Plain, false},
    {"edit_annotproperties", "Defect Zone...", nullptr, ":/icons/menus/preference.png", noKey, file, Plain, false},
    {"edit_palettes", "&Palette Editor", nullptr, ":/icons/menus/views/paletteeditor.png", noKey, none, Plain, false},
    {"layout_saveSheet", "Save sheet...", nullptr, ":/icons/menus/file/save.png", noKey, file, Plain, false},
    {"layout_splitHor", "Add &Horizontal Splitter", nullptr, ":/icons/menus/layouts/addhorizonsplitter.png", noKey, none, Plain, false},
    {"layout_splitVert", "Add &Vertical Splitter", nullptr, ":/icons/menus/layouts/addverticalsplitter.png", noKey, none, Plain, false},
    {"layout_deleteArea", "Delete &Area", nullptr, ":/icons/menus/layouts/deletearea.png", noKey, none, Plain, false},
    {"layout_addTabSheet", "Add a &new sheet", "Add a new sheet", ":/icons/menus/add.png", QKeySequence(Qt::CTRL + Qt::Key_T), none, Plain, false},
    {"layout_copyTabSheet", "Dupli&cate this sheet", nullptr, ":/icons/menus/duplicate.png", noKey, none, Plain, false},
    {"layout_clearTabSheet", "Cle&ar this sheet", nullptr, "", noKey, none, Plain, false},
    {"layout_removeTabSheet", "&Delete this sheet", nullptr, ":/icons/menus/remove.png", noKey, none, Plain, false},
    {"layout_renameTabSheet", "&Rename this sheet", nullptr, ":/icons/menus/edit.png", noKey, none, Plain, false},
    {"layout_renameFile", "Rename...", nullptr, ":/icons/menus/edit.png", noKey, file, Plain, false},
    {"layout_deleteFile", "Delete...", nullptr, ":/icons/menus/remove.png", noKey, file, Plain, false},
    {"view3d_type", "Display Mode", nullptr, "", noKey, view, Choice, false},
    {"view3d_showAxis", "&Axes", nullptr, ":/icons/menus/views/showaxises.png", noKey, view, Checkable, false},
    {"view3d_wireMode", "&Wire Mode", nullptr, ":/icons/menus/views/showwireframe.png", noKey, view, Checkable, false},
    {"view3d_showDim", "&Dimensions", nullptr, ":/icons/menus/views/showdimensions.png", noKey, view, Checkable, false},
    {"view3d_showElements", "&Elements", nullptr, ":/icons/menus/views/showelements.png", noKey, view, Checkable, false},
    {"view3d_showExitPoint", "E&xit Point", nullptr, ":/icons/menus/views/showexitpoints.png", noKey, view, Checkable, false},
    {"view3d_showScanArea", "W&indow", nullptr, ":/icons/menus/views/showscan.png", noKey, view, Checkable, false},
    {"view3d_showWedge", "&Wedge", nullptr, ":/icons/menus/views/showwedge.png", noKey, view, Checkable, false},
    {"view3d_showPart", "&Part", nullptr, ":/icons/tabs/part.png", noKey, view, Checkable, false},
    {"view3d_showScanAxis", "&Scan Axis", nullptr, ":/icons/menus/views/showscanaxis.png", noKey, view, Checkable, false},
    {"view3d_nbSkips", "Skips", "", ":/icons/menus/views/verticalgrid.png", noKey, view, SpinBox, false},
    {"view3d_options", "3D &Options", nullptr, ":/icons/menus/views/showwedge.png", noKey, view, Checkable, false},
    {"view_viewproperties", "&Properties", nullptr, ":/icons/menus/edit.png", noKey, view, Plain, false},
    {"view_cursorproperties", "&Properties", nullptr, ":/icons/menus/edit.png", noKey, cursor, Plain, false},
    {"view_rulertop", "&Top Ruler", nullptr, ":/icons/menus/views/topruler.png", noKey, view, Checkable, false},
    {"view_rulerbottom", "&Bottom Ruler", nullptr, ":/icons/menus/views/bottomruler.png", noKey, view, Checkable, false},
    {"view_rulerleft", "&Left Ruler", nullptr, ":/icons/menus/views/leftruler.png", noKey, view, Checkable, false},
    {"view_rulerright", "&Right Ruler", nullptr, ":/icons/menus/views/rightruler.png", noKey, view, Checkable, false},
    {"view_rulercircular", "&Circular Ruler", nullptr, ":/icons/menus/views/circularruler.png", noKey, view, Checkable, false},
    {"view_gridhorizontal", "&Horizontal Grid", nullptr, ":/icons/menus/views/horizontalgrid.png", noKey, view, Checkable, false},
    {"view_gridvertical", "&Vertical Grid", nullptr, ":/icons/menus/views/verticalgrid.png", noKey, view, Checkable, false},
    {"view_griddots", "&Dots Grid", nullptr, ":/icons/menus/views/dotsgrid.png", noKey, view, Checkable, false},
    {"view_zoomin", "Zoom &In", nullptr, ":/icons/menus/views/zoomin.png", noKey, view, Plain, false},
    {"view_zoomout", "Zoom &Out", nullptr, ":/icons/menus/views/zoomout.png", noKey, view, Plain, false},
    {"view_rulers", "&Rulers", nullptr, ":/icons/menus/views/rulers.png", noKey, view, Plain, false},
    {"view_overlay", "&Overlay", "Part &Overlay", ":/icons/menus/views/partoverlay.png", noKey, view, Checkable, false},
    {"view_fixedaspectratio", "&Keep Aspect Ratio", "Aspect-Ratio Mode", ":/icons/menus/views/fixedaspectratio.png", noKey, view, Checkable, true},
    {"view_palette", "Palette", nullptr, ":/icons/menus/views/palette.png", noKey, view, Choice, false},
    {"view_paletteposition", "Palette position", nullptr, ":/icons/menus/views/paletteposition.png", noKey, view, Choice, false},
    {"sync_palettes", "Synchronize Palettes...", nullptr, ":/icons/menus/views/synchropalettes.png", noKey, view, Plain, false},
    {"view_tag", "&Measure", "Measure", ":/icons/menus/views/showviewtag.png", noKey, view, Checkable, false},
    {"view_depthAmpl", "Depth/Amplitude", nullptr, ":/icons/menus/views/depthval.png", noKey, view, Choice, false},
    {"view_rotate", "Rotate", nullptr, ":/icons/menus/views/rotation.png", noKey, view, Choice, false},
    {"view_nbSkips", "Skips", "", ":/icons/menus/views/verticalgrid.png", noKey, view, SpinBox, false},
    {"cursor_cartesian", "&Cartesian", nullptr, ":/icons/menus/cursors/addcartesian.png", noKey, cursor, Plain, false},
    {"cursor_angular", "&Angular", nullptr, ":/icons/menus/cursors/addangular.png", noKey, cursor, Plain, false},
    {"cursor_frameextractor", "Frame &Extractor", nullptr, ":/icons/menus/cursors/addframeextractor.png", noKey, cursor, Plain, false},
    {"cursor_gate", "&Gate", nullptr, ":/icons/menus/cursors/addgate.png", noKey, cursor, Plain, false},
    {"cursor_freehand", "&Freehand", nullptr, ":/icons/menus/cursors/addfreehand.png", noKey, cursor, Plain, false},
    {"cursor_angularbox", "A&ngular Box", nullptr, ":/icons/menus/cursors/addangularbox.png", noKey, cursor, Plain, false},
    {"cursor_rectbox", "Extraction &Box", nullptr, ":/icons/menus/cursors/addrectangularbox.png", noKey, cursor, Plain, false},
    {"cursor_hyperbolic", "&Hyperbolic", nullptr, ":/icons/menus/cursors/addhyperbolic.png", noKey, cursor, Plain, false},
    {"cursor_delete", "&Delete Cursor", nullptr, ":/icons/menus/cursors/deletecursor.png", noKey, cursor, Plain, false},
    {"cursor_link", "&Link to...", nullptr, ":/icons/menus/cursors/link.png", noKey, cursor, Plain, false},
    {"cursor_unlink", "&Unlink", nullptr, ":/icons/menus/cursors/unlink.png", noKey, cursor, Plain, false},
    {"cursor_all", "Add &Cursor", nullptr, ":/icons/menus/cursors/addcursor.png", noKey, cursor, Plain, false},
    {"annotation_rectbox", "Add &Annotation", nullptr, ":/icons/menus/measurements/addannotations.png", noKey, cursor, Plain, false},
    {"annotation_delete", "&Delete Annotation", nullptr, ":/icons/menus/measurements/deleteannotations.png", noKey, cursor, Plain, false},
    {"cursorprop_lock", "&Lock", nullptr, "", noKey, cursor, Checkable, false},
    {"cursorprop_color", "Color", nullptr, ":/icons/menus/views/palette.png", noKey, cursor, Choice, false},
    {"cursorprop_triggeredby", "Triggered By", nullptr, ":/icons/menus/views/triggeredby.png", noKey, cursor, Choice, false},
    {"view_exportToCSV", "&Export to CSV...", nullptr, ":/icons/menus/file/reportcsv.png", noKey, view, Plain, false},
    {"view_exportToPNG", "&Export Image...", nullptr, ":/icons/menus/file/reportpng.png", QKeySequence(QStringLiteral("Ctrl+I")), view, Plain, false},
    {"view_saveReferenceAScan", "&Save Reference A-Scan...", nullptr, ":/icons/menus/file/reportcsv.png", noKey, view, Plain, false},
    {"view_saveEnvelopeToRefAScan", "&Save Envelope To Ref. A-Scan", nullptr, ":/icons/menus/file/reportcsv.png", noKey, view, Plain, false},
    {"report_createreport", "&Create Report...", nullptr, ":/icons/menus/file/reportpdf.png", noKey, file, Plain, false},
    {"pref_units", "Toggle Units (mm/in)", nullptr, ":/icons/menus/prefs/toggleunits.png", noKey, file, Plain, false},
    {"pref_background", "Toggle Background", nullptr, ":/icons/menus/prefs/toggleblackwhite.png", noKey, file, Plain, false},
    {"help_userManual", "&User Manual", nullptr, "", noKey, none, Plain, false},
    {"help_about", "&About", nullptr, "", noKey, none, Plain, false},
    };
    // clang-format on
    return rows;
}

// The class is asked before the checkable state, so a choice or spin box action is reported as
// such whatever its checkable flag says.
Kind kindOf(const QAction *action)
{
    if (qobject_cast<const hmi::gui::ChoiceAction *>(action))
        return Choice;
    if (qobject_cast<const hmi::gui::SpinBoxAction *>(action))
        return SpinBox;
    return action->isCheckable() ? Checkable : Plain;
}

// Icons have no comparison of their own, so both sides are drawn at the same size and compared by
// pixels. A null icon gives a null image, and two null images are equal; a missing icon thus
// matches only a row without a path or one whose picture cannot be drawn.
QImage iconImage(const QIcon &icon)
{
    return icon.isNull() ? QImage() : icon.pixmap(16, 16).toImage();
}

// Turns a list of actions into names, so that the order and content of a menu or group can be
// compared in one step and a failure prints readable lists.
QStringList namesOf(const QList<QAction *> &actions, const ActionsQLN &registry)
{
    // The registry looks actions up by name; this is the reverse, built from the table for the
    // registry passed in. Actions of another window are not in it, even under the same names.
    QHash<const QAction *, QString> names;
    for (const ExpectedAction &expected : expectedActions())
        names.insert(registry.action(QLatin1String(expected.name)), QLatin1String(expected.name));
    QStringList listed;
    // A separator becomes "-" and an action outside the table "?". Neither is dropped, so an extra
    // entry makes the list longer and the comparison fail.
    for (const QAction *action : actions)
        listed << (action->isSeparator() ? QStringLiteral("-") : names.value(action, QStringLiteral("?")));
    return listed;
}

// Builds a new window for each test, with no file shown, and checks at the end that neither the
// test nor the window's destruction raised an unexpected Qt warning.
class MainWindowActionsTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // Destroyed here and not with the members, because the members go only after TearDown,
        // when the warnings have already been checked.
        window.reset();
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
    }

    // Declared before the window, so it is constructed first and destroyed last.
    PaneTypes paneTypes;
    std::unique_ptr<QuillonMainWindow> window{
        new QuillonMainWindow(nullptr, QStringLiteral("MainWindow_0"), QString())};
    // Refers into the window, so it has to be declared after it and must not be used once TearDown
    // has reset the window.
    ActionsQLN &registry = window->actions();
};

TEST_F(MainWindowActionsTest, everyCommandIsRegisteredWithItsPropertiesAndOnlyTheFlagFreeOnesWithAReceiverEnabled)
{
    // Fixes the size of the table. A new command needs a row, this count and the count of distinct
    // actions below.
    EXPECT_EQ(expectedActions().size(), 92u);
    // Collects the action behind each name. Two names that led to the same action would pass the
    // row checks if their rows agreed, but would leave fewer than 92 members here.
    QSet<QAction *> distinct;
    for (const ExpectedAction &expected : expectedActions()) {
        SCOPED_TRACE(expected.name);
        QAction *action = registry.action(QLatin1String(expected.name));
        ASSERT_NE(action, nullptr);
        distinct.insert(action);
        const QString text = QLatin1String(expected.text);
        EXPECT_EQ(action->text(), text);
        // Three cases: a tip given in the row is taken as it is, even with an '&' as in "Part
        // &Overlay"; without one, a choice action repeats its text; any other drops the marks, so
        // "&New File" gives "New File". An empty tip is a given one: the skip counts must have
        // none.
        const QString tip = expected.tip ? QString::fromLatin1(expected.tip)
            : expected.kind == Choice    ? text
                                         : QString(text).remove(QLatin1Char('&'));
        EXPECT_EQ(action->statusTip(), tip);
        const QString iconPath = QLatin1String(expected.icon);
        EXPECT_EQ(iconImage(action->icon()), iconImage(iconPath.isEmpty() ? QIcon() : QIcon(iconPath)));
        EXPECT_EQ(action->shortcut(), expected.shortcut);
        // Equality and not a mask test: a command that needs a file must not also carry the view
        // or cursor flag.
        EXPECT_EQ(ActionsQLN::flagsOf(action), expected.flags);
        EXPECT_EQ(kindOf(action), expected.kind);
        EXPECT_EQ(action->isChecked(), expected.checked);
        // A new window has one sheet of one area, which cannot be removed,
        // and its recent menus show no entry while none is stored.
        const bool nothingToActOn = qstrcmp(expected.name, "layout_removeTabSheet") == 0
            || qstrcmp(expected.name, "layout_deleteArea") == 0
            || (qstrcmp(expected.name, "file_openRecentFile") == 0 && window->recentFileCount() == 0)
            || (qstrcmp(expected.name, "file_openRecentSession") == 0 && window->recentSessionCount() == 0);
        // Enabled needs all three: no flag, something to act on and a receiver. For example
        // file_newFile can be enabled, file_saveFile cannot because no file is shown, and
        // layout_deleteArea is disabled although it has no flag. The receiver is looked up at run
        // time, so a command gaining its receiver needs no change here but must then be enabled.
        EXPECT_EQ(action->isEnabled(),
                  expected.flags == none && !nothingToActOn && ActionReceivers::hasReceiver(action));
    }
    EXPECT_EQ(distinct.size(), 92);
}

// The order is part of the check, since it is what the user sees in the menus.
TEST_F(MainWindowActionsTest, submenusAndTheCursorGroupHoldTheirActionsInOrder)
{
    struct Holder
    {
        const char *name;
        QStringList entries;
    };
    // The entries are registry names. A submenu's actions are the registered ones themselves and
    // not copies, otherwise namesOf() would list them as "?".
    const Holder holders[] = {
        {"view3d_options",
         {"view3d_showAxis", "view3d_wireMode", "view3d_showDim", "view3d_showElements", "view3d_showExitPoint",
          "view3d_showScanArea", "view3d_showWedge", "view3d_showPart", "view3d_showScanAxis"}},
        {"view_rulers",
         {"view_rulertop", "view_rulerbottom", "view_rulerleft", "view_rulerright", "view_rulercircular",
          "view_gridhorizontal", "view_gridvertical", "view_griddots"}},
        {"cursor_all",
         {"cursor_cartesian", "cursor_angular", "cursor_gate", "cursor_freehand", "cursor_hyperbolic",
          "cursor_rectbox"}},
    };
    for (const Holder &holder : holders) {
        SCOPED_TRACE(holder.name);
        QMenu *menu = registry.action(QLatin1String(holder.name))->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(namesOf(menu->actions(), registry), holder.entries);
    }

    // Ten hidden recent files without text, a separator and the history command.
    const QList<QAction *> recent = registry.action(QStringLiteral("file_openRecentFile"))->menu()->actions();
    // Ten places for files, then the separator and the history command: 10 + 1 + 1 = 12. The
    // places exist from the start and are hidden while there is nothing to show.
    ASSERT_EQ(recent.size(), 12);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(recent.at(i)->isVisible());
        EXPECT_EQ(recent.at(i)->parent(), window.get());
    }
    EXPECT_EQ(namesOf(recent.mid(10), registry), QStringList({"-", "file_clearfilehistory"}));
    const QList<QAction *> sessions = registry.action(QStringLiteral("file_openRecentSession"))->menu()->actions();
    ASSERT_EQ(sessions.size(), 12);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(sessions.at(i)->isVisible());
        // The two menus have the same layout, so this makes sure that the session menu has places
        // of its own and does not share those of the files.
        EXPECT_FALSE(recent.contains(sessions.at(i)));
    }
    EXPECT_EQ(namesOf(sessions.mid(10), registry), QStringList({"-", "file_clearsessionhistory"}));

    // The group is wider than the cursor submenu: it also holds the angular box, the delete and
    // link commands and both annotation commands. It is reached through one member, and its own
    // list gives the rest.
    QActionGroup *group = registry.action(QStringLiteral("cursor_cartesian"))->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(namesOf(group->actions(), registry),
              QStringList({"cursor_cartesian", "cursor_angular", "cursor_gate", "cursor_freehand", "cursor_hyperbolic",
                           "cursor_angularbox", "cursor_rectbox", "cursor_delete", "cursor_link", "cursor_unlink",
                           "annotation_rectbox", "annotation_delete"}));
    // Neither belongs to the group: a group's signal would otherwise count as a receiver for them
    // in hasReceiver().
    EXPECT_EQ(registry.action(QStringLiteral("cursor_frameextractor"))->actionGroup(), nullptr);
    EXPECT_EQ(registry.action(QStringLiteral("cursor_all"))->actionGroup(), nullptr);
}

// Both windows live at the same time here, so a registry shared behind the scenes would show up as
// equal pointers or as a state that leaks from one to the other.
TEST_F(MainWindowActionsTest, twoWindowsHaveIndependentRegistries)
{
    QuillonMainWindow other(nullptr, QStringLiteral("MainWindow_1"), QString());
    QAction *mine = registry.action(QStringLiteral("layout_addTabSheet"));
    QAction *theirs = other.actions().action(QStringLiteral("layout_addTabSheet"));
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(mine, theirs);
    // Disabling by name in one registry must leave the other window's action alone. The command
    // has no flags, so it is enabled in both windows to begin with.
    registry.setActionEnabled(QStringLiteral("layout_addTabSheet"), false);
    EXPECT_FALSE(mine->isEnabled());
    EXPECT_TRUE(theirs->isEnabled());
}

// Uses the fixture with files instead of the one above, because these checks need a data file that
// can be loaded.
class MainWindowReceiversTest : public FileWindowFixture
{
};

// Holds for every command a later change adds: an enabled command that
// nothing receives does nothing when the user triggers it.
TEST_F(MainWindowReceiversTest, everyEnabledCommandHasAReceiverWithoutAFileAndWithADataFileOpen)
{
    ActionsQLN &registry = window->actions();
    // The table test proves that each row is registered; with equal counts the registry holds no
    // command that the table leaves out.
    EXPECT_EQ(registry.names().size(), int(expectedActions().size()));
    // Compared with an empty list, so a failure prints the names of the commands at fault.
    EXPECT_EQ(ActionReceivers::enabledWithoutReceiver(registry), QStringList()) << "without a file";

    writeValidFile(QStringLiteral("scan.utdata"));
    ASSERT_TRUE(window->loadFile(pathOf(QStringLiteral("scan.utdata"))));
    // Brings the commands to their state for an open file before they are read below.
    window->updateActionsAfterOpen();
    for (const char *name : {"file_closeFile", "file_saveFile", "file_saveAsFile", "file_openRecentFile"})
        EXPECT_TRUE(registry.action(QLatin1String(name))->isEnabled()) << name;
    // The same check again, because the open file enables commands that the first one skipped as
    // disabled.
    EXPECT_EQ(ActionReceivers::enabledWithoutReceiver(registry), QStringList()) << "with a data file";
    // Named one by one because enabledWithoutReceiver() looks only at enabled commands: one that
    // wrongly stayed disabled would pass it unnoticed. The list mixes commands without flags, such
    // as help_about, with ones that need a file, such as pref_units.
    for (const char *name : {"file_newFile", "file_selectProduct", "file_loadLawFile", "edit_preference",
                             "help_userManual", "help_about", "pref_units", "pref_background"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(registry.action(QLatin1String(name))->isEnabled());
        EXPECT_TRUE(ActionReceivers::hasReceiver(registry.action(QLatin1String(name))));
    }
    // The annotation table's export, once a file is shown.
    QAction *annotationExport = registry.action(QStringLiteral("export_annotation_csv"));
    EXPECT_TRUE(annotationExport->isEnabled());
    EXPECT_TRUE(ActionReceivers::hasReceiver(annotationExport));

    // The commands that wait for their receivers stay disabled when their
    // groups are enabled, as the views and cursors enable them.
    for (unsigned mask : {ActionsQLN::NeedsFile, ActionsQLN::NeedsView, ActionsQLN::NeedsCursor})
        registry.setEnabledByFlags(mask, true);
    // The report command carries the file flag, so the loop above did reach it; it must have
    // stayed disabled because nothing receives it.
    for (const char *name : {"report_createreport"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(registry.action(QLatin1String(name))->isEnabled());
        EXPECT_FALSE(ActionReceivers::hasReceiver(registry.action(QLatin1String(name))));
    }
    // Every command that no reaction serves stays so.
    QStringList unserved;
    // Names are collected in the order the registry gives them, and the list expected below is
    // alphabetical, so that order is checked too.
    for (const QString &name : registry.names()) {
        QAction *action = registry.action(name);
        // Only a reaction that is a direct child of the action counts as serving it; one deeper in
        // the object tree does not.
        if (!action->findChild<hmi::gui::Reaction *>(QString(), Qt::FindDirectChildrenOnly)) {
            unserved << name;
            // Asks the action directly, past the registry's flags. The request must have no effect
            // on a command without a reaction, so code that enables actions by hand cannot offer
            // it to the user either.
            action->setEnabled(true);
            EXPECT_FALSE(action->isEnabled()) << qPrintable(name);
        }
    }
    // Left: the report and the 3D view's commands, which their container
    // serves, and the frame extractor, which only an extraction makes.
    EXPECT_EQ(unserved,
              QStringList({"cursor_frameextractor", "report_createreport", "view3d_nbSkips", "view3d_options",
                           "view3d_showAxis", "view3d_showDim", "view3d_showElements", "view3d_showExitPoint",
                           "view3d_showPart", "view3d_showScanArea", "view3d_showScanAxis", "view3d_showWedge",
                           "view3d_type", "view3d_wireMode"}));
}

} // namespace
