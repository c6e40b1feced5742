// What the scan-axis view over metal path and the end view share: nothing
// in the special layouts, the interface culling of the view their master
// lies on, their hit lists and their CSV export of the frames drawn.
#include "cursorlineviewfixture.h"
#include "recordingexporter.h"

#include "views/types/hviewfoxtrot.h"
#include "views/types/hviewhotel.h"

#include "common/loggederrors.h"

namespace cursorlineviewstest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// Runs the same checks over a table of two views, each built by make and released with
// view.reset() at the end of its pass, so that no pass sees the state of the one before. The view,
// its box and its source view belong to the fixture, and changes to the source's options reach the
// view only once events are processed. The export fixture puts its own maker in place of the image
// data exporter, which keeps a copy of each request before it returns a recording exporter. The
// CSV test then checks both that request and the numbers in the file.
struct ViewCase
{
    const char *what;
    // Picks the class in make and, in the export test, where the box is placed and what a row must
    // hold.
    bool metalPath;
    // The expected axis kinds, compared with the hit list position by position, so their order
    // counts.
    QList<int> kinds;
};
const ViewCase views[] = {
    {"the view over metal path", true, {3, 7}},
    {"the end view", false, {5, 7}},
};

class CursorLineViewsTest : public CursorLineViewTest
{
protected:
    void make(const ViewCase &v)
    {
        if (v.metalPath)
            makeView<HViewFoxtrot>();
        else
            makeView<HViewHotel>();
    }
};

TEST_F(CursorLineViewsTest, aSpecialLayoutWritesNoRangeAndPlacesNoPoint)
{
    for (const ViewCase &v : views) {
        for (const int mode : {4, 5}) {
            SCOPED_TRACE(testing::Message() << v.what << ", layout mode " << mode);
            make(v);
            render();
            view->applyLayoutMode(quint32(mode), true);
            // No range would plausibly be -7, and both sides get the same two variables, so a
            // write by either call shows.
            float start = -7.0f, end = -7.0f;
            view->rangeOfSide1(start, end);
            view->rangeOfSide2(start, end);
            EXPECT_EQ(start, -7.0f);
            EXPECT_EQ(end, -7.0f);
            int x = 3;
            int y = 4;
            view->pixelOfPoint(box()->point(0), x, y);
            EXPECT_EQ(QPoint(x, y), QPoint(3, 4));
            view.reset();
        }
    }
}

TEST_F(CursorLineViewsTest, theInterfaceCullingFollowsTheSourceViewAndAnEqualValueIsNotWritten)
{
    for (const ViewCase &v : views) {
        SCOPED_TRACE(v.what);
        make(v);
        hmi::param::Leaf *theirs = option(*source, dataviewoptionkeys::iftCulling);
        hmi::param::Leaf *ours = option(*view, dataviewoptionkeys::iftCulling);
        // With both values in turn, at least one pass is a real change, whatever the option held
        // at the start.
        for (const bool culling : {true, false}) {
            SCOPED_TRACE(culling);
            {
                ParamLocker locker;
                theirs->setVariant(culling);
            }
            // The source's change reaches the view from the event loop.
            QCoreApplication::processEvents();
            EXPECT_EQ(ours->variantValue().toBool(), culling);
            quint64 stamp = 0;
            {
                ParamLocker locker;
                // Taken after the event loop has delivered the change, so that only refreshCulling
                // lies between the two readings of the stamp.
                stamp = ours->modificationStamp();
            }
            view->refreshCulling();
            ParamLocker locker;
            EXPECT_EQ(ours->modificationStamp(), stamp) << "an equal value is not written";
        }
        view.reset();
    }
}

TEST_F(CursorLineViewsTest, theHitListOffersTheViewsCursorKindsOfTheMaster)
{
    for (const ViewCase &v : views) {
        SCOPED_TRACE(v.what);
        make(v);
        const QList<DataDimension> records = view->dataDimensions();
        // Stops the test before the loop can index past the end of the shorter list.
        ASSERT_EQ(records.size(), v.kinds.size());
        for (int i = 0; i < records.size(); ++i) {
            EXPECT_FALSE(records[i].shown);
            EXPECT_EQ(records[i].axisKind, v.kinds[i]);
            EXPECT_EQ(records[i].fileKey, fileKey);
            EXPECT_EQ(records[i].dataSourcePath, boxKey);
            EXPECT_EQ(records[i].first, 0);
            EXPECT_EQ(records[i].count, 0);
        }
        view.reset();
    }
}

class CursorLineExportTest : public CursorLineViewsTest
{
protected:
    void SetUp() override
    {
        CursorLineViewsTest::SetUp();
        // The maker is set through a static call and captures this fixture, so it must not outlive
        // the test.
        ViewDataExport::setMaker(ViewDataExport::ImageData, [this](const ViewDataExport &request) {
            requests.append(request);
            return std::make_unique<RecordingExporter>(request);
        });
    }

    void TearDown() override
    {
        // An empty maker removes the lambda while the request list it appends to still exists.
        ViewDataExport::setMaker(ViewDataExport::ImageData, ViewDataExport::Maker());
        CursorLineViewsTest::TearDown();
    }

    QList<ViewDataExport> requests;
};

TEST_F(CursorLineExportTest, theCsvHoldsARowOfValuesForEachFrameDrawn)
{
    for (const ViewCase &v : views) {
        SCOPED_TRACE(v.what);
        // The end view's box stays where it is, on line 1.
        if (v.metalPath)
            placeFirstPoint(1, 20, 2);
        else
            placeOnLine(1);
        make(v);
        render();
        // Drops what the previous view or the drawing requested, so that the count below is the
        // export's own.
        requests.clear();
        const QString path = pathOf(QStringLiteral("line.csv"));
        ASSERT_TRUE(view->exportToCsv(path));
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.first().scanKey, scanKey);
        EXPECT_EQ(requests.first().mode, ViewDataExport::FrameLinesMode);
        EXPECT_TRUE(requests.first().referenceUnset);
        const QList<QList<int>> rows = readNumberCsv(path);
        ASSERT_EQ(rows.size(), kFramesPerLine);
        for (int i = 0; i < kFramesPerLine; ++i) {
            const int frame = kFramesPerLine + i;
            if (v.metalPath) {
                // The samples of beam 2.
                QList<int> expected;
                for (const qint16 sample : beamSamples(2, frame))
                    expected.append(sample);
                EXPECT_EQ(rows.at(i), expected) << "frame " << frame;
            } else {
                // A line a row: beam 2's peak on the line of its depth.
                ASSERT_EQ(rows.at(i).size(), viewHeight);
                EXPECT_EQ(rows.at(i).at(peakSample(2, frame)), peakLevel(2)) << "frame " << frame;
            }
        }
        view.reset();
    }
}

} // namespace cursorlineviewstest
