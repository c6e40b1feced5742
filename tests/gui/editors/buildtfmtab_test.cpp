// The TFM properties tab on a real FMC data file: what a click refuses and
// with which box, what it proposes and stores, and that a full run writes a
// result that opens again as a recording.
#include "tfmtabfixture.h"

#include "gui/editors/paramtreeview.h"

#include "config/fmc/fmcreconstructionnodes.h"
#include "document/frames/grouprecordwriter.h"
#include "document/store/framestore.h"
#include "param/model/paramtreerole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

using hmi::param::ParamLocker;

namespace {

using namespace tfmtabfixture;

class BuildTfmTabTest : public TfmTabFixture
{
};

TEST_F(BuildTfmTabTest, theTabShowsTheTfmRowsOfTheFullMatrixScanAndItsButton)
{
    const std::unique_ptr<BuildTFMTab> made = makeTab();
    BuildTFMTab &tab = *made;
    EXPECT_EQ(tab.treeView()->objectName(), QStringLiteral("tfmParameters"));
    EXPECT_EQ(tab.computeButton()->text(), QStringLiteral("Compute TFM"));
    tab.setFileId(file->objectName());
    ASSERT_TRUE(tab.treeView()->hasRows());
    QStringList labels;
    const QAbstractItemModel *model = tab.treeView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        labels << model->index(row, 0).data().toString();
    QStringList expected;
    {
        ParamLocker locker;
        for (const hmi::param::Leaf *leaf : std::initializer_list<const hmi::param::Leaf *>{
                 tfm()->propagationMode(0), tfm()->roiFirstScanFrame(), tfm()->roiLastScanFrame()})
            expected << leaf->labelText();
    }
    EXPECT_EQ(labels.mid(0, 3), expected);
    EXPECT_EQ(labels.mid(1, 4),
              (QStringList{"First scan frame", "Last scan frame", "First index frame", "Last index frame"}))
        << "each frame-range row says which frame it is";
    EXPECT_EQ(model->rowCount(), 12);
    EXPECT_EQ(labels.last(), QStringLiteral("Reception aperture"));
}

// What a person reads on every row: a label, and for a choice the value and
// every offered choice by its own name, never a numbered stand-in.
TEST_F(BuildTfmTabTest, everyRowHasItsLabelAndNoChoiceIsANumberedOption)
{
    const std::unique_ptr<BuildTFMTab> made = makeTab();
    BuildTFMTab &tab = *made;
    tab.setFileId(file->objectName());
    const QAbstractItemModel *model = tab.treeView()->model();
    ASSERT_EQ(model->rowCount(), 12);
    const QRegularExpression numbered(QStringLiteral("^Option \\d+$"));
    int choiceRows = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex label = model->index(row, 0);
        const QModelIndex value = model->index(row, 1);
        const QString path = label.data(hmi::param::DesignationRole).toString();
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(label.data().toString().trimmed().isEmpty()) << "a row without a label";
        const QString shown = value.data(hmi::param::ValueDisplayRole).toString();
        EXPECT_FALSE(numbered.match(shown).hasMatch()) << shown.toStdString();
        const QStringList choices = value.data(hmi::param::AllowedLabelsRole).toStringList();
        choiceRows += choices.isEmpty() ? 0 : 1;
        for (const QString &choice : choices)
            EXPECT_FALSE(numbered.match(choice).hasMatch()) << choice.toStdString();
    }
    EXPECT_GE(choiceRows, 2) << "the propagation mode and the reception aperture offer choices";
    const QModelIndex aperture = model->index(model->rowCount() - 1, 1);
    EXPECT_EQ(aperture.data(hmi::param::ValueDisplayRole).toString(), QStringLiteral("All elements"));
    EXPECT_EQ(aperture.data(hmi::param::AllowedLabelsRole).toStringList(),
              (QStringList{"Transmitting element only", "25 % of the elements", "50 % of the elements",
                           "75 % of the elements", "87.5 % of the elements", "All elements"}));
}

// Which settings stop the click before the save dialog, and with which box.
// Each case sets what it needs over the cases before it; the save dialog is
// cancelled.
TEST_F(BuildTfmTabTest, aBoxTooLargeOrNoModeIsRefusedBeforeTheSaveDialog)
{
    struct Case
    {
        const char *name;
        std::function<void(TfmConfig *)> change;
        QString message; // empty: the click goes on to the save dialog
    };
    const std::vector<Case> cases{
        {"1025 columns, symmetric count below 4096",
         [](TfmConfig *t) {
             t->roiMinIndex()->setValue(-51.2);
             t->roiMaxIndex()->setValue(51.3);
         },
         kBoxTooLarge},
        {"1024 columns are accepted",
         [](TfmConfig *t) {
             t->roiMinIndex()->setValue(-51.2);
             t->roiMaxIndex()->setValue(51.2);
         },
         QString()},
        {"a symmetric count above 4096 for a narrow box far from the axis",
         [](TfmConfig *t) {
             t->roiMinIndex()->setValue(300.0);
             t->roiMaxIndex()->setValue(301.0);
         },
         kBoxTooLarge},
        {"an index step too small to count the columns", [](TfmConfig *t) { t->roiIndexResolution()->setValue(0.001); },
         kBoxTooLarge},
        {"x from -10 to 5 in steps of 1: a symmetric count of 20",
         [](TfmConfig *t) {
             t->roiMinIndex()->setValue(-10.0);
             t->roiMaxIndex()->setValue(5.0);
             t->roiIndexResolution()->setValue(1.0);
         },
         QString()},
        {"the mode None", [](TfmConfig *t) { t->propagationMode(0)->setFromName(QStringLiteral("None")); }, kNoneMode},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        presenter.texts.clear();
        {
            ParamLocker locker;
            c.change(tfm());
        }
        const std::unique_ptr<BuildTFMTab> made = makeTab();
        BuildTFMTab &tab = *made;
        tab.computeButton()->click();
        if (c.message.isEmpty()) {
            EXPECT_EQ(asked.size(), 1);
            EXPECT_TRUE(presenter.texts.isEmpty()) << qPrintable(presenter.texts.join('\n'));
        } else {
            EXPECT_TRUE(asked.isEmpty());
            EXPECT_EQ(presenter.texts, QStringList{c.message});
        }
    }
}

TEST_F(BuildTfmTabTest, theProposedNameIsTheFileBaseNameWithTheModeLabel)
{
    const struct
    {
        const char *path;
        const char *label;
        const char *name;
    } cases[] = {
        {"/data/weld.utdata", "X", "weld_Mode-X.utdata"},
        {"/data/weld.old.utdata", "X", "weld.old_Mode-X.utdata"},
        {"weld.utdata", "LLT", "weld_Mode-LLT.utdata"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(defaultTfmFileName(QLatin1String(c.path), QLatin1String(c.label)), QLatin1String(c.name)) << c.path;
}

TEST_F(BuildTfmTabTest, theSaveDialogStartsInTheLastDirectoryWithTheProposedName)
{
    const QString expectedName = QStringLiteral("weld_Mode-") + modeLabel() + QStringLiteral(".utdata");
    EXPECT_EQ(chooseTfmOutputFile(nullptr, file->objectName(), modeLabel()), QString());
    AppSettings::instance().setValue(QStringLiteral("lastdirectory"), QStringLiteral("/somewhere/else"));
    EXPECT_EQ(chooseTfmOutputFile(nullptr, file->objectName(), modeLabel()), QString());
    EXPECT_EQ(asked,
              (QStringList{pathOf(QStringLiteral("my files")) + QDir::separator() + expectedName,
                           QStringLiteral("/somewhere/else") + QDir::separator() + expectedName}));
    EXPECT_TRUE(presenter.texts.isEmpty()) << "a cancelled dialog shows nothing";
    EXPECT_EQ(lastDirectory(), QStringLiteral("/somewhere/else")) << "a cancelled dialog stores nothing";
}

// Every open file is refused, however its path is spelled; the store of the
// last folder keeps what it had, and nothing is written or opened.
TEST_F(BuildTfmTabTest, anOpenFileIsRefusedAsResultByItsCanonicalPath)
{
    const QString current = file->filePath();
    const QString other = pathOf(QStringLiteral("other.utdata"));
    ASSERT_TRUE(QFile::copy(current, other));
    ASSERT_NE(fileList()->openFile(other), nullptr);
    const QString link = pathOf(QStringLiteral("link.utdata"));
    ASSERT_TRUE(QFile::link(current, link));
    ASSERT_TRUE(QDir().mkpath(pathOf(QStringLiteral("sub"))));
    const QString currentBytes = QString::number(QFileInfo(current).size());

    const struct
    {
        const char *name;
        QString path;
    } cases[] = {
        {"the current file", current},
        {"the current file through a folder and back", pathOf(QStringLiteral("sub/../weld.utdata"))},
        {"the current file through a link", link},
        {"another open file", other},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        presenter.texts.clear();
        presenter.titles.clear();
        opened.clear();
        AppSettings::instance().setValue(QStringLiteral("lastdirectory"), QStringLiteral("/kept"));
        answer = c.path;
        const std::unique_ptr<BuildTFMTab> made = makeTab();
        BuildTFMTab &tab = *made;
        tab.computeButton()->click();
        EXPECT_EQ(presenter.texts, QStringList{kOpenFileRefused});
        EXPECT_EQ(presenter.titles, QStringList{QStringLiteral("Error saving TFM file")});
        EXPECT_EQ(lastDirectory(), QStringLiteral("/kept"));
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(QString::number(QFileInfo(current).size()), currentBytes);
    }
    EXPECT_EQ(fileList()->childListOf().size(), 2);
}

TEST_F(BuildTfmTabTest, aCancelledSaveDialogShowsNothingAndStartsNothing)
{
    answer.clear();
    const std::unique_ptr<BuildTFMTab> made = makeTab();
    BuildTFMTab &tab = *made;
    tab.computeButton()->click();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(presenter.texts.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(lastDirectory(), QString());
}

TEST_F(BuildTfmTabTest, aFullRunWritesTheResultStoresItsFolderAndOpensIt)
{
    ASSERT_TRUE(QDir().mkpath(pathOf(QStringLiteral("results"))));
    answer = pathOf(QStringLiteral("results/weld tfm.utdata"));
    const std::unique_ptr<BuildTFMTab> made = makeTab();
    BuildTFMTab &tab = *made;
    tab.computeButton()->click();
    EXPECT_TRUE(presenter.texts.isEmpty()) << qPrintable(presenter.texts.join('\n'));
    EXPECT_EQ(lastDirectory(), pathOf(QStringLiteral("results")));
    ASSERT_EQ(opened, QStringList{answer});
    ASSERT_NE(reopened, nullptr);
    {
        ParamLocker locker;
        EXPECT_EQ(reopened->frameStore()->frameCount(), fmcdatafile::kFrames);
    }
    EXPECT_FALSE(QApplication::overrideCursor()) << "the wait cursor is restored";
    EXPECT_EQ(QDir(pathOf(QStringLiteral("results"))).entryList(QDir::Files), QStringList{"weld tfm.utdata"})
        << "no temporary file is left";
}

// A depth step of 0.01 mm reaches deeper than the recorded A-scans: every
// frame is skipped, the tab says why in numbers, and nothing is written.
TEST_F(BuildTfmTabTest, noFrameComputedWritesNothingOpensNothingAndSaysWhyInNumbers)
{
    int needed = 0;
    {
        ParamLocker locker;
        tfm()->roiDepthResolution()->setValue(0.01);
        ASSERT_TRUE(fmc()->gateTable()->refresh());
        needed = fmc()->gateSpan();
    }
    ASSERT_GT(needed, aScanLength) << "the finer grid needs a longer window than was recorded";
    const QString results = pathOf(QStringLiteral("results"));
    ASSERT_TRUE(QDir().mkpath(results));
    answer = results + QStringLiteral("/fine.utdata");
    const std::unique_ptr<BuildTFMTab> made = makeTab();
    made->computeButton()->click();
    EXPECT_EQ(presenter.texts,
              QStringList{QStringLiteral("No TFM frame of the 4 frame(s) could be computed, so no file was written to "
                                         "%1.\n4 frame(s) skipped:\n"
                                         "4 frame(s) with %2 samples an A-scan where the box needs %3")
                              .arg(answer)
                              .arg(aScanLength)
                              .arg(needed)});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(QDir(results).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

// The written file with frame 2 cut short: its header claims twice the
// samples that the record holds.
class TruncatedRecordTabTest : public BuildTfmTabTest
{
protected:
    QByteArray writtenFrame(int frame) const override
    {
        QByteArray bytes = FmcDataFileTest::writtenFrame(frame);
        if (frame == 2)
            GroupRecordWriter::setPointCount(bytes.data(), quint32(2 * aScanLength));
        return bytes;
    }
};

TEST_F(TruncatedRecordTabTest, theResultHoldsTheOtherFramesAndTheTabSaysOneWasSkipped)
{
    answer = pathOf(QStringLiteral("three.utdata"));
    const std::unique_ptr<BuildTFMTab> made = makeTab();
    made->computeButton()->click();
    EXPECT_EQ(presenter.texts,
              QStringList{QStringLiteral("The TFM result file %1 lacks 1 of its 4 frame(s).\n"
                                         "1 frame(s) skipped:\n"
                                         "1 frame(s) without a whole record of the scan")
                              .arg(answer)});
    ASSERT_EQ(opened, QStringList{answer});
    ASSERT_NE(reopened, nullptr);
    ParamLocker locker;
    QList<qint64> keys = reopened->frameStore()->frameKeys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (QList<qint64>{0, 1, 3}));
}

// Cancel pressed while the job waits for the file's store in its set-up: the
// click returns once the job has stopped, with no message, no result and no
// temporary file.
TEST_F(BuildTfmTabTest, aCancelDuringTheRunWritesNothingAndSaysNothing)
{
    const QString results = pathOf(QStringLiteral("results"));
    ASSERT_TRUE(QDir().mkpath(results));
    answer = results + QStringLiteral("/cancelled.utdata");
    FrameStore *store = nullptr;
    {
        ParamLocker locker;
        store = file->frameStore();
    }
    // Another thread holds the store until Cancel has been pressed; should
    // the press never come, it lets go after a minute and the test fails.
    std::promise<void> held;
    std::promise<void> pressed;
    std::thread holder([&] {
        store->lockedIndex();
        held.set_value();
        pressed.get_future().wait_for(std::chrono::minutes(1));
        store->setModifiedAndUnlock(false);
    });
    held.get_future().wait();
    const std::unique_ptr<BuildTFMTab> made = makeTab();
    BuildTFMTab &tab = *made;
    QString shownAtCancel;
    QTimer::singleShot(0, &tab, [&] {
        QProgressDialog *dialog = nullptr;
        const bool running = QTest::qWaitFor(
            [&] {
                dialog = tab.findChild<QProgressDialog *>(QStringLiteral("tfmProgress"));
                return dialog && dialog->isVisible() && dialog->labelText() == QLatin1String("Init TFM...");
            },
            30000);
        if (running) {
            shownAtCancel = dialog->labelText();
            QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        }
        pressed.set_value();
    });
    tab.computeButton()->click();
    holder.join();
    EXPECT_EQ(shownAtCancel, QStringLiteral("Init TFM...")) << "Cancel was pressed while the job ran";
    EXPECT_TRUE(presenter.texts.isEmpty()) << qPrintable(presenter.texts.join('\n'));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(answer));
    EXPECT_EQ(QDir(results).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList())
        << "no temporary file is left";
    EXPECT_FALSE(QApplication::overrideCursor()) << "the wait cursor is restored";
}

TEST_F(BuildTfmTabTest, aResultThatCannotBeWrittenShowsWhyNamingTheFile)
{
    answer = pathOf(QStringLiteral("missing folder/result.utdata"));
    const std::unique_ptr<BuildTFMTab> made = makeTab();
    BuildTFMTab &tab = *made;
    tab.computeButton()->click();
    ASSERT_EQ(presenter.texts.size(), 1);
    EXPECT_TRUE(presenter.texts.first().contains(QStringLiteral("result.utdata")))
        << qPrintable(presenter.texts.first());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(answer));
}

// A box of 1024 columns and millions of rows passes the size check; the job
// refuses it for its memory before it allocates, and the tab says so.
TEST_F(BuildTfmTabTest, anErrorOfTheJobIsPostedAndWritesNothing)
{
    {
        ParamLocker locker;
        tfm()->roiMinIndex()->setValue(-51.2);
        tfm()->roiMaxIndex()->setValue(51.2);
        tfm()->roiMaxDepth()->setValue(10004.0);
        tfm()->roiDepthResolution()->setValue(0.01);
    }
    {
        // About 1e9 pixels: a table of more than a hundred gigabytes.
        ParamLocker locker;
        ASSERT_EQ(tfm()->roiIndexPointCount(), 1024);
        ASSERT_EQ(tfm()->roiDepthPointCount(), 1000000);
    }
    answer = pathOf(QStringLiteral("result.utdata"));
    const std::unique_ptr<BuildTFMTab> made = makeTab();
    BuildTFMTab &tab = *made;
    tab.computeButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !presenter.texts.isEmpty(); }, 5000));
    ASSERT_EQ(presenter.texts.size(), 1);
    EXPECT_TRUE(presenter.texts.first().startsWith(QStringLiteral("TFM computing:\nCan't compute TFM: out of memory")))
        << qPrintable(presenter.texts.first());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(answer));
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(BuildTfmTabTest, withoutAFileOfTheWindowTheClickDoesNothing)
{
    active.setActiveFileId(QString());
    const std::unique_ptr<BuildTFMTab> made = makeTab();
    BuildTFMTab &tab = *made;
    tab.computeButton()->click();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(presenter.texts.isEmpty());
}

} // namespace
