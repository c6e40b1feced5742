// The views tree of an open data file: the entries it lists, which of them
// are disabled, what a drag of each carries, and the picture that follows
// the pointer over a layout.
#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemmeasurement.h"
#include "app/frames/panepayload.h"
#include "app/frames/windowcontext.h"
#include "app/panels/configtreeitem.h"
#include "app/panels/hinstrumenttoolbar.h"
#include "app/panels/hinstrumenttoolbarwidget.h"
#include "app/panels/paramlistview.h"
#include "app/panels/userlayoutreaction.h"
#include "app/panels/viewsandextractionstreeview.h"
#include "app/sheets/maintabwidget.h"
#include "app/sheets/sheet.h"
#include "app/sheets/utchildsheet.h"
#include "app/window/quillonmainwindow.h"
#include "layout/records/layoutcontext.h"
#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/sheet/layouttree.h"
#include "layout/summary/layoutitemsummary.h"

#include "document/configtreemodel.h"
#include "gui/actions/actions.h"
#include "gui/editors/paramtreeview.h"
#include "gui/settings/userfilespath.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/enums/viewtype.h"
#include "param/model/paramtreerole.h"

#include "../recordeddatafile.h"
#include "../startup/startedservicesfixture.h"
#include "../window/shownfiledock.h"
#include "common/loggederrors.h"
#include "common/offscreenwarnings.h"
#include "common/qtprinters.h"
#include "common/questionanswer.h"
#include "common/waituntil.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QtTest/QTest>

#include "support/usermessagepresenter.h"
#include "support/widgets/widgetmessagepresenter.h"

#include <gtest/gtest.h>

namespace {

// Runs the views tree, its dock and the window on a small recorded file that is written to disk
// first. The tree tests read items, flags and drag data from a tree standing alone. The drop tests
// take the same data from the tree inside a main window and hand it to a pane or a table, so no
// real mouse drag is needed; they end by closing the file and taking the collected Qt warnings.
// The user layout tests add a temporary folder and two commands to the tree's fixture.
const QString kFileName = QStringLiteral("recorded.utdata");

// Hidden entries remain children of their item, so they are skipped unless asked for; the result
// is then what the user sees, in tree order.
QStringList childTexts(const QTreeWidgetItem *item, bool shownOnly = true)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i) {
        if (!shownOnly || !item->child(i)->isHidden())
            texts << item->child(i)->text(ConfigTreeItem::TextColumn);
    }
    return texts;
}

// Looks at direct children only, hidden ones included, and returns the first match or null.
QTreeWidgetItem *childNamed(const QTreeWidgetItem *item, const QString &text)
{
    for (int i = 0; i < item->childCount(); ++i) {
        if (item->child(i)->text(ConfigTreeItem::TextColumn) == text)
            return item->child(i);
    }
    return nullptr;
}

bool enabled(const QTreeWidgetItem *item)
{
    return item->flags() & Qt::ItemIsEnabled;
}

// Exposes the drag data that a drag of the items starts with.
class TreeUnderTest : public ViewsAndExtractionsTreeView
{
public:
    using ViewsAndExtractionsTreeView::ViewsAndExtractionsTreeView;
    // mimeData is protected in QTreeWidget, so a subclass has to call it. The caller owns the
    // result.
    QMimeData *dragDataOf(QTreeWidgetItem *item) const { return mimeData({item}); }
};

} // namespace

// Opens a file with one scan and one stored A-scan sheet and builds the tree on it. The tree is
// really shown, at a fixed size, so that its items have rectangles the pointer can be moved to.
class ViewsAndExtractionsTreeViewTest : public StartedServicesFixture
{
protected:
    void SetUp() override
    {
        StartedServicesFixture::SetUp();
        // The file has to be on disk before openFile can read it.
        recordeddatafile::write(pathOf(kFileName),
                                recordeddatafile::sheetOf(QStringLiteral("Stored"), {{AScanViewType}}));
        FileNode *file = openFile(kFileName);
        ASSERT_TRUE(file);
        m_fileId = file->objectName();
        m_context.activeObjects().setActiveFileId(m_fileId);
        m_tree.reset(new TreeUnderTest(m_context, m_fileId, nullptr, QStringLiteral("views")));
        m_tree->setHeaderHidden(true);
        m_tree->resize(300, 700);
        m_tree->show();
        ASSERT_EQ(m_tree->configTreeItem()->scanItems().size(), 1);
        // A plain pointer into the tree. When the layout list is rebuilt it has to be fetched
        // again, as the user layout tests do.
        m_scanGroup = m_tree->configTreeItem()->scanItems().front();
    }
    void TearDown() override
    {
        // The tree works on the open file, so it is destroyed before the base fixture ends.
        m_tree.reset();
        StartedServicesFixture::TearDown();
    }

    // Sends a move without a pressed button straight to the viewport. sendEvent returns after the
    // event was handled, so the hover picture can be checked at once.
    void moveTo(const QPoint &position)
    {
        QMouseEvent move(QEvent::MouseMove, position, m_tree->viewport()->mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_tree->viewport(), &move);
    }
    QPoint centreOf(QTreeWidgetItem *item) const { return m_tree->visualItemRect(item).center(); }

    hmi::gui::Actions m_registry;
    // Built from m_registry, which therefore has to be declared first. The tree comes after both
    // and is destroyed before them.
    WindowContext m_context{m_registry};
    QString m_fileId;
    std::unique_ptr<TreeUnderTest> m_tree;
    QTreeWidgetItem *m_scanGroup = nullptr;
};

TEST_F(ViewsAndExtractionsTreeViewTest, aFileOfOneScanListsItsEntriesAndTheLayoutsOfItsScan)
{
    // The scan's text is taken from the tree, so the expected list below checks its place among
    // the entries, not its wording.
    const QString scanText = m_scanGroup->text(ConfigTreeItem::TextColumn);
    // The file was written without an acquisition layout.
    EXPECT_EQ(
        childTexts(m_tree->invisibleRootItem()),
        (QStringList{QStringLiteral("Summary"), QStringLiteral("Measurement"), QStringLiteral("3D Views"), scanText}));
    EXPECT_TRUE(m_scanGroup->isExpanded());
    // The entry exists for a file of one scan as well but is hidden, which is why childTexts did
    // not report it.
    EXPECT_TRUE(m_tree->configTreeItem()->multiScanItem()->isHidden());
    // The recorded file is encoded on two axes: the merged views are
    // offered; its first beam leaves from no zero, which the B-scans need.
    // No user layout fits: only the standard ones, under their header.
    EXPECT_EQ(childTexts(m_scanGroup),
              (QStringList{QStringLiteral("Standard Layouts"), QStringLiteral("A-scan and C-scan"),
                           QStringLiteral("Merged views"), QStringLiteral("Sectorial and A-scan"),
                           QStringLiteral("Top and end views")}));
    // Exactly this flag and no other: the header looks normal but can be neither selected nor
    // dragged.
    EXPECT_EQ(m_scanGroup->child(0)->flags(), Qt::ItemIsEnabled);
    // Starts at 1 because child 0 is the header just checked.
    for (int i = 1; i < m_scanGroup->childCount(); ++i) {
        QTreeWidgetItem *layout = m_scanGroup->child(i);
        EXPECT_EQ(layout->type(), ConfigTreeItem::LayoutFileItem);
        // A layout row repeats the scan's name in a column of its own; a drag has to tell which
        // scan the layout is for.
        EXPECT_EQ(layout->text(ConfigTreeItem::NameColumn), m_scanGroup->text(ConfigTreeItem::NameColumn));
        EXPECT_TRUE(layout->text(ConfigTreeItem::LayoutPathColumn).startsWith(QStringLiteral(":/layouts/")));
        EXPECT_FALSE(layout->icon(ConfigTreeItem::TextColumn).isNull());
    }
}

TEST_F(ViewsAndExtractionsTreeViewTest, entriesThatCannotBeMadeYetAreDisabledAndStartNoDrag)
{
    // The 3D views have no item type.
    for (const char *name : {"A-scan and C-scan", "Sectorial and A-scan", "Top and end views"})
        EXPECT_TRUE(enabled(childNamed(m_scanGroup, QLatin1String(name)))) << name;
    QTreeWidgetItem *root = m_tree->invisibleRootItem();
    EXPECT_TRUE(enabled(childNamed(root, QStringLiteral("Summary"))));
    EXPECT_TRUE(enabled(childNamed(root, QStringLiteral("Measurement"))));
    QTreeWidgetItem *views3D = childNamed(root, QStringLiteral("3D Views"));
    ASSERT_TRUE(views3D);
    // Without a minimum, the loop below would pass on a group that had no entries.
    ASSERT_GE(views3D->childCount(), 4);
    for (int i = 0; i < views3D->childCount(); ++i) {
        QTreeWidgetItem *entry = views3D->child(i);
        EXPECT_FALSE(enabled(entry)) << entry->text(0).toStdString();
        std::unique_ptr<QMimeData> data(m_tree->dragDataOf(entry));
        // No data at all and data without a format both count as no drag.
        EXPECT_TRUE(!data || data->formats().isEmpty()) << entry->text(0).toStdString();
    }
}

// Checks the drag data twice: read back field by field, and as raw bytes against a payload put
// together here.
TEST_F(ViewsAndExtractionsTreeViewTest, aLayoutDragCarriesItsFileItsPathAndItsScan)
{
    QTreeWidgetItem *layout = childNamed(m_scanGroup, QStringLiteral("A-scan and C-scan"));
    ASSERT_TRUE(layout);
    std::unique_ptr<QMimeData> data(m_tree->dragDataOf(layout));
    EXPECT_EQ(data->formats(), QStringList{QStringLiteral("application/x-layout-new")});
    const PanePayload payload = PanePayload::fromMimeData(*data);
    ASSERT_EQ(payload.format, PanePayload::Format::NewLayout);
    EXPECT_EQ(payload.sourceFileId, m_fileId);
    EXPECT_EQ(payload.layoutPath, QStringLiteral(":/layouts/ascan_cscan.xml"));
    EXPECT_EQ(payload.context.fileId, m_fileId);
    EXPECT_EQ(payload.context.scanName, m_scanGroup->text(ConfigTreeItem::NameColumn));
    // The layout is asked for by scan, so no probe is named.
    EXPECT_TRUE(payload.context.probeName.isEmpty());
    EXPECT_FALSE(payload.context.configOnly);
    // The bytes in the stream order of the format: the source file id, the
    // path, then the context.
    PanePayload expected;
    // The path is copied from the payload, which is fine because its value was checked above. The
    // context is built anew from the file id and the scan name.
    expected.format = PanePayload::Format::NewLayout;
    expected.sourceFileId = m_fileId;
    expected.layoutPath = payload.layoutPath;
    expected.context = ConfigTreeItem::layoutRequest(m_fileId, payload.context.scanName);
    // Comparing bytes also catches a changed field order, which writing and reading with the same
    // code would hide.
    EXPECT_EQ(data->data(QStringLiteral("application/x-layout-new")), expected.toBytes());
}

// These rows can be seen and are not disabled as the 3D entries are, yet their data must hold no
// format. It is used without a null check, so the tree has to return an object for them.
TEST_F(ViewsAndExtractionsTreeViewTest, headerRowsAndGroupsStartNoDrag)
{
    for (QTreeWidgetItem *item : {m_scanGroup, m_scanGroup->child(0), m_tree->configTreeItem()->threeDViewsItem()}) {
        std::unique_ptr<QMimeData> data(m_tree->dragDataOf(item));
        EXPECT_TRUE(data->formats().isEmpty()) << item->text(0).toStdString();
    }
}

TEST_F(ViewsAndExtractionsTreeViewTest, theHoverPictureIsDrawnOncePerLayoutAndHiddenElsewhere)
{
    // Rows inside a collapsed group have no rectangle to move the pointer to.
    m_tree->expandAll();
    QTreeWidgetItem *first = childNamed(m_scanGroup, QStringLiteral("A-scan and C-scan"));
    QTreeWidgetItem *second = childNamed(m_scanGroup, QStringLiteral("Top and end views"));
    ASSERT_TRUE(first && second);
    moveTo(centreOf(first));
    EXPECT_TRUE(m_tree->previewLabel()->isVisible());
    EXPECT_EQ(m_tree->previewLabel()->pixmap(Qt::ReturnByValue).size(), QSize(150, 100));
    // Both moves stay within the first layout's row, a few pixels from its centre, so the picture
    // is reused and the count stays at 1.
    moveTo(centreOf(first) + QPoint(3, 0));
    moveTo(centreOf(first) + QPoint(6, 1));
    EXPECT_EQ(m_tree->previewRenderCount(), 1);
    moveTo(centreOf(second));
    EXPECT_EQ(m_tree->previewRenderCount(), 2);
    moveTo(centreOf(m_scanGroup->child(0)));
    EXPECT_FALSE(m_tree->previewLabel()->isVisible());
    moveTo(centreOf(second));
    // The second layout was drawn before, but the header in between hid the picture. Coming back
    // draws it again, so the count goes from 2 to 3: reuse lasts only while the pointer stays on
    // one layout.
    EXPECT_EQ(m_tree->previewRenderCount(), 3);
    // The offscreen platform cannot raise the picture's window.
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

// One row of the placement table: the pointer's position and the top left corner expected for the
// picture.
struct PlaceCase
{
    const char *what;
    QPoint pointer;
    QPoint expected;
};

TEST(ViewsAndExtractionsTreeViewPlaceTest, thePictureFlipsLeftOrAboveNearTheEdgesOfTheArea)
{
    // An available area of 1000 x 800 at (0, 0).
    const QRect area(0, 0, 1000, 800);
    // The picture measures 150 x 100 and stands 40 to the right of the pointer and 20 below it.
    // From x = 810 it ends at 810 + 40 + 150 = 1000 and just fits; from 811 it goes to the left,
    // to 811 - 40 - 150 = 621. Likewise y = 680 gives 680 + 20 + 100 = 800, and 681 flips to 681 -
    // 20 - 100 = 561. In the corner both directions flip.
    const PlaceCase cases[] = {
        {"room below and right", QPoint(100, 100), QPoint(140, 120)},
        {"the last place with room on the right", QPoint(810, 100), QPoint(850, 120)},
        {"one pixel further", QPoint(811, 100), QPoint(621, 120)},
        {"the last place with room below", QPoint(100, 680), QPoint(140, 700)},
        {"one pixel further down", QPoint(100, 681), QPoint(140, 561)},
        {"the corner", QPoint(990, 790), QPoint(800, 670)},
    };
    for (const PlaceCase &row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ViewsAndExtractionsTreeView::previewPosition(row.pointer, area), row.expected);
    }
}

// Helpers for the tests that use a whole main window. There is no SetUp of its own: each test
// writes its file, because the stored sheet differs between them.
class ViewsPageDropTest : public StartedServicesFixture
{
protected:
    // The drag data of the tree's top-level entry of the name; null without
    // such an entry.
    static std::unique_ptr<QMimeData> topEntryDragData(ViewsAndExtractionsTreeView &views, const QString &name)
    {
        QTreeWidgetItem *entry = childNamed(views.invisibleRootItem(), name);
        if (!entry)
            return nullptr;
        // The model's mimeData is public, unlike the widget's, so this works on the window's own
        // tree without a subclass. The item's position among the top-level entries is its row in
        // the model.
        return std::unique_ptr<QMimeData>(
            views.model()->mimeData({views.model()->index(views.invisibleRootItem()->indexOfChild(entry), 0)}));
    }

    // The first pane of the window's current sheet; null without a sheet.
    static UTChildSheet *firstPane(QuillonMainWindow &window)
    {
        // A sheet is a tree of panes; the leaf iterator begins at the first pane.
        Sheet *sheet = window.tabWidget()->currentSheet();
        return sheet ? LayoutTree<UTChildSheet>::LeafIterator(sheet->tree()).current() : nullptr;
    }
};

// The whole road inside one process: the window shows the file with its
// dock, the tree's drag data of "A-scan and C-scan" dropped on the sheet's
// pane fill the sheet with the file's A-scan beside its C-scan.
TEST_F(ViewsPageDropTest, aLayoutDroppedFromTheViewsPageFillsTheSheetWithTheFilesViews)
{
    // An empty LayoutContext stores no views, so the sheet starts out with nothing from the file.
    recordeddatafile::write(pathOf(kFileName), LayoutContext());
    FileNode *file = openFile(kFileName);
    ASSERT_TRUE(file);
    const QString fileId = file->objectName();
    QuillonMainWindow window(nullptr, QStringLiteral("MainWindow_0"), QString());
    window.showFile(fileId);
    auto *dock = shownFileDock(window);
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->windowTitle(), kFileName);
    EXPECT_EQ(window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    auto *views = dock->findChild<ViewsAndExtractionsTreeView *>();
    ASSERT_TRUE(views);
    // value(0) gives null for an empty list instead of failing, and the next line reports it.
    QTreeWidgetItem *group = views->configTreeItem()->scanItems().value(0);
    ASSERT_TRUE(group);
    QTreeWidgetItem *layout = childNamed(group, QStringLiteral("A-scan and C-scan"));
    ASSERT_TRUE(layout);
    // What the tree's drag starts with.
    const QModelIndex groupIndex = views->model()->index(views->invisibleRootItem()->indexOfChild(group), 0);
    // The index of a nested row needs the index of its parent, so the group's index was made
    // first.
    std::unique_ptr<QMimeData> data(
        views->model()->mimeData({views->model()->index(group->indexOfChild(layout), 0, groupIndex)}));
    ASSERT_TRUE(data);
    ASSERT_EQ(data->formats(), QStringList{QStringLiteral("application/x-layout-new")});
    Sheet *sheet = window.tabWidget()->currentSheet();
    ASSERT_TRUE(sheet);
    // One pane before the drop; the two panes counted later can then only come from the layout.
    ASSERT_EQ(sheet->leafCount(), 1);
    UTChildSheet *pane = LayoutTree<UTChildSheet>::LeafIterator(sheet->tree()).current();
    // The pane's drop, which asks the sheet to load the layout.
    EXPECT_TRUE(pane->handleDrop(data.get()));
    // The drop may return before the layout is loaded, so this waits up to five seconds. The
    // result of the wait is not looked at: the next line checks the count again and reports it if
    // it is wrong.
    waitUntil([&] { return sheet->leafCount() == 2; }, 5000);
    ASSERT_EQ(sheet->leafCount(), 2);
    QList<int> viewTypes;
    // The sheet's own record of its content tells which views were made and for which scan,
    // without looking into the panes.
    for (const LayoutDocItem &item : sheet->layoutDoc().items) {
        EXPECT_EQ(item.itemType, QStringLiteral("HViewFrame"));
        EXPECT_EQ(item.scanId, 0);
        viewTypes << item.subtype;
    }
    // The order counts too: the A-scan comes before the C-scan.
    EXPECT_EQ(viewTypes, (QList<int>{AScanViewType, CScanViewType}));
    window.closeFileAndSheets();
    // Closing the file must take its dock out of the window as well.
    EXPECT_FALSE(window.findChild<HInstrumentToolbar *>());
    takeUnexpectedQtWarnings();
}

// The tree's "Summary" dropped on the sheet's pane makes the summary of the
// tree's file in a frame.
TEST_F(ViewsPageDropTest, theSummaryDroppedFromTheViewsPageShowsTheFilesSummary)
{
    recordeddatafile::write(pathOf(kFileName), LayoutContext());
    FileNode *file = openFile(kFileName);
    ASSERT_TRUE(file);
    const QString fileId = file->objectName();
    QuillonMainWindow window(nullptr, QStringLiteral("MainWindow_0"), QString());
    window.showFile(fileId);
    window.show();
    ASSERT_TRUE(shownFileDock(window));
    auto *views = window.findChild<ViewsAndExtractionsTreeView *>();
    ASSERT_TRUE(views);
    const std::unique_ptr<QMimeData> data = topEntryDragData(*views, QStringLiteral("Summary"));
    ASSERT_TRUE(data);
    // A summary travels as a new item, in another format than a layout, and the item's type name
    // tells the pane what to make.
    ASSERT_EQ(data->formats(), QStringList{PanePayload::mimeType(PanePayload::Format::NewItem)});
    EXPECT_EQ(PanePayload::fromMimeData(*data).itemTypeName, QStringLiteral("LayoutItemSummary"));
    UTChildSheet *pane = firstPane(window);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(pane->handleDrop(data.get()));
    // Looked at directly after the drop: unlike the views of a layout, the item must already be in
    // the pane when handleDrop returns.
    auto *item = qobject_cast<LayoutItemSummary *>(pane->shownItem());
    ASSERT_NE(item, nullptr);
    EXPECT_NE(qobject_cast<LayoutFrame *>(pane->content()), nullptr);
    EXPECT_EQ(item->fileNode(), file);
    // The item is there at once, but its text may be filled in later. The file's name in the text
    // shows that the summary is of the right file.
    waitUntil([&] { return item->textView()->toPlainText().contains(kFileName); }, 5000);
    EXPECT_TRUE(item->textView()->toPlainText().contains(kFileName));
    window.closeFileAndSheets();
    takeUnexpectedQtWarnings();
}

// The tree's "Measurement" dropped on the sheet's pane makes an empty
// measurement table of the tree's file in a frame, whose chooser offers the
// file's readings.
TEST_F(ViewsPageDropTest, theMeasurementDroppedFromTheViewsPageMakesTheFilesTable)
{
    recordeddatafile::write(pathOf(kFileName), LayoutContext());
    FileNode *file = openFile(kFileName);
    ASSERT_TRUE(file);
    const QString fileId = file->objectName();
    QuillonMainWindow window(nullptr, QStringLiteral("MainWindow_0"), QString());
    window.showFile(fileId);
    ASSERT_TRUE(shownFileDock(window));
    auto *views = window.findChild<ViewsAndExtractionsTreeView *>();
    ASSERT_TRUE(views);
    const std::unique_ptr<QMimeData> data = topEntryDragData(*views, QStringLiteral("Measurement"));
    ASSERT_TRUE(data);
    // Summary and Measurement entries differ in the type name they carry.
    EXPECT_EQ(PanePayload::fromMimeData(*data).itemTypeName, QStringLiteral("LayoutItemMeasurement"));
    UTChildSheet *pane = firstPane(window);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(pane->handleDrop(data.get()));
    auto *item = qobject_cast<LayoutItemMeasurement *>(pane->shownItem());
    ASSERT_NE(item, nullptr);
    EXPECT_NE(qobject_cast<LayoutFrame *>(pane->content()), nullptr);
    EXPECT_EQ(item->fileId(), fileId);
    EXPECT_EQ(item->title(), QStringLiteral("Measurements | ") + kFileName);
    // A new table has no readings selected; the user picks them in the chooser or drops them.
    EXPECT_TRUE(item->selectedPaths().isEmpty());
    {
        hmi::param::ParamLocker locker;
        ASSERT_TRUE(item->chooser());
        // The chooser works on the file's excludedList, the same list that the dock's Measurements
        // page shows. The lock is held while the list is read.
        EXPECT_EQ(item->chooser()->container(), file->excludedList());
    }
    window.closeFileAndSheets();
    takeUnexpectedQtWarnings();
}

// The dock's tool box: the pages built so far in their order, with their
// titles and names, the editors showing the rows of their sections; the
// dock's title follows the file.
TEST_F(ViewsPageDropTest, theDockShowsTheFilesPagesAndItsName)
{
    recordeddatafile::write(pathOf(kFileName), LayoutContext());
    FileNode *file = openFile(kFileName);
    ASSERT_TRUE(file);
    const QString fileId = file->objectName();
    QuillonMainWindow window(nullptr, QStringLiteral("MainWindow_0"), QString());
    window.showFile(fileId);
    auto *dock = shownFileDock(window);
    ASSERT_TRUE(dock);
    // The file's id is part of the name, which keeps the docks of several files apart.
    EXPECT_EQ(dock->objectName(), QStringLiteral("HInstrumentToolbar_") + fileId);
    // An exact comparison: the dock can be closed and moved, but not floated.
    EXPECT_EQ(dock->features(), QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    HInstrumentToolbarWidget *box = dock->toolBox();
    EXPECT_EQ(box->objectName(), QStringLiteral("pwMainWidget"));
    const QStringList titles{QStringLiteral("Views"),    QStringLiteral("Inspection"), QStringLiteral("Part"),
                             QStringLiteral("Probe"),    QStringLiteral("Wedge"),      QStringLiteral("Scan"),
                             QStringLiteral("Geometry"), QStringLiteral("Encoder"),    QStringLiteral("Measurements")};
    // Runs parallel to the titles, entry by entry. The views tree at position 0 has no object
    // name.
    const QStringList names{QString(),
                            QStringLiteral("pwMainWidget_inspection_tab"),
                            QStringLiteral("pwMainWidget_part_tab"),
                            QStringLiteral("pwMainWidget_probe_tab"),
                            QStringLiteral("pwMainWidget_wedge_tab"),
                            QStringLiteral("pwMainWidget_scan_tab"),
                            QStringLiteral("pwMainWidget_geo_tab"),
                            QStringLiteral("pwMainWidget_encoder_tab"),
                            QStringLiteral("pwMainWidget_measurements")};
    // Has to stop the test on a mismatch, because the loop indexes both lists with the box's
    // count.
    ASSERT_EQ(box->count(), titles.size());
    for (int i = 0; i < box->count(); ++i) {
        EXPECT_EQ(box->itemText(i), titles.at(i));
        EXPECT_FALSE(box->itemIcon(i).isNull()) << i;
        EXPECT_EQ(box->widget(i)->objectName(), names.at(i));
        // Every editor shows rows of the recorded file, the part's with its
        // "%PART%" rows resolved; the list pages show their first element.
        if (auto *editor = qobject_cast<hmi::gui::ParamTreeView *>(box->widget(i))) {
            EXPECT_TRUE(editor->hasRows()) << qPrintable(titles.at(i));
            EXPECT_TRUE(box->isItemEnabled(i)) << qPrintable(titles.at(i));
        }
        // A list page is not a tree view itself but holds one, so the cast above skips it and it
        // is checked here, together with its label.
        if (auto *list = qobject_cast<ParamListView *>(box->widget(i))) {
            EXPECT_TRUE(list->treeView()->hasRows()) << qPrintable(titles.at(i));
            EXPECT_FALSE(list->labelText().isEmpty()) << qPrintable(titles.at(i));
        }
    }
    EXPECT_EQ(box->widget(0), box->viewsTree());
    // The Measurements page: the encoded-axis reference above the file's
    // reading list.
    auto *reference = box->findChild<hmi::gui::ParamTreeView *>(QStringLiteral("pwMainWidget_measpool_ref"));
    auto *pool = box->findChild<hmi::gui::ParamTreeView *>(QStringLiteral("pwMainWidget_measpool_tab"));
    // Both trees are found by name because they share one page of the box, which the loop above
    // saw as a single widget.
    ASSERT_TRUE(reference && pool);
    EXPECT_TRUE(reference->hasRows());
    {
        hmi::param::ParamLocker locker;
        EXPECT_EQ(pool->parameterModel()->rootNode(), file->excludedList());
    }
    {
        hmi::param::ParamLocker locker;
        // An empty path turns the file into one that was not saved yet.
        ASSERT_TRUE(file->setFilePath(QString()));
    }
    // Called by hand and after the lock is released, so the new title does not depend on how the
    // change is announced.
    dock->slotFileNameChanged();
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("New File"));
    window.closeFileAndSheets();
    takeUnexpectedQtWarnings();
}

// The Measurements page of a file whose stored sheet holds a gate: its pool
// tree lists the readings the gate publishes, in the list's order, and
// readings selected there, dragged with the tree's own drag data, drop onto
// a measurement table of the file. A row of the Part page, no reading,
// drops nothing.
TEST_F(ViewsPageDropTest, theMeasurementsPageListsTheGatesReadingsWhichDropOntoTheMeasurementTable)
{
    constexpr int gate = 700;
    recordeddatafile::write(pathOf(kFileName),
                            recordeddatafile::sheetOf(QStringLiteral("Views"), {{AScanViewType, gate, -1}}));
    QuillonMainWindow window(nullptr, QStringLiteral("MainWindow_0"), QString());
    // The window loads the file itself here, stored sheet included, so the file's id is asked from
    // the window and the node is looked up under the lock.
    ASSERT_TRUE(window.loadFile(pathOf(kFileName)));
    const QString fileId = window.currentFileId();
    FileNode *file = nullptr;
    {
        hmi::param::ParamLocker locker;
        file = fileList()->typedChild(fileId);
    }
    ASSERT_TRUE(file);
    HInstrumentToolbar *dock = shownFileDock(window);
    ASSERT_TRUE(dock);
    HInstrumentToolbarWidget *box = dock->toolBox();
    auto *pool = box->findChild<hmi::gui::ParamTreeView *>(QStringLiteral("pwMainWidget_measpool_tab"));
    ASSERT_TRUE(pool);
    // The names in the model's order, read afresh on each call because the list can still grow
    // while the test waits.
    const auto readings = [&] {
        hmi::param::ParamLocker locker;
        QStringList names;
        for (const hmi::param::Param *reading : file->excludedList()->children())
            names << reading->objectName();
        return names;
    };
    const auto rows = [&] {
        QStringList names;
        QAbstractItemModel *model = pool->model();
        // A model may hand out its rows in portions, and rowCount tells only of those fetched so
        // far. Fetching until nothing is left makes the count complete.
        while (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
        hmi::param::ParamLocker locker;
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto *node = model->index(row, 0).data(hmi::param::NodeRole).value<hmi::param::Param *>();
            // A row without a node gives an empty name, so it still takes its place in the list
            // and makes the comparison fail.
            names << (node ? node->objectName() : QString());
        }
        return names;
    };
    // The readings appear some time after loading and the tree follows them. More than two are
    // needed because rows 0 and 2 are dragged below.
    waitUntil([&] { return readings().size() > 2 && rows() == readings(); }, 5000);
    const QStringList names = readings();
    ASSERT_GT(names.size(), 2) << "the gate's readings";
    EXPECT_EQ(rows(), names);
    EXPECT_TRUE(names.contains(QStringLiteral("G1_width"))) << testing::PrintToString(names);

    LayoutItemMeasurement table;
    LayoutDocItem record;
    record.itemType = LayoutItemMeasurement::typeName();
    StLayoutContext request;
    request.fileId = fileId;
    // Ties the table to the file through the request, as it would be when a sheet is loaded.
    table.applyLayoutElement(record, request, false);
    // Plays both halves of a drag, the entering and the drop. Entering is accepted for a row of
    // the Part page too, so it is the drop that has to sort out what is no reading.
    const auto dropOnTable = [&](QAbstractItemView *tree, const QModelIndexList &dragged) {
        std::unique_ptr<QMimeData> data(tree->model()->mimeData(dragged));
        ASSERT_TRUE(data);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&table, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&table, &drop);
    };
    // Two rows selected as the user selects them, in the order clicked.
    pool->selectionModel()->select(pool->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Row 0 is added after row 2, against the list's order, so that the check below can tell the
    // two orders apart.
    pool->selectionModel()->select(pool->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    dropOnTable(pool, pool->selectionModel()->selectedIndexes());
    // Wrapped in a function so that the lock is held only while the path is read, not during the
    // drops.
    const QString prefix = [&]() -> QString {
        hmi::param::ParamLocker locker;
        return file->excludedList()->path() + QLatin1Char('/');
    }();
    // The order of selection is kept: row 2 comes first, then row 0.
    EXPECT_EQ(table.selectedPaths(), (QStringList{prefix + names.at(2), prefix + names.at(0)}));

    auto *part = box->findChild<hmi::gui::ParamTreeView *>(QStringLiteral("pwMainWidget_part_tab"));
    ASSERT_TRUE(part && part->hasRows());
    dropOnTable(part, {part->model()->index(0, 0)});
    // Unchanged: the foreign row adds nothing and does not clear what was dropped before.
    EXPECT_EQ(table.selectedPaths(), (QStringList{prefix + names.at(2), prefix + names.at(0)}));
    window.closeFileAndSheets();
    takeUnexpectedQtWarnings();
}

// Closing the dock asks the window to close the file, after the close has
// returned; the dock stays until the file's close removes it. An id that
// names no open file titles it "None".
TEST_F(ViewsAndExtractionsTreeViewTest, closingTheDockTriggersTheFilesCloseLaterAndKeepsTheDock)
{
    auto *close = new QAction(&m_registry);
    // The command has to be in the registry before the dock is closed, since that is where the
    // close request ends up.
    m_registry.registerAction(QStringLiteral("file_closeFile"), close, 0);
    QSignalSpy triggered(close, &QAction::triggered);
    HInstrumentToolbar dock(m_context, m_fileId, nullptr, QStringLiteral("HInstrumentToolbar"));
    dock.show();
    EXPECT_EQ(dock.windowTitle(), kFileName);
    // close() returns false because the dock refuses the close event, and so it stays visible.
    EXPECT_FALSE(dock.close());
    // Nothing may be triggered yet; the request waits in the event queue until processEvents runs
    // it.
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_TRUE(dock.isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_TRUE(dock.isVisible());
    HInstrumentToolbar orphan(m_context, QStringLiteral("NoSuchFile"), nullptr, QStringLiteral("HInstrumentToolbar"));
    // Building a dock for an unknown id also logs an error, which the next line expects.
    EXPECT_EQ(orphan.windowTitle(), QStringLiteral("None"));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("Config not found in TreeConfigItem")));
    takeUnexpectedQtWarnings();
}

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray savedBytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tree with one user layout that fits the file, and the two commands
// with their reactions in the window's registry.
class UserLayoutTest : public ViewsAndExtractionsTreeViewTest
{
protected:
    // Extends the tree's fixture. The folder is redirected first, then the layout is copied there
    // and the commands are registered; the list is refreshed last, when all of this is in place.
    void SetUp() override
    {
        ViewsAndExtractionsTreeViewTest::SetUp();
        // The user files folder of the test's own.
        ASSERT_TRUE(m_userFiles.isValid());
        // The old value is kept for TearDown. The layouts folder is asked for only after the
        // property has changed, so that the test works in its temporary folder.
        m_savedUserFiles = qApp->property(myFilesPathProperty());
        qApp->setProperty(myFilesPathProperty(), m_userFiles.path());
        m_savedPresenter = userMessagePresenter();
        ASSERT_TRUE(installWidgetMessagePresenter());
        ASSERT_TRUE(QDir().mkpath(ConfigTreeItem::userLayoutsFolder()));
        m_layoutPath = ConfigTreeItem::userLayoutsFolder() + QStringLiteral("/mine.xml");
        // QFile::copy does not overwrite, so a file of that name has to go first.
        QFile::remove(m_layoutPath);
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/layouts/ascan_cscan.xml"), m_layoutPath));
        // A copy of a Qt resource is read-only. Without the write permission the rename could not
        // save the new name.
        QFile::setPermissions(m_layoutPath, QFile::ReadOwner | QFile::WriteOwner);
        for (const char *name : {"layout_renameFile", "layout_deleteFile"}) {
            auto *command = new QAction(QLatin1String(name), &m_owner);
            m_registry.registerAction(QLatin1String(name), command, 0);
        }
        m_rename = m_registry.action(QStringLiteral("layout_renameFile"));
        m_delete = m_registry.action(QStringLiteral("layout_deleteFile"));
        new UserLayoutReaction(m_rename, m_context, UserLayoutReaction::Command::Rename);
        new UserLayoutReaction(m_delete, m_context, UserLayoutReaction::Command::Delete);
        // The tree was built before the file was copied, so it has to read the folder again to
        // list it. The items are made anew, hence the fresh pointer in the next line.
        emit m_tree->refreshLayoutList();
        m_scanGroup = m_tree->configTreeItem()->scanItems().front();
        m_tree->expandAll();
    }
    void TearDown() override
    {
        setUserMessagePresenter(m_savedPresenter);
        // The tree goes while the temporary folder is still set. The base TearDown resets it once
        // more, which has no effect on an empty pointer.
        m_tree.reset();
        qApp->setProperty(myFilesPathProperty(), m_savedUserFiles);
        ViewsAndExtractionsTreeViewTest::TearDown();
    }

    // Found by its path, not by its text: the file is a copy of a standard layout and shows the
    // same name, "A-scan and C-scan".
    QTreeWidgetItem *userLayoutItem() const
    {
        for (int i = 0; i < m_scanGroup->childCount(); ++i) {
            if (m_scanGroup->child(i)->text(ConfigTreeItem::LayoutPathColumn) == m_layoutPath)
                return m_scanGroup->child(i);
        }
        return nullptr;
    }

    // The entries of the menu that a right click at the item opens; empty
    // when none opens.
    QStringList contextMenuOver(QTreeWidgetItem *item)
    {
        QStringList entries;
        // Set before the event is sent, because an open menu may hold up the call. The timer then
        // fires while the menu is open, notes its entries and closes it.
        QTimer::singleShot(50, [&entries] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (const QAction *entry : menu->actions())
                    entries << entry->text();
                menu->close();
            }
        });
        const QPoint at = centreOf(item);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_tree->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(m_tree->viewport(), &event);
        // When no menu opens, the timer is still pending. It refers to the local list, so it has
        // to fire before this function returns; 100 ms covers its 50.
        QTest::qWait(100);
        return entries;
    }

    QTemporaryDir m_userFiles;
    QVariant m_savedUserFiles;
    QObject m_owner;
    QString m_layoutPath;
    QAction *m_rename = nullptr;
    QAction *m_delete = nullptr;
    UserMessagePresenter *m_savedPresenter = nullptr;
};

TEST_F(UserLayoutTest, onlyAUserLayoutOffersItsRenameAndDeleteInItsMenuAndOnTheCommands)
{
    QTreeWidgetItem *mine = userLayoutItem();
    ASSERT_NE(mine, nullptr);
    QTreeWidgetItem *standard = childNamed(m_scanGroup, QStringLiteral("Top and end views"));
    ASSERT_NE(standard, nullptr);

    // Neither a standard layout nor a header row opens a menu.
    EXPECT_EQ(contextMenuOver(standard), QStringList());
    EXPECT_EQ(contextMenuOver(m_scanGroup->child(0)), QStringList()) << "a header row";
    // The entries read like the command names because the actions were created with those names as
    // their text.
    EXPECT_EQ(contextMenuOver(mine),
              QStringList({QStringLiteral("layout_renameFile"), QStringLiteral("layout_deleteFile")}));
    // The right click also made the row current, and the commands follow the current row.
    EXPECT_EQ(m_tree->currentItem(), mine);
    EXPECT_TRUE(m_rename->isEnabled());
    EXPECT_TRUE(m_delete->isEnabled());

    // Changing the current row is enough to disable both commands; no menu is involved.
    m_tree->setCurrentItem(standard);
    EXPECT_FALSE(m_rename->isEnabled());
    EXPECT_FALSE(m_delete->isEnabled());
    // The offscreen platform cannot raise the menu's window.
    takeUnexpectedQtWarnings();
}

TEST_F(UserLayoutTest, aRenameWritesTheNewNameAndAnUnreadableFileStaysByteIdentical)
{
    ASSERT_NE(userLayoutItem(), nullptr);
    m_tree->setCurrentItem(userLayoutItem());
    QSignalSpy changed(m_tree.get(), &ViewsAndExtractionsTreeView::layoutFilesChanged);
    QString shownName;
    // The dialog holds up trigger() until it is closed, so its answer is scheduled beforehand.
    QTimer::singleShot(50, [&shownName] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"));
        shownName = name->text();
        // The spaces around the name must not reach the file, as the check below shows.
        name->setText(QStringLiteral("  Weld check  "));
        dialog->accept();
    });
    m_rename->trigger();
    QTest::qWait(150);
    EXPECT_EQ(shownName, QStringLiteral("A-scan and C-scan"));
    // Reads the file from disk again, so the new name was really saved and not just shown.
    EXPECT_EQ(LayoutContext(m_layoutPath).layoutName, QStringLiteral("Weld check"));
    EXPECT_EQ(changed.count(), 1);

    // The file is damaged after the list was built.
    {
        // The inner scope closes the file, so the damaged content is complete on disk before its
        // bytes are read.
        QFile damaged(m_layoutPath);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("<layout>not closed");
    }
    const QByteArray before = savedBytesOf(m_layoutPath);
    // No answer is scheduled here: a dialog that opened would have nobody to close it. The rename
    // has to give up before that and leave the file alone.
    m_tree->renameCurrentUserLayout();
    EXPECT_EQ(savedBytesOf(m_layoutPath), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing to offer";
    EXPECT_TRUE(tookLoggedError(
        QStringLiteral("The layout is malformed in ViewsAndExtractionsTreeView::renameCurrentUserLayout: ")));
    // Still the one signal from the successful rename; the failed one announces nothing.
    EXPECT_EQ(changed.count(), 1);
    // The offscreen platform cannot size or raise the dialog's window.
    takeUnexpectedQtWarnings();
}

TEST_F(UserLayoutTest, aDeleteAsksFirstAndNoKeepsTheFile)
{
    ASSERT_NE(userLayoutItem(), nullptr);
    m_tree->setCurrentItem(userLayoutItem());
    QSignalSpy changed(m_tree.get(), &ViewsAndExtractionsTreeView::layoutFilesChanged);
    {
        // Answers the question for as long as it lives. The scope ends it before the second answer
        // is set up.
        QuestionAnswer no(QMessageBox::No);
        m_tree->deleteCurrentUserLayout();
        EXPECT_EQ(no.asked, 1);
        EXPECT_EQ(no.text, QStringLiteral("Do you really want to delete layout \"A-scan and C-scan\" ?"));
        // No is the default button, so a hasty Return does not delete the file.
        EXPECT_EQ(no.defaultButton, int(QMessageBox::No));
    }
    EXPECT_TRUE(QFileInfo::exists(m_layoutPath));
    EXPECT_EQ(changed.count(), 0);
    QuestionAnswer yes(QMessageBox::Yes);
    m_tree->deleteCurrentUserLayout();
    EXPECT_FALSE(QFileInfo::exists(m_layoutPath));
    // One signal for the real deletion; the refusal before it sent none.
    EXPECT_EQ(changed.count(), 1);
    // The list is rebuilt before the check, and the group pointer is fetched again because its old
    // item may be gone with the old list.
    emit m_tree->refreshLayoutList();
    m_scanGroup = m_tree->configTreeItem()->scanItems().front();
    EXPECT_EQ(userLayoutItem(), nullptr);
    // The offscreen platform cannot size or raise the question's window.
    takeUnexpectedQtWarnings();
}

} // namespace
