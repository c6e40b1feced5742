// The annotation table in a real window: the message of an empty table
// without a header, the context menu with the dock's delete on a row and the
// registry's three commands, one export per choice, and the column dialog
// whose switches take columns out of the table and the export at once. The
// pictures are kept as test output.

#include "gui/actions/actions.h"
#include "gui/annotations/annotationpreferencesdialog.h"
#include "gui/annotations/annotationtablemodel.h"
#include "gui/annotations/annotationtableview.h"
#include "gui/dialogs/languagechangenotice.h"
#include "gui/export/annotationcsvexporter.h"

#include "config/preferences.h"

#include "support/usermessages.h"

#include "annotationfixture.h"
#include "common/pythoncsv.h"
#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTimer>
#include <QTreeView>

namespace {

using hmi::param::ParamLocker;

// The dock's side of the table's context menu.
class TestDock : public QWidget
{
    Q_OBJECT

public:
    int deletes = 0;
    int exports = 0;

public slots:
    void deleteCursor() { ++deletes; }
    void exportAnnotCSV() { ++exports; }
};

class AnnotationTableViewWindowTest : public RealWindows::Fixture<AnnotationFixture>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<AnnotationFixture>::SetUp();
        if (IsSkipped())
            return;
        for (const char *name : {"edit_annotpreference", "edit_annotproperties", "export_annotation_csv"})
            actions.registerAction(QLatin1String(name), new QAction(QLatin1String(name), &actions), 0);
        dock.resize(640, 240);
        view = new AnnotationTableView(&dock, &actions);
        view->setObjectName(QStringLiteral("annotationTable"));
        view->resize(dock.size());
        model.reset(new AnnotationTableModel(annotations()));
        model->rebuildColumns();
        view->setModel(model.get());
        dock.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    }
    void TearDown() override
    {
        if (view)
            view->setModel(nullptr);
        model.reset();
        takePendingUserMessages();
        RealWindows::Fixture<AnnotationFixture>::TearDown();
    }

    // The model takes new layers in at the next turn of the event loop.
    void fetchRows()
    {
        QCoreApplication::processEvents();
        if (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
    }
    QImage picture()
    {
        QTest::qWait(50);
        return dock.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The texts of the menu that a right click at the point opens; the entry
    // of that text is chosen, or none; the screen is kept as test output.
    QStringList openMenu(const QPoint &point, const QString &choose = QString(), const QString &shot = QString())
    {
        QStringList texts;
        QTimer::singleShot(100, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            if (!shot.isEmpty())
                Screenshots::keep(Screenshots::grab(), shot);
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                texts << action->text();
                if (action->text() == choose)
                    chosen = action;
            }
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, view->viewport()->mapToGlobal(point));
        QApplication::sendEvent(view->viewport(), &event);
        return texts;
    }

    TestDock dock;
    hmi::gui::Actions actions;
    AnnotationTableView *view = nullptr;
    std::unique_ptr<AnnotationTableModel> model;
};

// Whether the rectangle holds a pixel darker than the background's.
bool holdsText(const QImage &image, const QRect &rect)
{
    const int background = qGray(image.pixel(rect.topLeft()));
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < background - 80)
                return true;
    return false;
}

TEST_F(AnnotationTableViewWindowTest, anEmptyTableShowsItsMessageAndNoHeaderUntilItsFirstRow)
{
    EXPECT_FALSE(view->hasRows());
    const QImage empty = picture();
    Screenshots::keep(empty, Screenshots::currentTestName() + QStringLiteral("_empty"));
    EXPECT_FALSE(view->horizontalHeader()->isVisible());
    const QRect middle(dock.width() / 2 - 50, dock.height() / 2 - 8, 100, 16);
    EXPECT_TRUE(holdsText(empty, middle)) << "the message is drawn in the middle";
    EXPECT_FALSE(holdsText(empty, QRect(4, 4, dock.width() - 8, 20))) << "nothing is drawn at the top";

    addAnnotation(QStringLiteral("a1"));
    fetchRows();
    ASSERT_TRUE(view->hasRows());
    view->viewport()->update();
    const QImage filled = picture();
    Screenshots::keep(filled, Screenshots::currentTestName() + QStringLiteral("_row"));
    EXPECT_TRUE(view->horizontalHeader()->isVisible());
    EXPECT_FALSE(holdsText(filled, middle.translated(0, 40))) << "the message is gone";
    const QRect header(view->horizontalHeader()->geometry());
    EXPECT_TRUE(holdsText(filled, header.adjusted(2, 2, -2, -2))) << "the header is drawn";
}

TEST_F(AnnotationTableViewWindowTest, aRowsMenuStartsWithTheDeleteEntryAndOutsideOnlyTheThreeCommandsShow)
{
    addAnnotation(QStringLiteral("a1"));
    fetchRows();
    view->viewport()->update();
    picture();
    const QPoint onRow = view->visualRect(model->index(0, 0)).center();
    const QPoint belowRows(10, view->viewport()->height() - 10);
    const QStringList commands{QStringLiteral("edit_annotpreference"), QStringLiteral("edit_annotproperties"),
                               QStringLiteral("export_annotation_csv")};

    EXPECT_EQ(openMenu(onRow, AnnotationTableView::deleteEntryText(), Screenshots::currentTestName()),
              QStringList{AnnotationTableView::deleteEntryText()} + commands);
    EXPECT_EQ(dock.deletes, 1);
    EXPECT_EQ(openMenu(belowRows), commands);
    EXPECT_EQ(dock.deletes, 1);
    EXPECT_EQ(dock.exports, 0);
}

TEST_F(AnnotationTableViewWindowTest, everyChoiceOfTheExportFromAnyMenuStartsExactlyOneExport)
{
    addAnnotation(QStringLiteral("a1"));
    fetchRows();
    const QPoint onRow = view->visualRect(model->index(0, 0)).center();
    openMenu(onRow);
    openMenu(onRow, QStringLiteral("export_annotation_csv"));
    EXPECT_EQ(dock.exports, 1);
    openMenu(QPoint(10, view->viewport()->height() - 10), QStringLiteral("export_annotation_csv"));
    EXPECT_EQ(dock.exports, 2);
}

TEST_F(AnnotationTableViewWindowTest, clearingASwitchInTheColumnDialogTakesTheColumnOutOfTableAndExport)
{
    addAnnotation(QStringLiteral("a1"));
    fetchRows();
    const QString area = [] {
        ParamLocker locker;
        return columnFlags().at(AreaAnnotationColumn)->displayName();
    }();
    auto headers = [this] {
        QStringList texts;
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        return texts;
    };
    ASSERT_TRUE(headers().contains(area));

    AnnotationPreferencesDialog dialog(&dock, QStringLiteral("annotpreferenceDialog"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeView *tree = dialog.tree();
    QAbstractItemModel *switches = tree->model();
    // The area's switch: in the box set, found by its label.
    QModelIndex areaSwitch;
    for (int set = 0; set < switches->rowCount(); ++set) {
        const QModelIndex group = switches->index(set, 0);
        for (int row = 0; row < switches->rowCount(group); ++row)
            if (switches->index(row, 0, group).data().toString() == area)
                areaSwitch = switches->index(row, 1, group);
    }
    ASSERT_TRUE(areaSwitch.isValid()) << "the dialog lists the area's switch";
    EXPECT_EQ(areaSwitch.data(Qt::CheckStateRole), int(Qt::Checked));
    QTest::qWait(100);
    Screenshots::keep(dialog.grab().toImage(), Screenshots::currentTestName());

    const QRect box = tree->visualRect(areaSwitch);
    ASSERT_TRUE(tree->viewport()->rect().contains(box)) << "the switch is on screen";
    EXPECT_TRUE(switches->setData(areaSwitch, int(Qt::Unchecked), Qt::CheckStateRole));
    QCoreApplication::processEvents();
    EXPECT_FALSE(headers().contains(area)) << "the table lost the column at once";

    const QString path = pathOf(QStringLiteral("columns.csv"));
    AnnotationCsvExporter exporter;
    ASSERT_TRUE(exporter.exportToFile(path));
    const std::optional<QList<QStringList>> rows = pythonCsvRows(path);
    ASSERT_TRUE(rows.has_value());
    bool headingSeen = false;
    for (const QStringList &row : *rows)
        if (!row.isEmpty() && row.first() == AnnotationCsvExporter::firstHeadingText()) {
            headingSeen = true;
            EXPECT_FALSE(row.contains(area));
            EXPECT_EQ(row.size(), 1 + 29 + 4);
        }
    EXPECT_TRUE(headingSeen);
    dialog.close();
    EXPECT_FALSE(hasPendingUserMessages()) << "no language change, no message";
}

TEST_F(AnnotationTableViewWindowTest, closingTheColumnDialogAfterALanguageChangeQueuesTheMessageOnce)
{
    AnnotationPreferencesDialog dialog(&dock, QStringLiteral("annotpreferenceDialog"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    {
        ParamLocker locker;
        auto *prefs = qobject_cast<Preferences *>(root()->findChild(QStringLiteral("prefs")));
        prefs->language()->setValue(FourteenWayChoiceB(1));
    }
    dialog.close();
    const QList<UserMessage> messages = takePendingUserMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().text, LanguageChangeNotice::text());
    EXPECT_EQ(messages.first().icon, int(UserMessage::Information));
}

} // namespace

#include "annotationtableviewwindow_test.moc"
