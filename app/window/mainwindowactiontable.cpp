#include "app/window/mainwindowactiontable.h"

#include "app/window/actionsqln.h"

#include <QCoreApplication>

namespace {

using Row = MainWindowActionRow;
using hmi::gui::ActionsQLN;

constexpr unsigned none = ActionsQLN::NoFlags;
constexpr unsigned file = ActionsQLN::NeedsFile;
constexpr unsigned view = ActionsQLN::NeedsView;
constexpr unsigned cursor = ActionsQLN::NeedsCursor;

Row::Text windowText(const char *source, const char *comment = nullptr)
{
    return {"QuillonMainWindow", source, comment};
}

// What QT_TRANSLATE_NOOP3 marks: a source and its comment.
struct CommentedSource
{
    const char *source;
    const char *comment;
};

Row::Text windowText(const CommentedSource &marked)
{
    return windowText(marked.source, marked.comment);
}

Row::Text menuText(const char *source)
{
    return {"Menu", source, nullptr};
}

Row row(const char *name, const Row::Text &text, const char *icon, unsigned flags, Row::Kind kind = Row::Plain)
{
    return {name, text, nullptr, icon, {QKeySequence::UnknownKey, 0, {nullptr, nullptr, nullptr}}, flags, kind, false};
}

Row withStandardKey(Row made, QKeySequence::StandardKey key)
{
    made.key.standard = key;
    return made;
}

Row withKeyCombination(Row made, int combination)
{
    made.key.combination = combination;
    return made;
}

Row withKeyText(Row made, const Row::Text &text)
{
    made.key.text = text;
    return made;
}

Row checked(Row made)
{
    made.checked = true;
    return made;
}

Row withTip(Row made, const char *tip)
{
    made.tip = tip;
    return made;
}

QVector<Row> buildRows()
{
    // clang-format off
    return {
        // The file, export and product commands.
        withStandardKey(row("file_newFile", menuText(QT_TRANSLATE_NOOP("Menu", "&New File")),
                            ":/icons/menus/file/new.png", none), QKeySequence::New),
        withStandardKey(row("file_openFile", menuText(QT_TRANSLATE_NOOP("Menu", "&Open File ...")),
                            ":/icons/menus/file/open.png", none), QKeySequence::Open),
        row("file_openRecentFile", menuText(QT_TRANSLATE_NOOP("Menu", "&Recents Files")),
            ":/icons/menus/file/openrecent.png", none),
        row("file_openReferenceAScan", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Import Reference A-Scan...")),
            ":/icons/menus/file/openreference.png", file),
        row("file_loadLawFile", menuText(QT_TRANSLATE_NOOP("Menu", "&Load Law File")),
            ":/icons/menus/file/openlawfile.png", file),
        withTip(row("file_clearfilehistory", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Clear &history")), "",
                    none), QT_TRANSLATE_NOOP("QuillonMainWindow", "Clear history")),
        withTip(row("file_clearsessionhistory", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Clear &history")), "",
                    none), QT_TRANSLATE_NOOP("QuillonMainWindow", "Clear history")),
        withStandardKey(row("file_saveFile", menuText(QT_TRANSLATE_NOOP("Menu", "&Save File")),
                            ":/icons/menus/file/save.png", file), QKeySequence::Save),
        withStandardKey(row("file_saveAsFile", menuText(QT_TRANSLATE_NOOP("Menu", "Save &As...")),
                            ":/icons/menus/file/saveas.png", file), QKeySequence::SaveAs),
        row("export_generate", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Export to CSV...")),
            ":/icons/menus/file/reportcsv.png", file),
        row("export_annotation_csv",
            windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Export Annotation table to CSV...")),
            ":/icons/menus/file/reportcsv.png", file),
        row("file_loadSession", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Load Session...")), "", none),
        row("file_saveSession", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Save Session...")), "", none),
        row("file_openRecentSession", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Recent Sessions")), "",
            none),
        row("file_selectProduct", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Select Target &Product...")),
            ":/icons/tabs/device.png", file),
        withStandardKey(row("file_closeFile", menuText(QT_TRANSLATE_NOOP("Menu", "&Close File")),
                            ":/icons/menus/file/close.png", file), QKeySequence::Close),
        withStandardKey(row("file_closeApp", menuText(QT_TRANSLATE_NOOP("Menu", "E&xit")), ":/icons/menus/exit.png",
                            none), QKeySequence::Quit),

        // The edit and layout commands.
        row("edit_preference", menuText(QT_TRANSLATE_NOOP("Menu", "&Preferences...")),
            ":/icons/menus/preference.png", none),
        row("edit_annotpreference", menuText(QT_TRANSLATE_NOOP("Menu", "Annotations Columns...")),
            ":/icons/menus/measurements/annotationscolumn.png", none),
        row("edit_annotproperties", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Defect Zone...")),
            ":/icons/menus/preference.png", file),
        row("edit_palettes", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Palette Editor")),
            ":/icons/menus/views/paletteeditor.png", none),
        row("layout_saveSheet", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Save sheet...")),
            ":/icons/menus/file/save.png", file),
        row("layout_splitHor", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Add &Horizontal Splitter")),
            ":/icons/menus/layouts/addhorizonsplitter.png", none),
        row("layout_splitVert", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Add &Vertical Splitter")),
            ":/icons/menus/layouts/addverticalsplitter.png", none),
        row("layout_deleteArea", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Delete &Area")),
            ":/icons/menus/layouts/deletearea.png", none),
        withKeyCombination(row("layout_addTabSheet",
                               windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Add a &new sheet")),
                               ":/icons/menus/add.png", none), Qt::CTRL + Qt::Key_T),
        row("layout_copyTabSheet", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Dupli&cate this sheet")),
            ":/icons/menus/duplicate.png", none),
        row("layout_clearTabSheet", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Cle&ar this sheet")), "", none),
        row("layout_removeTabSheet", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Delete this sheet")),
            ":/icons/menus/remove.png", none),
        row("layout_renameTabSheet", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Rename this sheet")),
            ":/icons/menus/edit.png", none),
        row("layout_renameFile", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Rename...")),
            ":/icons/menus/edit.png", file),
        row("layout_deleteFile", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Delete...")),
            ":/icons/menus/remove.png", file),

        // The 3D and 2D view commands.
        row("view3d_type", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Display Mode")), "", view, Row::Choice),
        row("view3d_showAxis", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Axes")),
            ":/icons/menus/views/showaxises.png", view, Row::Checkable),
        row("view3d_wireMode", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Wire Mode")),
            ":/icons/menus/views/showwireframe.png", view, Row::Checkable),
        row("view3d_showDim", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Dimensions")),
            ":/icons/menus/views/showdimensions.png", view, Row::Checkable),
        row("view3d_showElements", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Elements")),
            ":/icons/menus/views/showelements.png", view, Row::Checkable),
        row("view3d_showExitPoint", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "E&xit Point")),
            ":/icons/menus/views/showexitpoints.png", view, Row::Checkable),
        row("view3d_showScanArea", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "W&indow")),
            ":/icons/menus/views/showscan.png", view, Row::Checkable),
        row("view3d_showWedge", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Wedge")),
            ":/icons/menus/views/showwedge.png", view, Row::Checkable),
        row("view3d_showPart", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Part")), ":/icons/tabs/part.png",
            view, Row::Checkable),
        row("view3d_showScanAxis", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Scan Axis")),
            ":/icons/menus/views/showscanaxis.png", view, Row::Checkable),
        row("view3d_nbSkips", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Skips")),
            ":/icons/menus/views/verticalgrid.png", view, Row::SpinBox),
        row("view3d_options", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "3D &Options")),
            ":/icons/menus/views/showwedge.png", view, Row::Checkable),
        row("view_viewproperties", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Properties")),
            ":/icons/menus/edit.png", view),
        row("view_cursorproperties", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Properties")),
            ":/icons/menus/edit.png", cursor),
        row("view_rulertop", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Top Ruler")),
            ":/icons/menus/views/topruler.png", view, Row::Checkable),
        row("view_rulerbottom", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Bottom Ruler")),
            ":/icons/menus/views/bottomruler.png", view, Row::Checkable),
        row("view_rulerleft", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Left Ruler")),
            ":/icons/menus/views/leftruler.png", view, Row::Checkable),
        row("view_rulerright", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Right Ruler")),
            ":/icons/menus/views/rightruler.png", view, Row::Checkable),
        row("view_rulercircular", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Circular Ruler")),
            ":/icons/menus/views/circularruler.png", view, Row::Checkable),
        row("view_gridhorizontal", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Horizontal Grid")),
            ":/icons/menus/views/horizontalgrid.png", view, Row::Checkable),
        row("view_gridvertical", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Vertical Grid")),
            ":/icons/menus/views/verticalgrid.png", view, Row::Checkable),
        row("view_griddots", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Dots Grid")),
            ":/icons/menus/views/dotsgrid.png", view, Row::Checkable),
        row("view_zoomin", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Zoom &In")),
            ":/icons/menus/views/zoomin.png", view),
        row("view_zoomout", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Zoom &Out")),
            ":/icons/menus/views/zoomout.png", view),
        row("view_rulers", menuText(QT_TRANSLATE_NOOP("Menu", "&Rulers")), ":/icons/menus/views/rulers.png", view),
        withTip(row("view_overlay", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Overlay")),
                    ":/icons/menus/views/partoverlay.png", view, Row::Checkable),
                QT_TRANSLATE_NOOP("QuillonMainWindow", "Part &Overlay")),
        checked(withTip(row("view_fixedaspectratio", menuText(QT_TRANSLATE_NOOP("Menu", "&Keep Aspect Ratio")),
                            ":/icons/menus/views/fixedaspectratio.png", view, Row::Checkable),
                        QT_TRANSLATE_NOOP("QuillonMainWindow", "Aspect-Ratio Mode"))),
        row("view_palette", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Palette")),
            ":/icons/menus/views/palette.png", view, Row::Choice),
        row("view_paletteposition", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Palette position")),
            ":/icons/menus/views/paletteposition.png", view, Row::Choice),
        row("sync_palettes", menuText(QT_TRANSLATE_NOOP("Menu", "Synchronize Palettes...")),
            ":/icons/menus/views/synchropalettes.png", view),
        withTip(row("view_tag", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Measure")),
                    ":/icons/menus/views/showviewtag.png", view, Row::Checkable),
                QT_TRANSLATE_NOOP("QuillonMainWindow", "Measure")),
        row("view_depthAmpl", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Depth/Amplitude")),
            ":/icons/menus/views/depthval.png", view, Row::Choice),
        row("view_rotate", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Rotate")),
            ":/icons/menus/views/rotation.png", view, Row::Choice),
        row("view_nbSkips", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Skips")),
            ":/icons/menus/views/verticalgrid.png", view, Row::SpinBox),

        // The cursor, annotation and cursor-property commands.
        row("cursor_cartesian", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Cartesian")),
            ":/icons/menus/cursors/addcartesian.png", cursor),
        row("cursor_angular", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Angular")),
            ":/icons/menus/cursors/addangular.png", cursor),
        row("cursor_frameextractor", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Frame &Extractor")),
            ":/icons/menus/cursors/addframeextractor.png", cursor),
        row("cursor_gate", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Gate")),
            ":/icons/menus/cursors/addgate.png", cursor),
        row("cursor_freehand", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Freehand")),
            ":/icons/menus/cursors/addfreehand.png", cursor),
        row("cursor_angularbox", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "A&ngular Box")),
            ":/icons/menus/cursors/addangularbox.png", cursor),
        row("cursor_rectbox", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Extraction &Box")),
            ":/icons/menus/cursors/addrectangularbox.png", cursor),
        row("cursor_hyperbolic", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Hyperbolic")),
            ":/icons/menus/cursors/addhyperbolic.png", cursor),
        row("cursor_delete", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Delete Cursor")),
            ":/icons/menus/cursors/deletecursor.png", cursor),
        row("cursor_link", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Link to...")),
            ":/icons/menus/cursors/link.png", cursor),
        row("cursor_unlink", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Unlink")),
            ":/icons/menus/cursors/unlink.png", cursor),
        row("cursor_all", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Add &Cursor")),
            ":/icons/menus/cursors/addcursor.png", cursor),
        row("annotation_rectbox", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Add &Annotation")),
            ":/icons/menus/measurements/addannotations.png", cursor),
        row("annotation_delete", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Delete Annotation")),
            ":/icons/menus/measurements/deleteannotations.png", cursor),
        row("cursorprop_lock", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Lock")), "", cursor,
            Row::Checkable),
        row("cursorprop_color", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Color")),
            ":/icons/menus/views/palette.png", cursor, Row::Choice),
        row("cursorprop_triggeredby", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Triggered By")),
            ":/icons/menus/views/triggeredby.png", cursor, Row::Choice),

        // The view export, report, preference and help commands.
        row("view_exportToCSV", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Export to CSV...")),
            ":/icons/menus/file/reportcsv.png", view),
        withKeyText(row("view_exportToPNG", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Export Image...")),
                        ":/icons/menus/file/reportpng.png", view),
                    windowText(QT_TRANSLATE_NOOP3("QuillonMainWindow", "Ctrl+I", "Export Image"))),
        row("view_saveReferenceAScan", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Save Reference A-Scan...")),
            ":/icons/menus/file/reportcsv.png", view),
        row("view_saveEnvelopeToRefAScan",
            windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Save Envelope To Ref. A-Scan")),
            ":/icons/menus/file/reportcsv.png", view),
        row("report_createreport", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&Create Report...")),
            ":/icons/menus/file/reportpdf.png", file),
        row("pref_units", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Toggle Units (mm/in)")),
            ":/icons/menus/prefs/toggleunits.png", file),
        row("pref_background", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "Toggle Background")),
            ":/icons/menus/prefs/toggleblackwhite.png", file),
        row("help_userManual", windowText(QT_TRANSLATE_NOOP3("QuillonMainWindow", "&User Manual", "Menu")),
            "", none),
        row("help_about", windowText(QT_TRANSLATE_NOOP("QuillonMainWindow", "&About")), "", none),
    };
    // clang-format on
}

} // namespace

const QVector<MainWindowActionRow> &mainWindowActionRows()
{
    static const QVector<Row> rows = buildRows();
    return rows;
}

QString translatedText(const MainWindowActionRow::Text &text)
{
    return text.source ? QCoreApplication::translate(text.context, text.source, text.comment) : QString();
}

QKeySequence keySequenceOf(const MainWindowActionRow::Key &key)
{
    if (key.standard != QKeySequence::UnknownKey)
        return QKeySequence(key.standard);
    if (key.combination != 0)
        return QKeySequence(key.combination);
    return QKeySequence(translatedText(key.text));
}
