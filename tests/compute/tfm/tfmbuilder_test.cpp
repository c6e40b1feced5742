// The TFM job on a data file written with the program's own writers: each
// frame's image peaks at its reflector, the tables are kept for the next job
// with equal inputs only, the frame range, missing and misfit records,
// cancellation and a job too large for the memory.

#include "compute/tfm/tfmbuilder.h"
#include "config/configroot.h"
#include "config/fmc/fmcscanparams.h"
#include "config/part/partconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/tfm/tfmconfig.h"
#include "config/tfm/transmitreceivepairs.h"
#include "document/filenode.h"
#include "document/frames/groupheader.h"
#include "document/frames/grouprecordwriter.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "common/peakresidentgrowth.h"
#include "fmcdatafile.h"

#include <QObject>
#include <QtEndian>

#include <functional>
#include <future>
#include <thread>

namespace {

using hmi::TFMBuilder;
using hmi::param::ParamLocker;

// Every test gets a freshly written data file from the base fixture and starts with no kept
// tables. The tables outlive the builder that made them, so without the release a test could find
// those of the test before it and its outcome would depend on the order of the run.
class TfmBuilderTest : public FmcDataFileTest
{
protected:
    void SetUp() override
    {
        FmcDataFileTest::SetUp();
        TFMBuilder::releaseKeptTables();
    }
    void TearDown() override
    {
        TFMBuilder::releaseKeptTables();
        FmcDataFileTest::TearDown();
    }

    TfmConfig *tfm() const { return fmc()->tfm(); }

    // Sets both ends of the frame range, inclusive, under one lock. The last frame is written
    // first: going from 1..2 to 3..3 this passes through 1..3, where the other order would pass
    // through 3..2.
    void setScanFrames(int first, int last)
    {
        ParamLocker locker;
        tfm()->roiLastScanFrame()->setValue(last);
        tfm()->roiFirstScanFrame()->setValue(first);
    }

    // The image's brightest pixel lies at the reflector's pixel.
    void expectPeakAt(const TfmImage &image, const QPointF &reflector) const
    {
        // The size is checked before the search because Eigen's maxCoeff needs a non-empty matrix.
        // A failed ASSERT leaves only this helper, so the calling test goes on.
        ASSERT_EQ(image.rows(), writtenSetup.box().rowCount());
        ASSERT_EQ(image.cols(), writtenSetup.box().columnCount());
        Eigen::Index row = 0;
        Eigen::Index column = 0;
        image.maxCoeff(&row, &column);
        // The expected point holds the column in x and the row in y. One pixel of difference is
        // allowed either way, so an expected row of 40 accepts 39 to 41.
        const QPoint expected = pixelOf(reflector);
        EXPECT_LE(std::abs(int(row) - expected.y()), 1) << "row " << row << " for " << expected.y();
        EXPECT_LE(std::abs(int(column) - expected.x()), 1) << "column " << column << " for " << expected.x();
    }
};

TEST_F(TfmBuilderTest, everyFrameImagesItsReflectorAtItsPixel)
{
    // Guards the test's own data: if every opening were 0, a job that left the openings out of its
    // times would still put the peaks in the right place.
    ASSERT_TRUE(std::any_of(writtenSetup.groupOffsets().begin(), writtenSetup.groupOffsets().end(), [](int opening) {
        return opening > 0;
    })) << "the A-scans start at their window openings, not at the firing";
    TFMBuilder builder(file, scan());
    EXPECT_EQ(builder.run(), QString());
    ASSERT_EQ(builder.frames().size(), std::size_t(fmcdatafile::kFrames));
    EXPECT_EQ(builder.done(), fmcdatafile::kFrames);
    EXPECT_EQ(builder.skippedFrames(), 0);
    EXPECT_EQ(builder.skippedFramesText(), QString());
    for (int k = 0; k < fmcdatafile::kFrames; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(builder.frames()[std::size_t(k)].key, quint64(k));
        expectPeakAt(builder.frames()[std::size_t(k)].image, fmcdatafile::reflectorOf(k));
    }
}

// The runs share one file and build on each other, so their order matters. Each changed input must
// miss the kept tables, and the unchanged run after it must find the new ones. After the failed
// run, setting the element back still has to build anew, so a failed job may leave no tables to
// reuse.
TEST_F(TfmBuilderTest, theKeptTablesServeOnlyAJobOfEqualInputs)
{
    // Wraps a change so that the lock is held only while the change is made and is released before
    // the builder runs. The change is captured by copy because the returned function outlives the
    // parameter.
    const auto edit = [](const std::function<void()> &change) {
        return [change] {
            ParamLocker locker;
            change();
        };
    };
    // Takes no lock itself, so it is called through edit().
    const auto setElement = [this](const char *key, int value) {
        fmc()->element()->child(QLatin1String(key))->setValueFromVariant(value);
    };
    const struct
    {
        const char *what;
        std::function<void()> before;
        bool fails;
        // Compared only for runs that succeed; the value in the failing row is not read.
        bool reused;
    } runs[] = {
        {"the first job", [] {}, false, false},
        {"the same inputs", [] {}, false, true},
        {"another x step", edit([this] { tfm()->roiIndexResolution()->setValue(0.15); }), false, false},
        {"the same again", [] {}, false, true},
        {"another velocity", edit([this] {
             file->configRoot()->part()->findChild(QStringLiteral("longWaveVelocity"))->setValueFromVariant(6.1);
         }),
         false, false},
        {"elements the probe lacks", edit([=] { setElement("lastActiveElementTx", 40); }), true, false},
        {"the elements back after the failure",
         edit([=] { setElement("lastActiveElementTx", fmcdatafile::kElements - 1); }), false, false},
        {"after it", [] {}, false, true},
    };
    for (const auto &run : runs) {
        SCOPED_TRACE(run.what);
        run.before();
        // A new builder for each run, so a reuse can only come from tables kept outside the
        // builder.
        TFMBuilder builder(file, scan());
        const QString error = builder.run();
        EXPECT_EQ(!error.isEmpty(), run.fails) << error.toStdString();
        if (!run.fails) {
            EXPECT_EQ(builder.reusedTables(), run.reused);
        }
    }
}

TEST_F(TfmBuilderTest, aCancelDuringTheSetUpKeepsNoTables)
{
    {
        TFMBuilder builder(file, scan());
        // The slot runs inside the signal, on the thread of run(), so the cancel arrives while the
        // job is still setting up. The label must match exactly: if it did not, nothing would
        // cancel and done() would not be 0.
        QObject::connect(&builder, &TFMBuilder::textLabelChanged, &builder, [&builder](const QString &text) {
            if (text == QLatin1String("Init TFM..."))
                builder.cancel();
        });
        EXPECT_EQ(builder.run(), QString()) << "a cancel is no error";
        EXPECT_EQ(builder.done(), 0);
    }
    TFMBuilder builder(file, scan());
    EXPECT_EQ(builder.run(), QString());
    // The cancelled job had the same inputs, so a table it had kept would be reused here. The full
    // count after it shows that the cancel does not carry over to the next builder either.
    EXPECT_FALSE(builder.reusedTables());
    EXPECT_EQ(builder.done(), fmcdatafile::kFrames);
}

TEST_F(TfmBuilderTest, theFramesAreTheStoredFramesOfTheRange)
{
    const struct
    {
        const char *what;
        int first;
        int last;
        std::vector<quint64> keys;
        int missing;
    } cases[] = {
        {"the middle frames keep their own keys", 1, 2, {1, 2}, 0},
        {"one frame", 3, 3, {3}, 0},
        {"every frame", 0, 3, {0, 1, 2, 3}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets both ends, so none depends on the range the case before it left in the
        // file.
        setScanFrames(c.first, c.last);
        TFMBuilder builder(file, scan());
        EXPECT_EQ(builder.run(), QString());
        ASSERT_EQ(builder.frames().size(), c.keys.size());
        EXPECT_EQ(builder.missingFrames(), c.missing);
        // frames() has an entry for each frame of the range, while done() counts only those that
        // were imaged.
        EXPECT_EQ(builder.done(), int(c.keys.size()) - c.missing);
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            const TfmFrameItem &item = builder.frames()[i];
            EXPECT_EQ(item.key, c.keys[i]);
            // The reflector is chosen by key and not by position: with the range 1..2 the first
            // image must show reflector 1. A job that counted from the start of the file would
            // show reflector 0 there.
            expectPeakAt(item.image, fmcdatafile::reflectorOf(int(item.key)));
        }
    }
}

// The written file without its frame 2: the store's frames are 0, 1 and 3.
class MissingFrameTest : public TfmBuilderTest
{
protected:
    QByteArray writtenFrame(int frame) const override
    {
        // An empty array leaves the frame out without renumbering the later ones, so frame 3 does
        // not move up to 2.
        return frame == 2 ? QByteArray() : FmcDataFileTest::writtenFrame(frame);
    }
};

TEST_F(MissingFrameTest, aFrameTheStoreLacksStaysEmptyWithoutAnError)
{
    setScanFrames(0, 2);
    TFMBuilder builder(file, scan());
    EXPECT_EQ(builder.run(), QString());
    ASSERT_EQ(builder.frames().size(), 3u);
    // A frame that is not recorded is counted apart from the skipped ones, but the text adds both:
    // 0 skipped and 1 missing give its total of 1.
    EXPECT_EQ(builder.missingFrames(), 1);
    EXPECT_EQ(builder.skippedFrames(), 0);
    EXPECT_EQ(builder.skippedFramesText(), QStringLiteral("1 frame(s) skipped:\n1 frame(s) not recorded in the file"));
    EXPECT_EQ(builder.done(), 2);
    expectPeakAt(builder.frames()[1].image, fmcdatafile::reflectorOf(1));
    // The entry keeps its place and key and only its image is empty, so positions in frames()
    // still follow the range.
    EXPECT_EQ(builder.frames()[2].key, 2u);
    EXPECT_EQ(builder.frames()[2].image.size(), 0);
}

TEST_F(TfmBuilderTest, aCancelDuringTheFramesStopsBeforeTheNextFrame)
{
    TFMBuilder builder(file, scan());
    // The signal comes between two frames, so a cancel at a count of 1 is seen before the second
    // frame is computed.
    QObject::connect(&builder, &TFMBuilder::progress, &builder, [&builder](int done) {
        if (done == 1)
            builder.cancel();
    });
    EXPECT_EQ(builder.run(), QString());
    EXPECT_EQ(builder.done(), 1);
    // The entries exist for the whole range even though the job stopped early; those it did not
    // reach have empty images.
    ASSERT_EQ(builder.frames().size(), std::size_t(fmcdatafile::kFrames));
    EXPECT_GT(builder.frames()[0].image.size(), 0);
    for (std::size_t k = 1; k < builder.frames().size(); ++k)
        EXPECT_EQ(builder.frames()[k].image.size(), 0);
}

TEST_F(TfmBuilderTest, aCancelFromAnotherThreadStopsTheBodyBeforeTheNextFrame)
{
    TFMBuilder builder(file, scan());
    // Two promises make the handshake: the first tells this thread that a frame is done, the
    // second holds the body until the cancel has been made. Without the second, the body might
    // finish all its frames before the cancel, and done() would depend on timing.
    std::promise<void> firstFrame;
    std::promise<void> cancelled;
    std::future<void> resume = cancelled.get_future();
    // On the body's thread: after its first frame it waits for the cancel.
    QObject::connect(
        &builder, &TFMBuilder::progress, &builder,
        [&](int done) {
            // Later signals must pass by, since setting a promise twice throws. The connection is
            // direct because the builder belongs to the test's thread, which is blocked and runs
            // no event loop: a queued call would never arrive and both threads would wait for
            // ever.
            if (done != 1)
                return;
            firstFrame.set_value();
            resume.wait();
        },
        Qt::DirectConnection);
    // Starts as a non-empty text so that the check for an empty error can't pass unless run() has
    // returned one.
    QString error = QStringLiteral("not run");
    std::thread body([&] { error = builder.run(); });
    firstFrame.get_future().wait();
    // The cancel comes before the release, so it is already set when the body goes on.
    builder.cancel();
    cancelled.set_value();
    // The join comes before error is read, as the other thread writes it.
    body.join();
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(builder.isCancelled());
    EXPECT_EQ(builder.done(), 1);
}

// Refused on the settings, before the set-up computes anything of the box:
// a wide box whose table is large, and a deep one whose outline alone holds
// two million points of 64 pairs, a quarter of a gigabyte of delays.
TEST_F(TfmBuilderTest, aJobLargerThanTheMemoryIsRefusedBeforeItsTablesExist)
{
    const struct
    {
        const char *what;
        double minIndex, maxIndex, maxDepth, indexStep, depthStep;
        // The counts the box should give: 40 mm at 0.01 mm are 4000 columns, 102.4 mm at 0.1 mm
        // are 1024. They are checked to within one, since these steps have no exact binary value.
        int columns, rows;
    } cases[] = {
        {"4000 x 1000 points: half a gigabyte of table", -20.0, 20.0, 14.0, 0.01, 0.01, 4000, 1000},
        {"1024 x 1000000 points: more than a hundred gigabytes of table", -51.2, 51.2, 10004.0, 0.1, 0.01, 1024,
         1000000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            tfm()->roiMinIndex()->setValue(c.minIndex);
            tfm()->roiMaxIndex()->setValue(c.maxIndex);
            tfm()->roiMaxDepth()->setValue(c.maxDepth);
            tfm()->roiIndexResolution()->setValue(c.indexStep);
            tfm()->roiDepthResolution()->setValue(c.depthStep);
            ASSERT_NEAR(tfm()->roiIndexPointCount(), c.columns, 1);
            ASSERT_NEAR(tfm()->roiDepthPointCount(), c.rows, 1);
        }
        // Made before the builder, so that the constructor is measured as well as run().
        const PeakResidentGrowth growth;
        TFMBuilder builder(file, scan());
        // 64 MiB, set here so that the refusal doesn't depend on the memory of the machine. The
        // smaller box has 4 million points, which at 64 pairs is 256 million delays, far above it.
        builder.setMemoryLimit(quint64(64) << 20);
        EXPECT_EQ(builder.run(),
                  QStringLiteral("Can't compute TFM: out of memory. Please decrease box size or raise resolution."));
        EXPECT_TRUE(builder.frames().empty());
        // The bound is 32 MiB, half the limit, so even the quarter gigabyte of the deep box's
        // outline would show.
        EXPECT_LT(growth.kilobytes(), 32L * 1024) << "nothing of the box was computed";
    }
}

// The written file with three frames that do not fit the tables.
class MisfitFramesTest : public TfmBuilderTest
{
protected:
    // Frame 0 stays whole and each later frame breaks one rule, so every reason for a skip is
    // counted once.
    QByteArray writtenFrame(int frame) const override
    {
        QByteArray bytes = FmcDataFileTest::writtenFrame(frame);
        switch (frame) {
        case 1: // no group record of the scan: a group count of none
            qToLittleEndian<quint32>(0u, bytes.data() + GroupHeader::kGroupCountOffset);
            return bytes;
        case 2: { // one A-scan fewer than the pairs
            // The record is built anew from a whole one: its header with the count lowered, blank
            // beam headers for the remaining pairs, then their samples.
            const QByteArray full = fullMatrixRecord(fmcdatafile::reflectorOf(frame));
            QByteArray fewer = full.left(GroupHeader::kHeaderSize);
            const int pairs = int(GroupHeader::at(full.constData(), full.size()).beamCount());
            // Written through replace(): gcc takes fewer.data() for the empty
            // array's and warns of an overflow.
            const quint32 littleBeams = qToLittleEndian(quint32(pairs - 1));
            fewer.replace(GroupHeader::kLongFormBeamsOffset, int(sizeof littleBeams),
                          reinterpret_cast<const char *>(&littleBeams), int(sizeof littleBeams));
            fewer += QByteArray(GroupHeader::kBeamHeaderSize * (pairs - 1), '\0');
            // The source samples start after all of its beam headers, one more than the new record
            // has. At 2 bytes a sample, 64 pairs give 63 A-scans here and the last one is left
            // out.
            fewer += full.mid(GroupHeader::kHeaderSize + GroupHeader::kBeamHeaderSize * pairs,
                              2 * aScanLength * (pairs - 1));
            // Every record of a store has the first one's size.
            return fewer.leftJustified(full.size(), '\0');
        }
        case 3: { // A-scans shorter than the window
            QByteArray shorter = bytes;
            // Only the stored count is halved; the record keeps its length, so the misfit shows in
            // the header alone.
            GroupRecordWriter::setPointCount(shorter.data(), quint32(aScanLength / 2));
            return shorter;
        }
        default:
            return bytes;
        }
    }
};

TEST_F(MisfitFramesTest, aRecordThatDoesNotFitIsSkippedAndCounted)
{
    TFMBuilder builder(file, scan());
    EXPECT_EQ(builder.run(), QString());
    EXPECT_EQ(builder.done(), 1);
    EXPECT_EQ(builder.skippedFrames(), 3);
    EXPECT_EQ(builder.missingFrames(), 0);
    EXPECT_TRUE(builder.skippedFramesText().startsWith(QLatin1String("3 frame(s) skipped")))
        << builder.skippedFramesText().toStdString();
    // The expected count comes from the elements and not from a record, because the records are
    // what is being tested.
    const quint64 pairs = countTransmitReceivePairs(writtenSetup.elementSet());
    EXPECT_EQ(builder.skippedFramesText(),
              QStringLiteral("3 frame(s) skipped:\n"
                             "1 frame(s) without a whole record of the scan\n"
                             "1 frame(s) with %1 A-scans where the scan's pairs need %2\n"
                             "1 frame(s) with %3 samples an A-scan where the box needs %4")
                  .arg(pairs - 1)
                  .arg(pairs)
                  .arg(aScanLength / 2)
                  .arg(aScanLength));
    // The whole frame is still imaged correctly beside the three that were skipped.
    expectPeakAt(builder.frames()[0].image, fmcdatafile::reflectorOf(0));
    for (std::size_t k = 1; k < builder.frames().size(); ++k)
        EXPECT_EQ(builder.frames()[k].image.size(), 0);
}

} // namespace
