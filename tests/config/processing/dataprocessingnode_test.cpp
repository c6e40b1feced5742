// A data-processing node watches its scan's axis, beam count and gain and its
// settings: a change makes it dirty and the next read brings the results up
// to date once. Its XML holds its real curves with version 5; a rejected
// transaction puts back the curves of the last commit.

#include "config/processing/dataprocessingnode.h"

#include "config/processing/curve.h"
#include "config/processing/curvefactory.h"
#include "config/processing/processingresult.h"
#include "config/processing/processingresultcache.h"
#include "config/processing/processingworkarea.h"

#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include "common/loggederrors.h"
#include "common/refusingnode.h"

#include "processingscan.h"

#include <QDomElement>
#include <QPointer>

#include <algorithm>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// The axis of a node whose settings switch interpolation.
class SwitchedAxis : public SampleAxis
{
public:
    using SampleAxis::SampleAxis;
    // Answers from a plain member, so a test can switch interpolation at any moment. The
    // assignment itself notifies nobody; the node acts on it at its next update. It starts off, so
    // a node holds only the curves a test adds.
    bool interpolationEnabled() const override { return interpolate; }
    bool interpolate = false;
};

// A node kind that counts the hooks the base calls.
class CountingNode : public DataProcessingNode
{
public:
    CountingNode(Param *parent, const QString &name, Param *settings, const QSharedPointer<SampleAxis> &source)
        : DataProcessingNode(parent, name, settings, source, QSharedPointer<CurveFactory>::create())
    {
    }
    // Counts without calling the base, so a reset leaves the curves in place here. Tests must
    // judge resets by the counter, not by the cache.
    void resetResults() override { ++resets; }
    // Passes on to the base, unlike resetResults(), because the tests also read the curves that an
    // update derives.
    void update() override
    {
        ++updates;
        DataProcessingNode::update();
    }
    void onAxisChanged() override
    {
        ++axisChanges;
        DataProcessingNode::onAxisChanged();
    }
    // Gives one answer for whichever parameter is asked about, so a test turns tracking on or off
    // as a whole.
    bool tracksBeamCount(Param *) const override { return tracks; }

    int resets = 0;
    int updates = 0;
    int axisChanges = 0;
    bool tracks = false;
};

class DataProcessingNodeTest : public ProcessingScanTest
{
protected:
    // The base class goes first because the scan and the root come from it. The settings start at
    // 1, a value that the reset test relies on. The locker ends with this method, so each test
    // begins outside a transaction.
    void SetUp() override
    {
        ProcessingScanTest::SetUp();
        ParamLocker locker;
        settings = new ProcessingScan::IntLeaf(root(), QStringLiteral("settings"), 1);
        source = QSharedPointer<SwitchedAxis>::create(scan);
        node = new CountingNode(scan, QStringLiteral("node"), settings, source);
    }
    void TearDown() override
    {
        // The axis was made on the scan, so the fixture gives up its share before the base class
        // takes its own parts down.
        source.reset();
        ProcessingScanTest::TearDown();
    }

    // Gives a beam points on every second index with values that tell beam and place: beam 3 with
    // two points holds 30 at index 0 and 31 at index 2. With no points it still creates the curve.
    // The change is committed when the locker goes, at the end of the call.
    void addCurve(int beam, int points)
    {
        ParamLocker locker;
        const QSharedPointer<ProcessingResult> result = node->editableResult(beam);
        for (int i = 0; i < points; ++i)
            result->addPoint(i * 2.0, i * 2, 10.0 * beam + i);
        // As a curve class tells its listener of an edit.
        node->curveChanged(beam);
    }

    ProcessingScan::IntLeaf *settings = nullptr;
    QSharedPointer<SwitchedAxis> source;
    CountingNode *node = nullptr;
};

// Two ways to lack a scan are tried: no parent at all, and a parent that is not a scan. The second
// could leave a half-made child under the root, so the child count is compared after the
// constructor has thrown.
TEST_F(DataProcessingNodeTest, aNodeWithoutAScanIsRefusedAndLeavesNothing)
{
    ParamLocker locker;
    const int before = root()->childCount();
    try {
        DataProcessingNode orphan(nullptr, QStringLiteral("orphan"), nullptr, source,
                                  QSharedPointer<CurveFactory>::create());
        ADD_FAILURE() << "made";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingElement);
        EXPECT_TRUE(error.message().contains(QStringLiteral("orphan"))) << error.message().toStdString();
    }
    EXPECT_EQ(root()->childCount(), before);
    EXPECT_THROW(
        DataProcessingNode(root(), QStringLiteral("loose"), nullptr, source, QSharedPointer<CurveFactory>::create()),
        HException);
    EXPECT_EQ(root()->childCount(), before);
}

TEST_F(DataProcessingNodeTest, watchedChangesCostOneUpdateAtTheNextRead)
{
    // This read uses up the update still pending from the setup; without it the count below would
    // include that one.
    node->hasResult(0);
    const int updates = node->updates;
    {
        ParamLocker locker;
        scan->gain->setValue(30.0);
        scan->velocity->setValue(3000.0);
        scan->mode->setValue(2);
    }
    // The end of the transaction alone updates nothing. The first read does the work for all three
    // changes, and the second finds the node up to date.
    EXPECT_EQ(node->updates, updates);
    node->hasResult(0);
    node->summaryText();
    EXPECT_EQ(node->updates, updates + 1);
    EXPECT_EQ(node->axisChanges, 0) << "the gain, the mode and the velocity leave the axis";
}

// Each change overwrites the flag of the one before within a transaction, so a gain change after
// an end change leaves no axis change to report. The rows share one node, and each sets values
// that differ from those the earlier rows left.
TEST_F(DataProcessingNodeTest, theAxisFlagTellsTheLastWatchedChangeOnly)
{
    const struct
    {
        const char *what;
        void (*change)(ProcessingScan *);
        int axisChanges;
    } cases[] = {
        {"start", [](ProcessingScan *s) { s->start->setValue(5.0); }, 1},
        {"end", [](ProcessingScan *s) { s->end->setValue(90.0); }, 1},
        {"samples", [](ProcessingScan *s) { s->samples->setValue(80); }, 1},
        {"end, then gain", [](ProcessingScan *s) { s->end->setValue(70.0), s->gain->setValue(31.0); }, 0},
        {"gain, then start", [](ProcessingScan *s) { s->gain->setValue(32.0), s->start->setValue(1.0); }, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the node up to date before the counter is cleared, so nothing left over from the
        // previous row is counted.
        node->hasResult(0);
        node->axisChanges = 0;
        {
            ParamLocker locker;
            c.change(scan);
        }
        node->hasResult(0);
        EXPECT_EQ(node->axisChanges, c.axisChanges);
    }
}

TEST_F(DataProcessingNodeTest, theSettingsResetTheResultsAtZeroAndTwo)
{
    // The rows run in order from the starting value 1, so each one is a real change. The last row
    // goes from 0 to 2 and resets again: the new value decides, not the step taken.
    const struct
    {
        int value;
        int resets;
    } cases[] = {{3, 0}, {2, 1}, {1, 0}, {0, 1}, {2, 1}};
    for (const auto &c : cases) {
        node->resets = 0;
        ParamLocker locker;
        settings->setValue(c.value);
        // Checked while the lock is still held: the reset comes with the change itself, not with
        // the commit or the next read.
        EXPECT_EQ(node->resets, c.resets) << c.value;
    }
}

TEST_F(DataProcessingNodeTest, aNodeThatTracksTheBeamCountResetsOnARealChangeOnly)
{
    {
        ParamLocker locker;
        // Reading its own XML makes the node take the scan's present beam count once the
        // transaction ends, which gives the later changes something to be compared with.
        node->readXml(XmlSnapshot(node).documentElement());
    }
    node->tracks = true;
    {
        ParamLocker locker;
        scan->beams->setValue(10);
        // The scan already has 10 beams, so the node is told by hand. A notice without a new count
        // must not reset.
        node->onParameterChanged(scan->beams);
    }
    EXPECT_EQ(node->resets, 0);
    {
        ParamLocker locker;
        scan->beams->setValue(12);
    }
    EXPECT_EQ(node->resets, 1);
    {
        ParamLocker locker;
        node->onParameterChanged(scan->beams);
    }
    EXPECT_EQ(node->resets, 1);
    // With tracking off, even a real change from 12 to 4 beams passes without a reset.
    node->tracks = false;
    {
        ParamLocker locker;
        scan->beams->setValue(4);
    }
    EXPECT_EQ(node->resets, 1);
}

// A file's members read after the node still change the scan's beams: a
// read node stands at the count its scan has when the read's transaction
// ends, and keeps the curves it read through the changes before. A read
// that is rejected leaves the count the node stood at before it.
TEST_F(DataProcessingNodeTest, aNodeThatTracksTheBeamCountTakesItWhenItsReadEnds)
{
    addCurve(2, 2);
    XmlSnapshot read;
    {
        ParamLocker locker;
        // The trip through bytes makes the snapshot independent of the live node, so it can be
        // read in again later.
        read.setContent(XmlSnapshot(node).toByteArray(1));
    }
    node->tracks = true;
    {
        ParamLocker locker;
        // The order is the point here: the beams change after the read but in the same
        // transaction, so the curve on beam 2 has to survive the change.
        node->readXml(read.documentElement());
        scan->beams->setValue(16);
    }
    EXPECT_EQ(node->resets, 0);
    EXPECT_EQ(node->cache()->keys(), QList<int>{2});
    {
        ParamLocker locker;
        node->onParameterChanged(scan->beams);
    }
    EXPECT_EQ(node->resets, 0) << "the count at the read's end";
    {
        ParamLocker locker;
        node->readXml(read.documentElement());
        scan->beams->setValue(20);
        auto *refusing = new RefusingNode(root(), QStringLiteral("refusing"));
        // The refusing node makes this transaction fail when the locker goes, which undoes both
        // the second read and the change to 20 beams.
        refusing->markChanged(true);
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
    {
        ParamLocker locker;
        ASSERT_EQ(scan->beams->value(), 16);
        scan->beams->setValue(12);
    }
    // One reset in all: the change from 16 to 12 counts, while the rollback from 20 to 16 caused
    // none.
    EXPECT_EQ(node->resets, 1);
}

// Emptiness is about points, not entries: beam 3 has a result while the node still counts as
// empty, and a single point changes that.
TEST_F(DataProcessingNodeTest, curvesWithoutPointsLeaveTheNodeEmpty)
{
    EXPECT_TRUE(node->isEmpty());
    addCurve(1, 0);
    addCurve(3, 0);
    EXPECT_TRUE(node->isEmpty());
    EXPECT_TRUE(node->hasResult(3));
    addCurve(3, 1);
    EXPECT_FALSE(node->isEmpty());
}

TEST_F(DataProcessingNodeTest, theSummaryShowsTheFirstSixteenPointsOfBeamZero)
{
    EXPECT_EQ(node->summaryText(), QStringLiteral("No curve for beam 0"));
    // With 20 points on every second index, the sixteenth is (30, 15) and the seventeenth, (32,
    // 16), must be missing. The curves of beams 4 and 5 are the two further ones.
    addCurve(0, 20);
    addCurve(4, 1);
    addCurve(5, 1);
    const QString text = node->variantValue().toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Beam 0: (0, 0), (2, 1), "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(30, 15) and 2 further curves"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("(32, 16)")));
}

TEST_F(DataProcessingNodeTest, theElementHoldsTheRealCurvesWithItsVersion)
{
    addCurve(2, 3);
    // Interpolation fills the other beams before the snapshot is taken; the single child element
    // shows that derived curves are not written.
    source->interpolate = true;
    node->hasResult(0);
    ParamLocker locker;
    const XmlSnapshot normal(node);
    const QDomElement element = normal.documentElement();
    EXPECT_EQ(element.tagName(), QStringLiteral("node"));
    EXPECT_EQ(element.attribute(QStringLiteral("ver")), QStringLiteral("5"));
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("class")));
    EXPECT_EQ(element.childNodes().size(), 1);
    const XmlSnapshot full(node, hmi::param::XmlDebug);
    EXPECT_EQ(full.documentElement().attribute(QStringLiteral("class")), DataProcessingNode::typeName());
    EXPECT_EQ(full.documentElement().attribute(QStringLiteral("ver")), QStringLiteral("5"));

    CountingNode copy(scan, QStringLiteral("copy"), nullptr, source);
    copy.readXml(element);
    // The cache is looked at before any reading call, so it shows just what the XML held, although
    // the axis has interpolation on.
    EXPECT_EQ(copy.cache()->keys(), QList<int>{2});
    EXPECT_EQ(copy.result(2)->curvePoints(), node->result(2)->curvePoints());
}

// The scan may have fewer beams while a file is read than its curves were
// made for: such a curve is kept, written back as it was read, and takes its
// place among the derived curves once the scan has its beam.
TEST_F(DataProcessingNodeTest, aCurveBeyondTheBeamsAtReadingIsKeptAndShowsOnceTheScanHasItsBeam)
{
    {
        ParamLocker locker;
        // Beam 12 needs a scan of more than the usual ten beams when its curve is made.
        scan->beams->setValue(16);
    }
    addCurve(1, 2);
    addCurve(12, 2);
    source->interpolate = true;
    QByteArray written;
    {
        ParamLocker locker;
        written = XmlSnapshot(node).toByteArray(1);
        // The new node takes the old one's name, since the name is the element's tag and the
        // written bytes are compared below.
        delete node;
        scan->beams->setValue(4);
        node = new CountingNode(scan, QStringLiteral("node"), settings, source);
        XmlSnapshot read;
        read.setContent(written);
        node->readXml(read.documentElement());
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
    // This read brings the node up to date, so it has to come before the cache is inspected. The
    // four beams are filled and 12 stays beside them.
    ASSERT_TRUE(node->hasResult(12));
    EXPECT_EQ(node->cache()->keys(), (QList<int>{0, 1, 2, 3, 12}));
    EXPECT_DOUBLE_EQ(node->result(3)->curvePoints().at(0).value, 10.0) << "beam 12 blends into no beam of four";
    {
        ParamLocker locker;
        EXPECT_EQ(XmlSnapshot(node).toByteArray(1), written);
        scan->beams->setValue(16);
    }
    ASSERT_TRUE(node->hasResult(15));
    EXPECT_EQ(node->cache()->keys().size(), 16);
    EXPECT_FALSE(node->result(12)->isDerived());
    EXPECT_TRUE(node->result(5)->isDerived());
    // Beam 5 lies 4 of the 11 beams from 1 to 12, so its first value is 10 + 110 * 4 / 11 = 50.
    // Beyond the last real curve the value is held: beam 15 takes the 120 of beam 12.
    EXPECT_DOUBLE_EQ(node->result(5)->curvePoints().at(0).value, 10.0 + (120.0 - 10.0) * 4 / 11);
    EXPECT_DOUBLE_EQ(node->result(15)->curvePoints().at(0).value, 120.0);
}

TEST_F(DataProcessingNodeTest, aRejectedTransactionPutsBackTheLastCommittedCurves)
{
    addCurve(2, 2);
    addCurve(6, 2);
    source->interpolate = true;
    node->hasResult(0);
    {
        ParamLocker locker;
        auto *refusing = new RefusingNode(root(), QStringLiteral("refusing"));
        refusing->markChanged(true);
        // Editing a derived curve makes it a real one, and removing a real curve between others
        // leaves a derived one in its place. The rollback has to undo both kinds of change.
        node->editableResult(4)->addPoint(3.0, 3, 99.0);
        node->removeResult(6);
        EXPECT_TRUE(node->cache()->value(6)->isDerived());
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
    // The read comes first because the derived curves are rebuilt by it.
    ASSERT_TRUE(node->hasResult(6));
    EXPECT_FALSE(node->result(6)->isDerived());
    EXPECT_TRUE(node->result(4)->isDerived()) << "rebuilt between beams 2 and 6";
    EXPECT_EQ(node->cache()->keys().size(), 10);
    EXPECT_FALSE(node->isChanged());
}

TEST_F(DataProcessingNodeTest, editsOfACurveKeepTheDerivedCurvesInStep)
{
    source->interpolate = true;
    addCurve(2, 2);
    node->hasResult(0);
    EXPECT_EQ(node->cache()->keys().size(), 10) << "the first real curve spreads over every beam";
    addCurve(6, 2);
    // Beam 4 lies midway between beams 2 and 6, whose first values are 20 and 60.
    EXPECT_DOUBLE_EQ(node->result(4)->curvePoints().at(0).value, 40.0);
    {
        ParamLocker locker;
        // The higher place goes first, so place 0 still names the other point. Losing its last
        // point ends the curve's life as a real one, and the beam is derived again.
        node->result(6)->removePoint(1);
        node->result(6)->removePoint(0);
    }
    ASSERT_TRUE(node->hasResult(6));
    EXPECT_TRUE(node->result(6)->isDerived());
    // Every derived curve lies next to the one real curve left.
    for (int beam : {0, 5, 6, 9})
        EXPECT_EQ(node->result(beam)->neighbour(beam < 2 ? ProcessingResult::Upper : ProcessingResult::Lower),
                  node->resultData(2))
            << beam;
    EXPECT_DOUBLE_EQ(node->result(8)->curvePoints().at(0).value, 20.0);
}

TEST_F(DataProcessingNodeTest, resultsAreShiftedCopiedAndCleared)
{
    addCurve(0, 2);
    addCurve(3, 2);
    {
        ParamLocker locker;
        // A shift of 20 multiplies by 10: the second point of beam 3 goes from 31 to 310.
        node->shiftResults(20.0);
    }
    EXPECT_DOUBLE_EQ(node->result(3)->curvePoints().at(1).value, 310.0);
    ParamLocker locker;
    CountingNode target(scan, QStringLiteral("target"), nullptr, source);
    // Gives the target a curve of its own on beam 7, to show that copying replaces what was there
    // and does not merge. Clearing the source afterwards leaves the target's two curves alone.
    target.editableResult(7);
    DataProcessingNode::copyResults(node, &target);
    EXPECT_EQ(target.cache()->keys(), (QList<int>{0, 3}));
    EXPECT_EQ(target.result(3)->curvePoints(), node->result(3)->curvePoints());
    node->clearResults();
    EXPECT_TRUE(node->cache()->isEmpty());
    EXPECT_EQ(target.cache()->keys().size(), 2);
}

TEST_F(DataProcessingNodeTest, theWorkBufferIsHandedOutZeroed)
{
    // The raw call hands out the buffer as it was left, so the 7 is still there on the next call.
    // workBuffer() returns the same memory cleared, which wipes whatever an earlier holder of the
    // pointer kept in it.
    std::uint8_t *buffer = node->rawWorkBuffer();
    std::fill(buffer, buffer + ProcessingWorkArea::kBufferSize, std::uint8_t(7));
    EXPECT_EQ(node->rawWorkBuffer()[ProcessingWorkArea::kBufferSize - 1], 7);
    EXPECT_EQ(node->workBuffer(), buffer);
    EXPECT_EQ(std::count(buffer, buffer + ProcessingWorkArea::kBufferSize, 0), ProcessingWorkArea::kBufferSize);
}

} // namespace
