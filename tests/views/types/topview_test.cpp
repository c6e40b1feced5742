// The top view drawn from the view tests' data file: each frame's strongest
// sample on the line of each x inside the master box, coloured through the
// view's colour table; the x range of the master, the frames of its scan
// line, its hit list and the interface culling it takes from its source.
#include "topviewfixture.h"

#include "views/framework/colourindex.h"
#include "views/framework/imageconstants.h"
#include "views/framework/linebuffer.h"

#include "views/types/viewdataexport.h"

#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/cursorreadings.h"

#include "support/widgets/fileexportwidget.h"

#include "common/loggederrors.h"

#include <QFile>

#include <cmath>
#include <limits>

namespace {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// The row of the line that holds the samples at x, one line per pixel row
// over the box's x span.
int rowOfX(double x, double x0, double x2, int rows)
{
    return int(std::trunc((x - x0) * rows / (x2 - x0)));
}

using TopViewDrawingTest = TopViewTest;

TEST_F(TopViewDrawingTest, eachFramesColumnShowsTheLevelOfTheBeamAtTheRowOfItsX)
{
    struct Case
    {
        const char *what;
        double depthEnd;
        int frame;
        qint16 level;
    };
    // Beam 2's peak lies below sample 28 in every frame: a box that ends
    // at sample 20 holds only the low level of that beam.
    ASSERT_GT(peakSample(2, 0), 20);
    const Case cases[] = {
        {"the whole depth, frame 7", farDepth, 7, peakLevel(2)},
        {"the whole depth, frame 31", farDepth, 31, peakLevel(2)},
        {"above the peak", depthOfSample(20), 7, kLowLevel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        placeBox(boxLeft, nearDepth, boxRight, c.depthEnd);
        makeTopView();
        render();
        const int row = rowOfX(2 * kBeamPitch, boxLeft, boxRight, viewHeight);
        // The line's frames spread over the width.
        const int column = c.frame * viewWidth / kFramesPerLine;
        const QRgb expected = levelColour(c.level);
        {
            HViewLock lock(top.get());
            ASSERT_EQ(top->geometry().lineCount, viewHeight);
            ASSERT_EQ(top->renderData().frames.size(), kFramesPerLine);
        }
        EXPECT_EQ(pixel(column, row), expected);
        EXPECT_NE(pixel(column, row), pixel(column, 0)) << "no beam lies at the box's left edge";
        top.reset();
    }
}

TEST_F(TopViewDrawingTest, theMastersXRangeIsTheXOfItsFirstAndThirdCornersInTheirOrder)
{
    struct Case
    {
        const char *what;
        int mode;
        double x0;
        double x2;
    };
    // The corners lie on the beams, where a layer may snap them.
    const double beam1 = kBeamPitch;
    const double beam3 = 3 * kBeamPitch;
    const Case cases[] = {
        {"left to right, scan axis across", 0, beam1, beam3},
        {"right to left: x decreases", 0, beam3, beam1},
        {"left to right, scan axis down", 2, beam1, beam3},
        {"right to left, scan axis down", 3, beam3, beam1},
    };
    makeTopView();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        placeBox(c.x0, nearDepth, c.x2, farDepth);
        top->applyLayoutMode(quint32(c.mode), true);
        float scanStart = -1.0f, scanEnd = -1.0f, xStart = -1.0f, xEnd = -1.0f;
        if (c.mode < 2) {
            top->rangeOfSide1(scanStart, scanEnd);
            top->rangeOfSide2(xStart, xEnd);
        } else {
            top->rangeOfSide1(xStart, xEnd);
            top->rangeOfSide2(scanStart, scanEnd);
        }
        EXPECT_FLOAT_EQ(xStart, float(c.x0));
        EXPECT_FLOAT_EQ(xEnd, float(c.x2));
        // The scan axis from half a step before its first shown frame to
        // half a step past its last.
        EXPECT_FLOAT_EQ(scanStart, float(-0.5 * kAxisStep));
        EXPECT_FLOAT_EQ(scanEnd, float((kFramesPerLine - 1 + 0.5) * kAxisStep));
    }
    top->applyLayoutMode(4, true);
    float start = -1.0f, end = -1.0f;
    top->rangeOfSide1(start, end);
    top->rangeOfSide2(start, end);
    EXPECT_EQ(start, -1.0f) << "a special layout has no ranges";
    EXPECT_EQ(end, -1.0f);
}

TEST_F(TopViewDrawingTest, aMasterOfFewerThanThreeCornersHasNoXRange)
{
    makeTopView();
    {
        ParamLocker locker;
        box()->pointCount()->resize(2);
    }
    float start = -1.0f, end = -1.0f;
    top->rangeOfSide2(start, end);
    EXPECT_EQ(start, -1.0f);
    EXPECT_EQ(end, -1.0f);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("its master has 2 points")));
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "one error line";
}

TEST_F(TopViewDrawingTest, theFrameListIsTheShownWindowOfTheFirstCornersScanLine)
{
    struct Case
    {
        const char *what;
        double indexPosition;
        quint32 framesPerLine;
        int firstShown;
        quint32 shown;
        quint32 encodedAxes;
        quint32 firstFrame;
    };
    const Case cases[] = {
        {"line 3 of 100 frames from frame 10", 3.0, 100, 10, 50, 2, 310},
        {"line 1 of 100 frames from frame 10", 1.0, 100, 10, 50, 2, 110},
        {"the whole first line", 0.0, kFramesPerLine, 0, kFramesPerLine, 2, 0},
        {"line 1 of the file", 1.0, kFramesPerLine, 10, 20, 2, kFramesPerLine + 10},
        {"without encoded axes", 1.0, kFramesPerLine, 10, 20, 0, kFramesPerLine + 10},
    };
    {
        // Lines enough for a point on line 3.
        ParamLocker locker;
        file->configRoot()->encoders()->indexAxis()->distance()->setValue(4 * kAxisStep);
    }
    makeTopView();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            CursorMeasurements *first = box()->point(0);
            first->setPosition(c.indexPosition, first->record().scanPosition);
            ASSERT_EQ(first->indexStep()->variantValue().toInt(), int(c.indexPosition));
        }
        DataMapping &mapping = top->dataMapping();
        mapping.positionCount = c.framesPerLine;
        mapping.firstFrameIndex = c.firstShown;
        mapping.frameCount = c.shown;
        mapping.encodedAxisCount = c.encodedAxes;
        mapping.indexAxisPosition = -7.0;
        FrameSelection selection;
        top->fillFrameSelection(selection);
        EXPECT_EQ(selection.store, file->frameStore());
        ASSERT_EQ(selection.keys.size(), int(c.shown));
        for (int i = 0; i < selection.keys.size(); ++i)
            EXPECT_EQ(selection.keys.at(i), c.firstFrame + quint32(i)) << i;
        // With encoded axes the view follows the corner's index position.
        EXPECT_DOUBLE_EQ(mapping.indexAxisPosition, c.encodedAxes > 0 ? c.indexPosition : -7.0);
    }
}

TEST_F(TopViewDrawingTest, aCornerOfTheMasterStandsInItsFramesCellAtItsShareOfTheXRange)
{
    struct Case
    {
        const char *what;
        int mode;
        int corner;
        double share; // of the master's x range, from item 0 to item 3
        int frame;
    };
    const Case cases[] = {
        {"the first corner, scan axis across", 0, 0, 0.0, 0},
        {"the last corner on frame 7, scan axis across", 0, 3, 1.0, 7},
        {"the first corner on frame 12, scan axis down", 2, 0, 0.0, 12},
        {"the last corner, scan axis down", 2, 3, 1.0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeTopView(c.mode);
        render();
        CursorMeasurements *corner = nullptr;
        int frame = 0;
        {
            ParamLocker locker;
            corner = box()->point(c.corner);
            corner->scanPosition()->setValue(c.frame * kAxisStep);
            frame = corner->scanStep()->value();
        }
        ASSERT_EQ(frame, c.frame);
        int x = -7;
        int y = -7;
        top->pixelOfPoint(corner, x, y);
        const bool across = c.mode < 2;
        const int frameSide = across ? viewWidth : viewHeight;
        const int valueSide = across ? viewHeight : viewWidth;
        int framePixel = across ? x : y;
        int valuePixel = across ? y : x;
        // The pair is mirrored as the view mirrors its picture.
        if (across ? top->isHorizontallyMirrored() : top->isVerticallyMirrored())
            framePixel = frameSide - framePixel;
        if (across ? top->isVerticallyMirrored() : top->isHorizontallyMirrored())
            valuePixel = valueSide - valuePixel;
        const int shown = frame - top->dataMapping().firstFrameIndex;
        const double cell = double(frameSide) / kFramesPerLine;
        EXPECT_GE(framePixel, std::floor(shown * cell));
        EXPECT_LT(framePixel, (shown + 1) * cell);
        EXPECT_EQ(valuePixel, int(c.share * valueSide));
        top.reset();
    }
    makeTopView(4);
    int x = 0;
    int y = 0;
    top->pixelOfPoint(box()->point(0), x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(-1, -1)) << "a special layout places no point";
}

TEST_F(TopViewDrawingTest, theHitListOffersTheGateAndTheSecondXOfTheMaster)
{
    makeTopView();
    const QList<DataDimension> records = top->dataDimensions();
    ASSERT_EQ(records.size(), 2);
    const int kinds[] = {5, 7};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(records[i].shown);
        EXPECT_EQ(records[i].axisKind, kinds[i]);
        EXPECT_EQ(records[i].fileKey, fileKey);
        EXPECT_EQ(records[i].dataSourcePath, top->dataSourcePath());
        EXPECT_EQ(records[i].first, 0);
        EXPECT_EQ(records[i].count, 0);
    }
    EXPECT_EQ(top->dataSourcePath(), boxKey);
}

TEST_F(TopViewDrawingTest, theInterfaceCullingFollowsTheSourceViewAndAnEqualValueIsNotWritten)
{
    makeTopView();
    hmi::param::Leaf *theirs = option(*source, dataviewoptionkeys::iftCulling);
    hmi::param::Leaf *ours = option(*top, dataviewoptionkeys::iftCulling);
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
            stamp = ours->modificationStamp();
        }
        top->refreshCulling();
        ParamLocker locker;
        EXPECT_EQ(ours->modificationStamp(), stamp) << "an equal value is not written";
    }
}

class TopViewDepthTest : public TopViewTest
{
protected:
    // The top view with its depth-amplitude option at the value.
    void makeTopViewShowing(int depthAmplitude)
    {
        makeTopView();
        {
            ParamLocker locker;
            hmi::param::Leaf *leaf = option(*top, dataviewoptionkeys::depthAmplitude);
            leaf->setVariant(leaf->allowedValues(false).at(depthAmplitude).second);
            ASSERT_EQ(leaf->integerValue(), depthAmplitude);
        }
        top->rebuildDataMapping();
    }
};

TEST_F(TopViewDepthTest, theModeFlagColoursEachLineByTheDepthOfItsStrongestSample)
{
    // A box around the depths of beam 2's peaks, so that each frame's peak
    // takes another share of it, and the palette's colours over the whole
    // range.
    placeBox(boxLeft, depthOfSample(peakSample(2, 0) - 1), boxRight, depthOfSample(peakSample(2, 4) + 1));
    makeTopViewShowing(1);
    ASSERT_TRUE(top->modeFlag());
    {
        ParamLocker locker;
        option(*top, dataviewoptionkeys::lowThresholdBase)->setVariant(0.0);
        option(*top, dataviewoptionkeys::highThresholdBase)->setVariant(100.0);
    }
    top->applyPaletteOptions();
    render();
    double top0 = 0.0;
    double bottom = 0.0;
    {
        ParamLocker locker;
        // The depth range as the layer placed its corners.
        const LayerAxis &depthAxis = *box()->axes().second();
        top0 = depthAxis.value(*box()->point(0));
        bottom = depthAxis.value(*box()->point(1));
    }
    const int row = rowOfX(2 * kBeamPitch, boxLeft, boxRight, viewHeight);
    QRgb previous = 0;
    for (int frame : {7, 8, 31}) {
        SCOPED_TRACE(frame);
        // The peak's sample along the beam's path, as a share of the box's
        // depth range.
        const double depth = depthOfSample(peakSample(2, frame));
        const int column = frame * viewWidth / kFramesPerLine;
        QRgb expected = 0;
        {
            HViewLock lock(top.get());
            expected = tableColour(top->geometry().palette, fractionIndex((depth - top0) / (bottom - top0)));
        }
        EXPECT_EQ(pixel(column, row), expected);
        EXPECT_NE(pixel(column, row), previous) << "the peak moves with the frame";
        previous = pixel(column, row);
    }

    placeBox(boxLeft, nearDepth, boxRight, farDepth);
    makeTopViewShowing(0);
    EXPECT_FALSE(top->modeFlag());
    render();
    HViewLock lock(top.get());
    EXPECT_EQ(pixel(7 * viewWidth / kFramesPerLine, row),
              tableColour(top->geometry().palette, levelIndex(peakLevel(2))))
        << "the amplitudes again";
}

// The exporters' layer as far as the top view sees it: one row per frame of
// the rendering, its scan position first, then per line the value (image
// data) or the value's place in the frame's group (frame table).
class FrameRowsExporter : public FileExportWidget
{
public:
    explicit FrameRowsExporter(const ViewDataExport &request)
        : m_request(request)
    {
    }

protected:
    void writeTo(QFile *file) override
    {
        FileExportWidget::writeTo(file);
        const bool places = m_request.role == ViewDataExport::FrameTable;
        for (const SampleBlock &frame : m_request.data.frames) {
            writer().addCell(QString::number(frame.scanPosition()));
            for (int i = 0; i < m_request.lineCount * m_request.valuesPerLine; ++i) {
                const quint32 at = quint32(i);
                if (places)
                    writer().addCell(QString::number(frame.gateBIndices().value(i, -1)));
                else
                    writer().addCell(at < frame.count() ? QString::number(frame.sample(at)) : QString());
            }
            writer().endRow();
        }
    }

private:
    const ViewDataExport m_request;
};

// The rows of a file of comma-separated numbers.
QList<QList<qint64>> numberRows(const QString &path)
{
    QFile file(path);
    QList<QList<qint64>> rows;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QList<qint64> row;
        for (const QByteArray &cell : line.split(','))
            row.append(cell.toLongLong());
        rows.append(row);
    }
    return rows;
}

class TopViewExportTest : public TopViewDepthTest
{
protected:
    static constexpr double kTie = 1e-9;

    void TearDown() override
    {
        for (auto role : {ViewDataExport::ImageData, ViewDataExport::FrameTable})
            ViewDataExport::setMaker(role, ViewDataExport::Maker());
        TopViewDepthTest::TearDown();
    }
};

TEST_F(TopViewExportTest, theCsvHoldsTheFramesLevelsOrInDepthsTheirPlacesAsTheFileHasThem)
{
    const QString path = pathOf(QStringLiteral("top.csv"));
    makeTopViewShowing(0);
    render();
    EXPECT_FALSE(top->exportToCsv(path));
    EXPECT_TRUE(tookLoggedError(path));
    EXPECT_FALSE(QFile::exists(path));

    QList<ViewDataExport> asked;
    for (auto role : {ViewDataExport::ImageData, ViewDataExport::FrameTable})
        ViewDataExport::setMaker(role, [&asked](const ViewDataExport &request) {
            asked.append(request);
            return std::unique_ptr<FileExportWidget>(new FrameRowsExporter(request));
        });
    struct Case
    {
        const char *what;
        int depthAmplitude;
        ViewDataExport::Role role;
    };
    const Case cases[] = {
        {"levels", 0, ViewDataExport::ImageData},
        {"depths", 1, ViewDataExport::FrameTable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeTopViewShowing(c.depthAmplitude);
        render();
        asked.clear();
        ASSERT_TRUE(top->exportToCsv(path));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.first().role, c.role);
        EXPECT_EQ(asked.first().mode, 0);
        EXPECT_EQ(asked.first().scanKey, scanKey);

        // The corners as the layer placed them on the beams.
        float x0 = 0.0f;
        float x2 = 0.0f;
        ASSERT_TRUE(top->masterRange(x0, x2));
        const QList<QList<qint64>> rows = numberRows(path);
        ASSERT_EQ(rows.size(), kFramesPerLine);
        for (int r = 0; r < rows.size(); ++r) {
            const QList<qint64> &row = rows.at(r);
            ASSERT_EQ(row.size(), 1 + viewHeight) << "row " << r;
            const int frame = int(row.first());
            EXPECT_EQ(frame, r) << "the line's frames in order";
            for (int line = 0; line < viewHeight; ++line) {
                // A line holds the samples of the beam nearest its centre,
                // either of two equally near.
                const double centre = x0 + (line + 0.5) * (x2 - x0) / viewHeight;
                QList<qint64> expected;
                double nearest = std::numeric_limits<double>::max();
                for (int b = 0; b < kBeams; ++b) {
                    const double distance = std::fabs(b * kBeamPitch - centre);
                    const qint64 value = c.role == ViewDataExport::ImageData
                        ? qint64(peakLevel(b))
                        : qint64(b) * kSamples + peakSample(b, frame);
                    if (distance < nearest - kTie)
                        expected.clear();
                    if (distance < nearest + kTie)
                        expected.append(value);
                    nearest = std::min(nearest, distance);
                }
                EXPECT_TRUE(expected.contains(row.at(line + 1)))
                    << "frame " << frame << ", line " << line << ": " << row.at(line + 1);
            }
        }
    }
}

} // namespace
