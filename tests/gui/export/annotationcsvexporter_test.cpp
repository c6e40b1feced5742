// The annotation CSV export, read back with Python's csv module: the
// heading and the cells in the table's column order, texts that hold a
// comma, a quote or a line break kept in their own cells, the chosen free
// texts, the progress of the rows and a file without annotations.

#include "gui/export/annotationcsvexporter.h"

#include "gui/annotations/annotationtablemodel.h"

#include "../annotations/annotationfixture.h"
#include "common/pythoncsv.h"

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>

namespace {

using hmi::param::ParamLocker;

// The values that the progress bar of every progress dialog shown takes.
class ProgressRecorder : public QObject
{
public:
    ProgressRecorder() { qApp->installEventFilter(this); }
    ~ProgressRecorder() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QProgressDialog *>(watched);
        if (dialog && event->type() == QEvent::Show)
            if (auto *bar = dialog->findChild<QProgressBar *>())
                connect(
                    bar, &QProgressBar::valueChanged, this,
                    [this](int value) {
                        // The dialog sets its end twice: once as a value, once when it resets.
                        if (values.isEmpty() || values.last() != value)
                            values << value;
                    },
                    Qt::UniqueConnection);
        return false;
    }

    QList<int> values;
};

class AnnotationCsvExporterTest : public AnnotationFixture
{
protected:
    // The rows of the export after the common header rows, from the title
    // row on; empty lines dropped.
    QList<QStringList> exportedRows()
    {
        const QString path = pathOf(QStringLiteral("annotations.csv"));
        AnnotationCsvExporter exporter;
        EXPECT_TRUE(exporter.exportToFile(path));
        const std::optional<QList<QStringList>> rows = pythonCsvRows(path);
        EXPECT_TRUE(rows.has_value()) << "python3 reads the file";
        QList<QStringList> result;
        bool titleSeen = false;
        for (const QStringList &row : rows.value_or(QList<QStringList>())) {
            titleSeen = titleSeen || row == QStringList{AnnotationCsvExporter::titleText()};
            if (titleSeen && !row.isEmpty())
                result << row;
        }
        return result;
    }
    // What the annotation table shows in its optional columns for the row.
    static QStringList tableCells(AnnotationTableModel &model, int row)
    {
        QStringList cells{model.index(row, 0).data().toString()};
        for (int c = 2; c < model.columnCount(); ++c)
            cells << model.index(row, c).data().toString();
        return cells;
    }
    // The table's headings of the readings, then the labels of the texts
    // (which the table heads with their group's caption).
    static QStringList tableHeading(AnnotationTableModel &model)
    {
        QStringList cells{AnnotationCsvExporter::firstHeadingText()};
        ParamLocker locker;
        for (int c = 2; c < model.columnCount() - itemFlags()->count(); ++c)
            cells << model.headerData(c, Qt::Horizontal).toString();
        for (int i = 0; i < itemFlags()->count(); ++i)
            cells << itemFlags()->itemAt(i)->displayName();
        return cells;
    }
};

TEST_F(AnnotationCsvExporterTest, theHeadingAndTheCellsFollowTheTablesColumnsAndTextsStayWhole)
{
    const QString awkward = QStringLiteral("crack, \"deep\"\nnear the weld");
    AnnotationCursorProperties *first = addAnnotation(QStringLiteral("a1"));
    addLayer(QStringLiteral("point"), CartesianLayerKind);
    AnnotationCursorProperties *second = addAnnotation(QStringLiteral("a2"));
    {
        ParamLocker locker;
        first->setItem(0, awkward);
        first->setItem(3, QStringLiteral("last"));
        second->setItem(1, QStringLiteral("a,b"));
        for (AnnotationColumnCode code : {KindAnnotationColumn, AnnotationColumnD, AnnotationColumnQ})
            columnFlags().at(code)->setValue(false);
    }
    AnnotationTableModel model(annotations());
    model.rebuildColumns();
    if (model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
    ASSERT_EQ(model.rowCount(), 3);

    const QList<QStringList> rows = exportedRows();
    ASSERT_EQ(rows.size(), 4) << "the title, the heading and the two annotations";
    EXPECT_EQ(rows.at(1), tableHeading(model));
    EXPECT_EQ(rows.at(1).size(), 1 + 27 + 4);

    // The table shows the texts' names, the export their texts: the same
    // for these items. A line break becomes a space.
    const QString written = QStringLiteral("crack, \"deep\" near the weld");
    QStringList firstCells = tableCells(model, 0);
    firstCells.replace(firstCells.size() - 4, written);
    const struct
    {
        int row;
        QStringList cells;
    } expected[] = {{2, firstCells}, {3, tableCells(model, 2)}};
    for (const auto &e : expected) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(rows.at(e.row).size(), rows.at(1).size()) << "every row is as wide as the heading";
        EXPECT_EQ(rows.at(e.row), e.cells);
    }
    EXPECT_EQ(rows.at(2).at(1), QLatin1String(kViewKey));
    EXPECT_EQ(rows.at(3).at(rows.at(3).size() - 3), QStringLiteral("a,b"));
}

TEST_F(AnnotationCsvExporterTest, onlyTheChosenFreeTextsAreWrittenAfterTheReadings)
{
    AnnotationCursorProperties *note = addAnnotation(QStringLiteral("a1"));
    QStringList labels;
    {
        ParamLocker locker;
        for (int i = 0; i < AnnotationCursorProperties::itemCount; ++i)
            note->setItem(i, QStringLiteral("text %1").arg(i));
        setEverySwitch(false);
        columnFlags().at(AnnotationColumnH)->setValue(true);
        labels << columnFlags().at(AnnotationColumnH)->displayName();
        for (int i : {1, 3}) {
            itemFlags()->itemAt(i)->setValue(true);
            labels << itemFlags()->itemAt(i)->displayName();
        }
    }
    const QString amplitude = [note] {
        ParamLocker locker;
        return note->columnTextH();
    }();
    const QList<QStringList> rows = exportedRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(1), QStringList{AnnotationCsvExporter::firstHeadingText()} + labels);
    EXPECT_EQ(rows.at(2),
              (QStringList{QStringLiteral("a1"), amplitude, QStringLiteral("text 1"), QStringLiteral("text 3")}));

    // With every switch cleared a row holds its name alone.
    setEverySwitch(false);
    const QList<QStringList> bare = exportedRows();
    ASSERT_EQ(bare.size(), 3);
    EXPECT_EQ(bare.at(1), QStringList{AnnotationCsvExporter::firstHeadingText()});
    EXPECT_EQ(bare.at(2), QStringList{QStringLiteral("a1")});
}

TEST_F(AnnotationCsvExporterTest, tenAnnotationsMoveTheProgressInNinthsUpTo99ThenTo100)
{
    for (int i = 0; i < 10; ++i)
        addAnnotation(QStringLiteral("a%1").arg(i));
    ProgressRecorder recorder;
    const QList<QStringList> rows = exportedRows();
    EXPECT_EQ(rows.size(), 12);
    EXPECT_EQ(recorder.values, (QList<int>{10, 19, 28, 37, 46, 55, 64, 73, 82, 91, 99, 100}));
}

TEST_F(AnnotationCsvExporterTest, aFileWithoutAnnotationsGivesTheTitleAndTheHeadingAlone)
{
    const QList<QStringList> rows = exportedRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).first(), AnnotationCsvExporter::firstHeadingText());
    EXPECT_EQ(rows.at(1).size(), 1 + 30 + 4);
}

TEST_F(AnnotationCsvExporterTest, withoutACurrentFileNothingIsWritten)
{
    addAnnotation(QStringLiteral("a1"));
    currentFile.clear();
    const QString path = pathOf(QStringLiteral("none.csv"));
    AnnotationCsvExporter exporter;
    exporter.exportToFile(path);
    EXPECT_EQ(bytesOf(path), QByteArray());
}

} // namespace
