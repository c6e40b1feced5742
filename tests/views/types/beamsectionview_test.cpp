// The beam cross-section view on the view tests' data file: the frame keys
// that the data source selects, the picture of a frame against the file's
// samples, the profile lines and their colours, showBScan switching the
// image without reading the frame again, the reference cursor's relative
// range, the beam axis by position or number, the option defaults and the
// CSV export without an exporter; the profile lines, drawn apart while the
// image is coloured, equal the lines drawn over the picture; a view deleted
// while it renders.
#include "beamsectionviewfixture.h"
#include "depthamplitudeoption.h"

#include "views/cursors/kinds/cartesiancursor.h"
#include "views/framework/curvesteprecord.h"
#include "views/framework/datamapping.h"
#include "views/framework/rendersteptrend.h"
#include "views/framework/viewgeometry.h"
#include "views/types/beamprofiletracker.h"
#include "views/types/viewdataexport.h"

#include "document/store/framestore.h"

#include "config/layers/cursorreadings.h"
#include "config/preferencesbase.h"
#include "config/views/referenceleaf.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/paramref.h"

#include "common/loggederrors.h"

#include <QFileInfo>

#include <limits>

namespace {

using namespace viewdatafile;

TEST(BeamSectionFrameKeys, theKeysRunFromStrideTimesPositionPlusFirstWithinTheFile)
{
    struct Case
    {
        const char *what;
        qint64 position;
        qint64 stride;
        qint64 first;
        qint64 count;
        qint64 frames;
        QVector<quint32> keys;
    };
    constexpr qint64 big = std::numeric_limits<qint32>::max();
    const Case cases[] = {
        {"position 0 from first index 0", 0, 5, 0, 4, 80, {0, 1, 2, 3}},
        {"position 2, stride 5, first index 1", 2, 5, 1, 3, 80, {11, 12, 13}},
        {"a frame of the second line", 1, 40, 17, 1, 80, {57}},
        {"the last frames of the file", 1, 40, 38, 4, 80, {78, 79}},
        {"a position beyond the file's frames", 2, 40, 5, 1, 80, {}},
        {"keys before the first frame", 0, 40, -2, 4, 80, {0, 1}},
        {"a product beyond 32 bits", big, big, 3, 2, 80, {}},
        {"no count", 0, 40, 0, 0, 80, {}},
        {"a file without frames", 0, 40, 0, 1, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HViewBravo::frameKeys(c.position, c.stride, c.first, c.count, c.frames), c.keys);
    }
}

TEST_F(BeamSectionViewTest, theDataSourceSelectsTheFrameUnderItsFirstPoint)
{
    makeView();
    for (const int frame : {0, 7, kFramesPerLine + 3, kFrames - 1}) {
        SCOPED_TRACE(frame);
        showFrame(frame);
        FrameSelection selection;
        view->fillFrameSelection(selection);
        EXPECT_EQ(selection.keys, QVector<quint32>({quint32(frame)}));
    }
}

TEST_F(BeamSectionViewTest, theImageShowsEachBeamAsAColumnOfItsSamplesOrAsARowDownTheView)
{
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        makeView(mode);
        setLines(QLatin1String(HViewBravo::lineOffText));
        view->slotShowBScanChanged();
        const int frame = kFramesPerLine + 6;
        showFrame(frame);
        render();
        const QImage image = canvasImage();
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
        EXPECT_EQ(misdrawnPixels(image, mode, frame), 0);
        // The peaks are the only pixels of their colours.
        EXPECT_NE(sampleColour(1, frame, peakSample(1, frame)), sampleColour(1, frame, 0));
        view.reset();
    }
}

TEST_F(BeamSectionViewTest, showBScanSwitchesTheImageAndTheHeldFrameIsDrawnWithoutBeingRead)
{
    const int frame = 9;
    ASSERT_NO_FATAL_FAILURE(renderRedLineAlone(frame));
    EXPECT_TRUE(lineShown(kRed));
    EXPECT_EQ(strayPixels(kRed, false, frame), 0) << "nothing but the line on the cleared picture";

    // The store's frame changes under the view: only a read shows it.
    const int replacement = 13;
    ASSERT_NE(peakSample(0, replacement), peakSample(0, frame));
    {
        hmi::param::ParamLocker locker;
        file->frameStore()->writeFrame(frame, frameBytes(replacement));
    }
    switchImage(true);
    EXPECT_TRUE(view->showsBScan());
    EXPECT_TRUE(lineShown(kRed));
    EXPECT_EQ(strayPixels(kRed, true, frame), 0) << "the held frame below the line, not the frame read again";

    view->requestRender();
    waitForThread();
    EXPECT_EQ(strayPixels(kRed, true, replacement), 0) << "a new rendering reads the frame";
}

TEST_F(BeamSectionViewTest, eachLineOptionGivesItsColourTheLineOffTextNoLineAndAnUnknownNameBlack)
{
    makeView();
    const PreferencesBase *preferences = nullptr;
    {
        hmi::param::ParamLocker locker;
        preferences = dynamic_cast<const PreferencesBase *>(root()->child(QStringLiteral("prefs")));
    }
    ASSERT_NE(preferences, nullptr);
    const qint32 background = qint32(preferences->uiPalette()->backgroundRgb() & 0xFFFFFF);
    const qint32 foreground = qint32(preferences->uiPalette()->foregroundRgb() & 0xFFFFFF);
    struct Case
    {
        QString name;
        qint32 colour;
    };
    const Case cases[] = {
        {QLatin1String(HViewBravo::lineOffText), HViewBravo::lineOff},
        {QStringLiteral("Brown"), 0x966208},
        {QStringLiteral("Cyan"), 0x00B6DE},
        {QStringLiteral("Red"), 0xFF3333},
        {QStringLiteral("Black"), 0x000000},
        {QStringLiteral("Background"), background},
        {QStringLiteral("Foreground"), foreground},
        {QStringLiteral("Chartreuse"), HViewBravo::unknownColour},
        {QString(), HViewBravo::unknownColour},
    };
    EXPECT_EQ(HViewBravo::lineColourNames().size(), 16);
    for (const Case &c : cases)
        EXPECT_EQ(HViewBravo::lineColour(c.name), c.colour) << qPrintable(c.name);

    setLines(QStringLiteral("Red"), QLatin1String(HViewBravo::lineOffText), QStringLiteral("Chartreuse"),
             QStringLiteral("Green"));
    view->slotShowBScanChanged();
    EXPECT_EQ(view->lineColours(), (std::array<qint32, 4>{{0xFF3333, HViewBravo::lineOff, 0x000000, 0x00FF00}}));
    // One frame: its peaks are the lowest, highest and mean peaks too, and
    // the average line, drawn last, lies over the others.
    showFrame(3);
    render();
    const QImage shown = canvasImage();
    for (int b = 0; b < kBeams; ++b)
        EXPECT_EQ(shown.pixel(profilePixel(b)), 0xFF00FF00) << "beam " << b;
}

TEST_F(BeamSectionViewTest, theDecoderCarriesBothCursorsAndTheDepthFlagWhichPutsTheLinesAtThePeaksDepths)
{
    CartesianCursor::registerCreator();
    makeView();
    const QString reference = view->addCartesianCursor(-1);
    ASSERT_FALSE(reference.isEmpty());
    hmi::param::Param *master = nullptr;
    {
        hmi::param::ParamLocker locker;
        master = view->dataSourceNode();
    }
    struct Case
    {
        const char *what;
        bool linked;
        bool depth;
    };
    const Case cases[] = {
        {"no reference, by amplitude", false, false},
        {"a reference, by depth", true, true},
        {"a reference, by amplitude", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        hmi::param::Param *referenceLayer = nullptr;
        {
            hmi::param::ParamLocker locker;
            view->viewParams()->referenceCursor()->setTargetName(c.linked ? reference : QString());
            referenceLayer = referencedNodeOrNull(*view->viewParams()->referenceCursor());
        }
        ASSERT_EQ(referenceLayer != nullptr, c.linked);
        setDepthAmplitude(view->viewParams(), c.depth);
        const FrameDecoder decoder = decoderSettings();
        ASSERT_EQ(decoder.gateChainB.size(), 1) << "the master's chain";
        EXPECT_TRUE(decoder.gateChainB.last().enabled);
        EXPECT_EQ(decoder.gateChainB.last().layer, master);
        ASSERT_EQ(decoder.gateChainA.size(), 1) << "the reference's chain";
        EXPECT_EQ(decoder.gateChainA.last().enabled, c.linked);
        EXPECT_EQ(decoder.gateChainA.last().layer, referenceLayer);
        EXPECT_EQ(decoder.fillSpanWithLevel, c.depth);
    }

    setLines(QStringLiteral("Magenta"));
    setDepthAmplitude(view->viewParams(), true);
    view->slotShowBScanChanged();
    showFrame(3);
    render();
    const QImage shown = canvasImage();
    for (int b = 0; b < kBeams; ++b)
        EXPECT_EQ(shown.pixel(depthPixel(b, 3)), 0xFFFF28FF) << "beam " << b << " at its peak's sample";
    view.reset();
    HViewCursorManager::registerKind(CartesianCursor::kind, nullptr);
}

TEST_F(BeamSectionViewTest, removingTheReferenceCursorMakesTheSampleRangeAbsoluteAgain)
{
    checkSampleRangeRelativeWhileReferenced();
}

TEST_F(BeamSectionViewTest, theBeamAxisShowsPositionsOrBeamNumbersAcrossOrDownByTheLayout)
{
    makeView();
    struct Case
    {
        const char *what;
        int mode;
        qint32 sourceKind;
        int beamAxis;
        bool numbered;
    };
    const Case cases[] = {
        {"positions across", 0, 0, 6, false},
        {"numbers across", 0, 1, 8, true},
        {"numbers across mirrored", 1, 1, 8, true},
        {"positions down", 2, 0, 6, false},
        {"numbers down", 3, 1, 8, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const BeamAxes axes = beamAxesIn(c.mode, c.sourceKind);
        EXPECT_EQ(axes.beamKind, c.beamAxis);
        EXPECT_EQ(axes.depthKind, 2) << "the metal path as depth";
        if (c.numbered) {
            EXPECT_EQ(axes.start, 1.0f);
            EXPECT_EQ(axes.end, float(kBeams));
        } else {
            EXPECT_FLOAT_EQ(axes.start, 0.0f);
            EXPECT_FLOAT_EQ(axes.end, float((kBeams - 1) * kBeamPitch));
        }
    }
}

// The pixels 0 to extent - 1 of a picture axis of that many pixels drawing
// count values, a pixel p showing value p * count / extent (counted from the
// far end when mirrored): whether the pixel shows the value, or, where no
// pixel does, is the last one before the far end.
bool onBandOf(int pixel, int value, int count, int extent, bool mirrored)
{
    if (pixel < 0 || pixel >= extent)
        return false;
    const int drawn = mirrored ? extent - 1 - pixel : pixel;
    const bool anywhere = (extent - 1) * count / extent >= value;
    return anywhere ? drawn * count / extent == value : drawn == extent - 1;
}

TEST_F(BeamSectionViewTest, theCrosshairOfTheFirstAndLastSampleOfABeamSitsOnThatSamplesBand)
{
    CartesianCursor::registerCreator();
    struct Size
    {
        const char *what;
        int width;
        int height;
    };
    // Sizes whose band edges are exact in binary fractions, so that the
    // test's integer bands are the picture's.
    const Size sizes[] = {
        {"whole pixels a beam and a sample", 80, 128},
        {"a beam and a sample over fractions of pixels", 90, 160},
        {"fewer pixels than samples", 60, 48},
    };
    for (const int mode : {0, 1, 2, 3}) {
        makeView(mode);
        const QString id = view->addCartesianCursor(-1);
        ASSERT_FALSE(id.isEmpty());
        HViewCursorManager &cursors = view->cursorManager();
        CursorMeasurements *point = nullptr;
        {
            hmi::param::ParamLocker locker;
            point = cursors.cursorAt(cursors.indexOfCursor(id))->layer()->point(0);
        }
        for (const Size &size : sizes) {
            view->resize(size.width, size.height, nullptr);
            showFrame(3);
            render();
            const bool beamsAcross = mode < 2;
            const int beamExtent = beamsAcross ? size.width : size.height;
            const int sampleExtent = beamsAcross ? size.height : size.width;
            // Mode 1 shows the picture mirrored left-right, mode 3 top-bottom:
            // the beams in reverse order either way.
            const bool beamsMirrored = mode == 1 || mode == 3;
            for (const int beam : {0, kBeams - 1}) {
                for (const int sample : {0, kSamples - 1}) {
                    SCOPED_TRACE(QStringLiteral("mode %1, %2, beam %3, sample %4")
                                     .arg(mode)
                                     .arg(QLatin1String(size.what))
                                     .arg(beam)
                                     .arg(sample)
                                     .toStdString());
                    {
                        hmi::param::ParamLocker locker;
                        point->setIndexes(sample, beam);
                        ASSERT_EQ(point->sampleIndex()->integerValue(), sample);
                        ASSERT_EQ(point->beamIndex()->integerValue(), beam);
                    }
                    int x = -1;
                    int y = -1;
                    view->pixelOfPoint(point, x, y);
                    const int beamPixel = beamsAcross ? x : y;
                    const int samplePixel = beamsAcross ? y : x;
                    EXPECT_TRUE(onBandOf(beamPixel, beam, kBeams, beamExtent, beamsMirrored))
                        << "beam pixel " << beamPixel;
                    EXPECT_TRUE(onBandOf(samplePixel, sample, kSamples, sampleExtent, false))
                        << "sample pixel " << samplePixel;
                }
            }
        }
        view.reset();
    }
    HViewCursorManager::registerKind(CartesianCursor::kind, nullptr);
}

TEST_F(BeamSectionViewTest, theOptionDefaultsTurnInterfaceCullingOn)
{
    ASSERT_TRUE(enterAnalysisMode());
    EXPECT_TRUE(cullingAfterConstruction());
}

TEST_F(BeamSectionViewTest, anExportWithoutAnImageDataExporterWritesNothing)
{
    makeView();
    showFrame(2);
    render();
    ASSERT_FALSE(ViewDataExport::hasMaker(ViewDataExport::ImageData));
    const QString path = pathOf(QStringLiteral("section.csv"));
    EXPECT_FALSE(view->exportToCsv(path));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("no image-data exporter")));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(BeamSectionViewTest, theProfileLinesOverAFrameSequenceAreThoseDrawnOverThePicture)
{
    // Each frame drawn without lines, then its lines switched on: they are
    // the trend step's lines over the first drawing, with the profile of
    // the frames so far, pixel for pixel. By depth the lines move from
    // frame to frame.
    const QString off = QLatin1String(HViewBravo::lineOffText);
    struct Case
    {
        const char *what;
        int mode;
        bool depth;
        QString lines[4];
    };
    const Case cases[] = {
        {"all four lines, beams across", 0, false, {"Red", "Blue", "Cyan", "Green"}},
        {"the lowest line off, beams across, by depth", 0, true, {"Red", off, "Brown", "Green"}},
        {"all four lines, beams down, by depth", 2, true, {"Green", "Red", "Blue", "Brown"}},
        {"all four lines, beams down", 2, false, {"Red", "Blue", "Cyan", "Black"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int frames[] = {4, 11, 2, kFramesPerLine + 5, 11, kFrames - 1};
        makeView(c.mode);
        // The view's profile counts anew from the first frame: the view's
        // options outlive the view, and a change of scale restarts the count.
        setDepthAmplitude(view->viewParams(), !c.depth);
        showFrame(frames[0]);
        ASSERT_NO_FATAL_FAILURE(render());
        setDepthAmplitude(view->viewParams(), c.depth);
        BeamProfileTracker profile;
        profile.setDepthScale(c.depth ? HViewBravo::profileFullScale : 0.0);
        CurveStepRecord curves;
        curves.fullScale = HViewBravo::profileFullScale;
        for (const int frame : frames) {
            SCOPED_TRACE(frame);
            setLines(off, off, off, off);
            view->slotShowBScanChanged();
            ASSERT_NO_FATAL_FAILURE(waitForThread());
            showFrame(frame);
            ASSERT_NO_FATAL_FAILURE(render());
            const QImage picture = canvasImage();
            // The held frame drawn again, not counted again. The lines may
            // take more than one rendering (a new layout clears the picture
            // first): the one awaited draws the frame under the view's
            // current generation with lines, and what it drew and drew from
            // is taken under the same locks.
            setLines(c.lines[0], c.lines[1], c.lines[2], c.lines[3]);
            view->slotShowBScanChanged();
            QImage shown;
            SampleBlock drawnFrame;
            ViewGeometry shape;
            int beams = 0;
            int generation = 0;
            ASSERT_TRUE(waitUntil([&] {
                QCoreApplication::processEvents();
                HViewLock lock(view.get());
                const RenderInput &input = view->renderData();
                if (input.kind != RenderInput::Frame || input.generation != view->renderGeneration())
                    return false;
                DrawingCanvas *canvas = view->geometry().canvas;
                std::lock_guard<DrawingCanvas> canvasLock(*canvas);
                if (*canvas->image() == picture)
                    return false;
                shown = canvas->image()->copy();
                drawnFrame = input.frame.keepable();
                shape.layoutMode = view->geometry().layoutMode;
                shape.trendColors = view->geometry().trendColors;
                shape.lineCount = view->geometry().lineCount;
                beams = int(view->dataMapping().beamCount);
                generation = input.generation;
                return true;
            }));
            DrawingCanvas expected(view.get(), kWidth, kHeight);
            {
                std::lock_guard<DrawingCanvas> lock(expected);
                expected.setImage(picture);
            }
            shape.canvas = &expected;
            {
                HViewLock lock(view.get());
                // The lines as the trend step draws them for the view's
                // geometry.
                const QVector<std::optional<TrendValues>> records =
                    profile.profileOf(drawnFrame, beams, int(shape.lineCount), generation);
                trendRecordsStep(view->dataMapping(), &shape, records, curves);
            }
            std::lock_guard<DrawingCanvas> lock(expected);
            const QImage drawn = *expected.image();
            ASSERT_NE(drawn, picture) << "some line is drawn";
            int wrong = 0;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    if (shown.pixel(x, y) != drawn.pixel(x, y) && wrong++ < 5)
                        ADD_FAILURE() << "pixel " << x << ", " << y;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
        view.reset();
    }
}

TEST_F(BeamSectionViewTest, aViewDeletedWhileItsLinesAreDrawnEndsCleanly)
{
    // Deleted with the rendering asked for, queued or under way.
    for (const int served : {0, 1, 3}) {
        SCOPED_TRACE(served);
        makeView();
        setLines(QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("Cyan"), QStringLiteral("Green"));
        view->slotShowBScanChanged();
        showFrame(served + 1);
        QCoreApplication::processEvents();
        view->resizeContent();
        view->requestRender();
        for (int i = 0; i < served; ++i)
            QCoreApplication::processEvents();
        view.reset();
        // The data source's queued updates find no view.
        QCoreApplication::processEvents();
        EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "no rendering failed";
    }
}

} // namespace
