// The annotations dock of a window on the X server over a data file and a
// live view with cursors: the row of the focused cursor is the row of its
// whole name, Delete and a click on a row act on that cursor in its view,
// the preferences entry opens the column preferences, F5 shows and hides
// the dock, and the export writes to a given name or
// proposes one named after the file in the folder of the last CSV export.
#include "../sheets/sheetfixture.h"

#include "app/panels/annotationwidget.h"
#include "app/window/mainwindowlookup.h"

#include "gui/annotations/annotationpreferencesreaction.h"
#include "gui/annotations/annotationtableview.h"
#include "gui/export/annotationcsvexporter.h"
#include "gui/settings/appsettings.h"

#include "views/cursors/hviewcursor.h"
#include "views/framework/hview.h"

#include "config/layers/layerproperties.h"

#include "common/filedialoganswer.h"
#include "common/loggederrors.h"
#include "common/qtwarnings.h"
#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using hmi::param::ParamLocker;

// A window that shows a data file, with a live view of the tests' type in
// its sheet; the annotations dock is open beneath the sheet.
class AnnotationWidgetWindowTest : public RealWindows::Fixture<WindowFixture>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<WindowFixture>::SetUp();
        if (IsSkipped())
            return;
        kinds.reset(new TestViewKinds);
        HViewCursorManager::registerKind(
            HView::rectangleBoxCursorKind,
            [](HView *on, int layerId, const AxisPair &axes) {
                return new TestCursor(on, layerId, axes, HView::rectangleBoxCursorKind, true, true, nullptr,
                                      HViewCursor::LayerClass::annotation);
            },
            HViewCursorManager::Form::annotation);
        // As the program installs it: the exports' file is the window's.
        DataExporter::setFileIdSource(currentFileIdOfWidget);
        AppSettings::instance().remove(QStringLiteral("lastdirectorycsv"));
        writeValidFile(QStringLiteral("scan.utdata"));
        fileId = openedFileId(QStringLiteral("scan.utdata"));
        window->showFile(fileId);
        if (auto *fileDock = shownFileDock(*window))
            fileDock->hide();
        frame = TestViewKinds::viewFrameOf(fileId);
        window->tabWidget()->currentSheet()->tree().activeLeaf()->setContent(frame);
        ASSERT_NE(frame->view(), nullptr);
        dock = window->annotationDock();
        window->resize(1000, 700);
        window->show();
        dock->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        for (const UserMessage &message : takePendingUserMessages())
            finishUserMessage(userMessageDigest(message));
        if (window)
            window->closeFileAndSheets();
        DataExporter::setFileIdSource(DataExporter::FileIdSource());
        window.reset();
        HViewCursorManager::registerKind(HView::rectangleBoxCursorKind, nullptr, HViewCursorManager::Form::annotation);
        kinds.reset();
        RealWindows::Fixture<WindowFixture>::TearDown();
    }

    HViewCursorManager &cursors() const { return frame->view()->cursorManager(); }
    // Adds that many annotations to the view; their ids end in 1, 2, and so
    // on.
    QStringList addCursors(int count)
    {
        QStringList ids;
        for (int i = 0; i < count; ++i)
            ids << cursors().addCursor(HView::rectangleBoxCursorKind, -1, HViewCursorManager::Form::annotation);
        return ids;
    }
    // The path of the cursor's node: the id the sheet lists.
    QString nodePathOf(const QString &cursorId) const
    {
        ParamLocker locker;
        return fileList()->typedChild(fileId)->liveDataSource()->findCursor(cursorId)->path();
    }
    void listCursors(const QStringList &cursorIds)
    {
        QStringList paths;
        for (const QString &id : cursorIds)
            paths << nodePathOf(id);
        // After the sheet's own announcements, which arrive queued.
        QCoreApplication::processEvents();
        dock->setAnnotationIds(paths);
    }
    // The X server refuses the focus to a dialog that is going: the only
    // warnings a dialog leaves.
    static void takeDialogFocusWarnings() { expectOnlyDialogFocusWarnings(); }
    int selectedRow() const
    {
        const QModelIndexList rows = dock->tableView()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    std::unique_ptr<TestViewKinds> kinds;
    QString fileId;
    HViewFrame *frame = nullptr;
    AnnotationWidget *dock = nullptr;
};

TEST_F(AnnotationWidgetWindowTest, theFocusedCursorSelectsTheRowOfItsWholeNameAndDeleteRemovesThatCursor)
{
    const QStringList ids = addCursors(10);
    const QString &first = ids.at(0);
    const QString &tenth = ids.at(9);
    ASSERT_TRUE(tenth.contains(first)) << qPrintable(tenth);
    listCursors({tenth, first});
    ASSERT_EQ(dock->tableView()->model()->rowCount(), 2);

    const struct
    {
        QString cursorId;
        int row;
    } cases[] = {
        {tenth, 0}, {first, 1}, {first.left(first.size() - 1), -1}, {QStringLiteral("nothing"), -1}, {QString(), -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.cursorId));
        dock->onCursorChanged(fileId, c.cursorId);
        EXPECT_EQ(selectedRow(), c.row);
    }

    dock->onCursorChanged(fileId, first);
    dock->deleteCursor();
    EXPECT_EQ(cursors().indexOfCursor(first), -1);
    EXPECT_GE(cursors().indexOfCursor(tenth), 0);

    // Without a selected row Delete leaves every cursor.
    dock->onCursorChanged(fileId, QString());
    const int count = cursors().count();
    dock->deleteCursor();
    EXPECT_EQ(cursors().count(), count);
}

TEST_F(AnnotationWidgetWindowTest, clickingARowSelectsItsCursorInItsLiveView)
{
    const QStringList ids = addCursors(2);
    ASSERT_EQ(cursors().selectedCursorId(), ids.at(1));
    // The sheet lists the annotations of its views for the dock.
    AnnotationTableView *table = dock->tableView();
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->model()->rowCount() == 2; }, 2000));
    EXPECT_EQ(dock->annotationIds().value(1), nodePathOf(ids.at(1)));
    QTest::qWait(100);
    Screenshots::keep(dock->grab().toImage(), Screenshots::currentTestName());
    for (int row : {1, 0}) {
        SCOPED_TRACE(row);
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        EXPECT_EQ(cursors().selectedCursorId(), ids.at(row));
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return frame->hasFocus() || frame->isAncestorOf(qApp->focusWidget()); }))
        << "the sheet gives its view the focus";

    // A row the list does not name, and a cursor no view shows, select
    // nothing else.
    QStandardItemModel rows(5, 1);
    dock->selectCursor(rows.index(4, 0));
    dock->setAnnotationIds({QStringLiteral("files/") + fileId + QStringLiteral("/noSuchCursor")});
    dock->selectCursor(rows.index(0, 0));
    EXPECT_EQ(cursors().selectedCursorId(), ids.at(0));
}

TEST_F(AnnotationWidgetWindowTest, anIdWithoutSlashIsTheCursorsNameWhole)
{
    const struct
    {
        const char *id;
        const char *name;
    } cases[] = {{"files/F1/views/moreCursors/c1", "c1"}, {"c10", "c10"}, {"", ""}, {"a/", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AnnotationWidget::cursorNameOf(QLatin1String(c.id)), QLatin1String(c.name));
    }

    const QStringList ids = addCursors(2);
    dock->setAnnotationIds({ids.at(0)});
    QStandardItemModel rows(1, 1);
    dock->selectCursor(rows.index(0, 0));
    EXPECT_EQ(cursors().selectedCursorId(), ids.at(0));
    dock->onCursorChanged(fileId, ids.at(0));
    EXPECT_EQ(dock->annotationIds(), QStringList{ids.at(0)});
}

TEST_F(AnnotationWidgetWindowTest, thePreferencesEntryOpensTheColumnPreferencesOfTheWindow)
{
    QString shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            shown = modal->objectName();
            modal->close();
        }
    });
    poll.start(20);
    dock->showPrefs();
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 3000));
    EXPECT_EQ(shown, QLatin1String(AnnotationPreferencesReaction::dialogName));
    takeDialogFocusWarnings();
}

TEST_F(AnnotationWidgetWindowTest, f5ShowsAndHidesTheDock)
{
    dock->close();
    for (bool shown : {true, false, true}) {
        QTest::keyClick(window.get(), Qt::Key_F5);
        QApplication::processEvents();
        EXPECT_EQ(dock->isVisible(), shown);
    }
}

TEST_F(AnnotationWidgetWindowTest, anExportWithANameWritesWithoutAskingAndWithoutOneProposesTheFilesName)
{
    listCursors(addCursors(2));
    const QString named = pathOf(QStringLiteral("named.csv"));
    // A dialog that came would wait for an answer: it is closed and noted.
    bool asked = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&asked] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    guard.start(2000);
    dock->exportAnnotCSV(named);
    guard.stop();
    EXPECT_FALSE(asked);
    QFile written(named);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains(AnnotationCsvExporter::titleText().toUtf8()));

    const QString folder = pathOf(QStringLiteral("csv"));
    ASSERT_TRUE(QDir().mkpath(folder));
    AppSettings::instance().setValue(QStringLiteral("lastdirectorycsv"), folder);
    const QString chosen = folder + QStringLiteral("/chosen.csv");
    SeenFileDialog seen;
    answerNextFileDialog(chosen, &seen);
    window->actions().action(QStringLiteral("export_annotation_csv"))->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(chosen); }, 5000));
    EXPECT_EQ(seen.proposedName, QStringLiteral("scan_AnnotationTable.csv"));
    EXPECT_EQ(QDir(seen.directory).absolutePath(), QDir(folder).absolutePath());
    EXPECT_EQ(seen.caption, QStringLiteral("Save to CSV file"));

    // A cancelled question writes nothing.
    const QStringList before = QDir(folder).entryList(QDir::Files);
    answerNextFileDialog(QString());
    dock->exportAnnotCSV();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
    takeDialogFocusWarnings();
}

TEST_F(AnnotationWidgetWindowTest, withoutAFileTheExportProposesTheTablesNameAndLogsWhy)
{
    window->closeFileAndSheets();
    SeenFileDialog seen;
    answerNextFileDialog(QString(), &seen);
    dock->exportAnnotCSV();
    EXPECT_EQ(seen.proposedName, QStringLiteral("AnnotationTable"));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("void AnnotationWidget::exportAnnotCSV(QString)")));
    takeDialogFocusWarnings();
}

} // namespace
