// The summary pane in a real window: bound to a file it shows the file's
// summary at its next paint, once however many changes came before, and
// nothing for changes of other files; it follows the unit system and the
// language, empties when its file closes, announces itself on a click, and
// is stored by its type name and file id alone.
#include "layout/summary/layoutitemsummary.h"

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/probelist.h"
#include "config/probe/probevariantdelta.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "param/core/paramsys.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "summaryfixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include <memory>

namespace {

using hmi::param::ParamLocker;

// Shows an unbound item in a real window and counts how often its text changes. Tests bind the
// item themselves, drop the count so far with takeCompositions, make one change and read the count
// again.
class LayoutItemSummaryWindowTest : public RealWindows::Fixture<SummaryFixture>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<SummaryFixture>::SetUp();
        // A skip in the base returns from the base's SetUp alone, so it has to be asked for here.
        // The pointers then stay null, which TearDown copes with.
        if (IsSkipped())
            return;
        file = openFile();
        item = std::make_unique<LayoutItemSummary>();
        item->resize(420, 600);
        item->show();
        // A window that is not exposed gets no paints, and the item composes at its paints.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(item.get()));
        compositions = std::make_unique<QSignalSpy>(item->textView(), &QTextEdit::textChanged);
        settle();
    }

    void TearDown() override
    {
        // The spy goes before the item whose text view it watches, and the item before the base
        // takes down the tree with the file it is bound to.
        compositions.reset();
        item.reset();
        RealWindows::Fixture<SummaryFixture>::TearDown();
    }

    // The queued notifications delivered and the paints they ask for done.
    static void settle()
    {
        // One round is not enough: a delivered notification asks for a paint, which is a further
        // event. The short sleeps give the window system time to send its own.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }

    // The texts shown since the last call.
    int takeCompositions()
    {
        // Settling first puts the changes made so far into this count; clearing afterwards lets
        // the next call start from zero.
        settle();
        const int count = compositions->count();
        compositions->clear();
        return count;
    }

    static void setThickness(FileNode *target, double value)
    {
        ParamLocker locker;
        ASSERT_TRUE(target->configRoot()->part()->child(QStringLiteral("thickness"))->setValueFromVariant(value));
    }

    QString shown() const { return item->textView()->toPlainText(); }

    // Owned by the list of open files, not by the test; it dangles once a test has removed the
    // file from that list.
    FileNode *file = nullptr;
    std::unique_ptr<LayoutItemSummary> item;
    std::unique_ptr<QSignalSpy> compositions;
};

TEST_F(LayoutItemSummaryWindowTest, anUnboundItemIsEmptyAndABoundOneShowsItsFileAtTheNextPaint)
{
    EXPECT_EQ(shown(), QString());
    EXPECT_EQ(item->itemType(), QStringLiteral("LayoutItemSummary"));
    EXPECT_EQ(item->containerType(), QStringLiteral("LayoutFrame"));
    EXPECT_EQ(item->title(), QStringLiteral("Summary"));
    item->setFileNode(file);
    EXPECT_EQ(shown(), QString()) << "composed at the paint, not at the binding";
    // The count has not been cleared since SetUp, so exactly 1 also shows that the unbound item's
    // paints there set no text.
    EXPECT_EQ(takeCompositions(), 1);
    EXPECT_TRUE(shown().startsWith(QStringLiteral("File"))) << shown().toStdString();
    // Paints at once, without waiting for the event loop, so a composition would be certain to be
    // counted.
    item->repaint();
    EXPECT_EQ(takeCompositions(), 0) << "a paint without a change composes nothing";
}

TEST_F(LayoutItemSummaryWindowTest, aBurstOfChangesComposesOnceWhateverItsTransactions)
{
    item->setFileNode(file);
    takeCompositions();
    {
        // This outer locker joins the hundred calls, each with a locker of its own, into one
        // transaction. The last value is 1.0 + 100 = 101.00 mm.
        ParamLocker locker;
        for (int i = 1; i <= 100; ++i)
            setThickness(file, 1.0 + i);
    }
    EXPECT_EQ(takeCompositions(), 1);
    EXPECT_TRUE(shown().contains(QStringLiteral("Thickness: 101.00 mm"))) << shown().toStdString();
    // Now a hundred separate transactions, ending at 200.0 + 100 = 300.00 mm. No events are
    // processed between them, so their notifications wait together and one paint answers them all.
    for (int i = 1; i <= 100; ++i)
        setThickness(file, 200.0 + i);
    EXPECT_EQ(takeCompositions(), 1);
    EXPECT_TRUE(shown().contains(QStringLiteral("Thickness: 300.00 mm"))) << shown().toStdString();
}

// The pane keeps its problem lines between paints; a commit shows at once.
TEST_F(LayoutItemSummaryWindowTest, aCommittedInvalidValueShowsAtTheNextPaintAndGoesWithTheNextCommit)
{
    const auto setElementCount = [this](int count) {
        ParamLocker locker;
        ASSERT_TRUE(file->configRoot()
                        ->probes()
                        ->childAt(0)
                        ->child(QStringLiteral("nbElementsDim1"))
                        ->setValueFromVariant(count));
    };
    const QString invalid =
        QStringLiteral("Probe 1: Elements (along): the value 100000 is outside the range 1 to 128.");
    item->setFileNode(file);
    takeCompositions();
    EXPECT_TRUE(shown().startsWith(QStringLiteral("File"))) << shown().toStdString();
    // The second round shows that the problem line comes back after it has once gone.
    for (int round = 0; round < 2; ++round) {
        setElementCount(100000);
        EXPECT_EQ(takeCompositions(), 1);
        EXPECT_TRUE(shown().startsWith(invalid)) << shown().toStdString();
        // A commit that has nothing to do with the problem: the item composes again and must still
        // have the line. The value differs from round to round, so it is a real change each time.
        setThickness(file, 20.0 + round);
        EXPECT_EQ(takeCompositions(), 1);
        EXPECT_TRUE(shown().startsWith(invalid)) << "an invalid value still shows as invalid";
        setElementCount(16);
        EXPECT_EQ(takeCompositions(), 1);
        EXPECT_TRUE(shown().startsWith(QStringLiteral("File"))) << shown().toStdString();
    }
}

TEST_F(LayoutItemSummaryWindowTest, aChangeOfAnotherFileComposesNothing)
{
    FileNode *other = openFile();
    item->setFileNode(file);
    // Drops what opening the second file and binding the first have caused, so the zero below
    // speaks of the thickness alone.
    takeCompositions();
    setThickness(other, 42.0);
    EXPECT_EQ(takeCompositions(), 0);
}

TEST_F(LayoutItemSummaryWindowTest, theUnitSystemAndTheLanguageEachComposeOnce)
{
    item->setFileNode(file);
    takeCompositions();
    hmi::param::Param *preferences = hmi::param::ParamSys::rootNode()->child(QStringLiteral("prefs"));
    // The two choices are separate transactions with a count after each, so neither can hide
    // behind the other's composition.
    setChoice(preferences, "unitSystem", 1);
    EXPECT_EQ(takeCompositions(), 1);
    EXPECT_TRUE(shown().contains(QStringLiteral("Thickness: 0.39 in"))) << shown().toStdString();
    setChoice(preferences, "language", 1);
    EXPECT_EQ(takeCompositions(), 1);
}

TEST_F(LayoutItemSummaryWindowTest, closingTheFileEmptiesTheItemAtItsNextPaint)
{
    item->setFileNode(file);
    takeCompositions();
    {
        ParamLocker locker;
        // The file pointer must not be used after this. The item has to let go of its own by
        // itself, and emptying the text counts as one change.
        fileList()->remove(file);
    }
    EXPECT_EQ(takeCompositions(), 1);
    EXPECT_EQ(item->fileNode(), nullptr);
    EXPECT_EQ(shown(), QString());
}

TEST_F(LayoutItemSummaryWindowTest, aClickIntoTheTextMakesTheItemTheActiveOne)
{
    item->setFileNode(file);
    settle();
    item->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(item.get()));
    // A view that already has the focus would get no focus event from the click. The spy is made
    // after this, so what the activation announced is not counted.
    item->textView()->clearFocus();
    settle();
    QSignalSpy announced(item.get(), &LayoutItem::signalGotFocus);
    // The mouse events of a QTextEdit arrive at its viewport, not at the widget itself.
    QTest::mouseClick(item->textView()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    settle();
    ASSERT_GE(announced.count(), 1);
    EXPECT_EQ(announced.front().front().value<LayoutItem *>(), item.get());
}

TEST_F(LayoutItemSummaryWindowTest, aLayoutBindsTheItemToTheRequestsFileElseToItsOwn)
{
    FileNode *other = openFile();
    LayoutDocItem saved;
    saved.itemType = LayoutItemSummary::typeName();
    saved.fileKey = file->objectName();
    StLayoutContext request;
    request.fileId = other->objectName();
    // Both records name a file and the request's wins. The next call has an empty request, so the
    // saved key decides and binds the same item anew.
    item->applyLayoutElement(saved, request, false);
    EXPECT_EQ(item->fileNode(), other);
    EXPECT_EQ(item->fileId(), other->objectName());
    item->applyLayoutElement(saved, StLayoutContext(), false);
    EXPECT_EQ(item->fileNode(), file);
    // Neither names a file: the item stays unbound.
    LayoutItemSummary unbound;
    unbound.applyLayoutElement(LayoutDocItem(), StLayoutContext(), false);
    EXPECT_EQ(unbound.fileNode(), nullptr);
    // A file that is not open: the tree's error, the binding kept.
    request.fileId = QStringLiteral("closed");
    EXPECT_ANY_THROW(item->applyLayoutElement(saved, request, false));
    EXPECT_EQ(item->fileNode(), file);
}

TEST_F(LayoutItemSummaryWindowTest, savingWritesTheTypeAndTheFileAndNoContent)
{
    item->setFileNode(file);
    item->setFileId(file->objectName());
    LayoutDocItem record;
    // Given content beforehand, so that the last check can tell content left alone from content
    // cleared or replaced.
    record.content.setContent(QStringLiteral("<options/>"));
    item->fillLayoutElement(record);
    EXPECT_EQ(record.itemType, QStringLiteral("LayoutItemSummary"));
    EXPECT_EQ(record.fileKey, file->objectName());
    EXPECT_EQ(record.scanId, 0);
    EXPECT_TRUE(record.noSource);
    EXPECT_EQ(record.content.toString(), QStringLiteral("<options/>\n")) << "the content is left as it was";
}

TEST_F(LayoutItemSummaryWindowTest, aFileOfTwoProbesAndFourScansLooksAsItsReference)
{
    {
        // Everything is changed before the binding. With the probe and the scan of a new file, the
        // one probe and three scans added here make two and four.
        ParamLocker locker;
        ConfigRoot *config = file->configRoot();
        file->setFilePath(QStringLiteral("/data/weld 12.utcfg"));
        config->probes()->append(ProbeVariantDelta::typeName());
        for (const QString &type : {SecondaryTfmScan::typeName(), SettingsGroupAlpha::typeName(), FmcScan::typeName()})
            config->scans()->append(type);
    }
    item->setFileNode(file);
    takeCompositions();
    // RGB32 has no transparency, so the comparison and the grey values work on plain opaque
    // colours.
    const QImage picture = item->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Kept before the comparison, so the picture is there to look at when the comparison fails.
    Screenshots::keep(picture, Screenshots::currentTestName());
    EXPECT_TRUE(Screenshots::matchesReference(
        picture, QStringLiteral(QUILLON_LAYOUT_SCREENS_FOLDER "/summaryOfTwoProbesAndFourScans.png")));
    // The text is dark on the light theme's white: the view draws it.
    int ink = 0;
    // Counts dark pixels without regard to the reference: a pane that painted just its white
    // background would stay at or near zero.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ink += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
    }
    EXPECT_GT(ink, 500);
}

} // namespace
