// The steps that colour gate distances and depths, on a canvas of a few
// pixels with hand-made sample tables over the first scan of a real open
// file: the colours they compute from the scan's samples per beam and beam
// profile, the kinds they refuse, and that every failure logs its error,
// leaves the picture and the outputs as they were and frees the canvas.
#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imageconstants.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/linebuffer.h"
#include "views/framework/renderstepdifference.h"

#include "../../config/scan/fixedbeamssolver.h"
#include "../cursors/kinds/spreadbeamssolver.h"
#include "mappingscene.h"
#include "testview.h"

#include "config/configroot.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "param/enums/scankind.h"

#include "common/loggederrors.h"

#include <QImage>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace imageconstants;

// Entry i carries its own index in the low bits, so a pixel or a buffer value read back names the
// table entry that the step picked.
QRgb entry(int i)
{
    return opaqueAlpha | QRgb(i);
}

// Each test gets a newly opened file with a second scan added, a cleared canvas and a mapping that
// names the second scan. The tests steer a step through scene and record, and read its result from
// shown(), line(), output and outputCount.
class DifferenceStepTest : public OpenFileTest
{
protected:
    void SetUp() override
    {
        OpenFileTest::SetUp();
        for (int i = 0; i < colourTableSize; ++i)
            scene.geometry.palette.colorTable.append(entry(i));
        // Three by two makes six pixels, one for each entry of the sample tables that the image
        // tests set.
        canvas = std::make_unique<DrawingCanvas>(&owner, 3, 2);
        canvas->setFillColor(ground);
        canvas->clear();
        scene.geometry.canvas = canvas.get();
        scene.geometry.width = 3;
        scene.geometry.height = 2;
        hmi::param::ParamLocker locker;
        scene.mapping.fileKey = fileKey;
        // The file's own scan has no beams; the second one has two, whose
        // depths differ.
        plainKey = file->configRoot()->scans()->childAt(0)->objectName();
        beamsKey = SpreadBeamsSolver::addScan(*file->configRoot(), QStringLiteral("beams"),
                                              {{0.0, 1.0, 2.0, 21.0}, {6.0, 3.0, 9.0, 33.0}})
                       ->objectName();
        scene.mapping.scanKey = beamsKey;
        // perBeam and profile come from the scan with beams, because scan() follows the key set
        // just above. A test that switches to the plain scan can use perBeam only after asserting
        // that both scans have the same count.
        SourceScan source(*scan());
        perBeam = source.sampleCount();
        profile = source.profile();
    }

    // Looks the scan up by the mapping's current key on each call, so changing scanKey redirects
    // this and setKind() too. SetUp and setKind() call it while they hold a ParamLocker of their
    // own, so it relies on the same thread being able to take the lock again.
    KindTaggedNode *scan() const
    {
        hmi::param::ParamLocker locker;
        return file->configRoot()->scans()->typedChild(scene.mapping.scanKey);
    }

    // Acts on whichever scan scanKey names, so the key must be set first. A failing ASSERT leaves
    // only this helper; the calling test runs on.
    void setKind(int kind)
    {
        hmi::param::ParamLocker locker;
        if (scan()->scanKind() != kind) {
            ASSERT_TRUE(scan()->scanParameters()->scanKind()->setKind(kind));
        }
    }

    // The pixels are copied while the canvas is locked. copy() is deep, so later drawing does not
    // change an image already returned.
    QImage shown()
    {
        canvas->lock();
        const QImage copy = canvas->image()->copy();
        canvas->unlock();
        return copy;
    }

    QRgb line(int i) const { return bufferRead(scene.geometry.palette, i); }

    static constexpr QRgb ground = 0xFF203040;
    // Declared before canvas, which is constructed with its address, so that it is destroyed after
    // it. Its address also serves as a recognisable output value in the refusal test.
    QObject owner;
    MappingScene scene;
    std::unique_ptr<DrawingCanvas> canvas;
    ImageStepRecord record;
    QString plainKey;
    QString beamsKey;
    int perBeam = 0;
    BeamProfile profile;
    const void *output = nullptr;
    int outputCount = -1;
};

TEST_F(DifferenceStepTest, theLineShowsTheGateDistanceOverTheSamplesPerBeamAndThresholdsItsSamples)
{
    ASSERT_GT(perBeam, 0);
    scene.mapping.scanKey = plainKey;
    setKind(PlainScanKind);
    ASSERT_EQ(SourceScan(*scan()).sampleCount(), perBeam);
    resizeBuffer(&scene.geometry.palette, 6, 0);
    // The threshold and the samples count by magnitude: 50 falls short of 100 and gets the
    // below-threshold colour, while -3000 passes and shows its distance.
    scene.geometry.amplitudeThreshold = -100;
    // With offset 1, line(0) keeps its 0 and line(1) takes samples[1] with first[0] and second[0].
    // line(5) would take samples[5], a value that is in the array but lies past the count of 5
    // passed in, so a step that ignored the count would show a distance there instead of no data.
    record.lineOffset = 1;
    // Line i is sample 1 + i; the last line has no sample.
    const qint16 samples[] = {0, 500, 50, 32755, -3000, 200};
    const QVector<int> first{10, 7, 9, 0, perBeam / 2};
    const QVector<int> second{10 + perBeam / 4, 7, 3, 0, perBeam * 3};
    differenceToLineStep(scene.mapping, &scene.geometry, samples, 5, &output, &outputCount, first, second, record);
    EXPECT_EQ(output, samples);
    EXPECT_EQ(outputCount, 5);
    // The distance counts in samples, whichever gate comes first, as a fraction of one beam's
    // samples: 10 and 10 + perBeam / 4 give about 0.25.
    const auto fraction = [&](int a, int b) { return entry(fractionIndex(std::abs(a - b) / double(perBeam))); };
    EXPECT_EQ(line(0), QRgb(0)) << "before the line";
    EXPECT_EQ(line(1), fraction(10, 10 + perBeam / 4));
    EXPECT_EQ(line(2), entry(belowThresholdColour)) << "below the threshold";
    EXPECT_EQ(line(3), entry(belowThresholdColour)) << "no value found";
    EXPECT_EQ(line(4), fraction(0, 0));
    EXPECT_EQ(line(5), entry(noDataColour)) << "beyond the samples";
    // These two lie about 2.5 beams apart, more than the full fraction, and fractionIndex holds
    // such a value at the top colour.
    EXPECT_EQ(fraction(perBeam / 2, perBeam * 3), entry(topLevelColour));
}

TEST_F(DifferenceStepTest, theImagesShowTheFoundCodeAndNoDataWithoutGatePositions)
{
    ASSERT_EQ(scan()->scanKind(), int(BeamScanKind));
    // The image steps split a table entry by this count and not by perBeam. With 2, entry 5 is
    // sample 1 of block 2, which holds a single sample, and entry 40 belongs to block 20, though
    // only three are passed.
    record.samplesPerBeam = 2;
    QList<SampleBlock> blocks{SampleBlock::owning(2, 32755, 0, 0), SampleBlock(), SampleBlock::owning(1, 40, 0, 0)};
    // Block 0 now holds 32755 and 7. The difference image gives the first its own colour, where
    // the depth image shows no data. The 7 is below the threshold of 20 in the depth image, but
    // shows no data in the difference image, as it has no gate positions.
    blocks[0].mutableSamples()[1] = 7;
    // Pixel by pixel: the code, a sample whose block has no gate positions,
    // a missing block, a sample beyond its block, no beam, a negative entry.
    scene.geometry.sampleTable = {0, 1, 2, 5, 40, -1};
    scene.geometry.amplitudeThreshold = 20;
    const struct
    {
        const char *step;
        std::function<void()> run;
        QVector<QRgb> pixels;
    } cases[] = {
        {"difference",
         [&] { differenceToImageStep(scene.mapping, &scene.geometry, &blocks, 3, &output, &outputCount, record); },
         {entry(secondCodeColour), entry(noDataColour), entry(noDataColour), entry(noDataColour), entry(noDataColour),
          entry(noDataColour)}},
        {"depth",
         [&] {
             depthToImageStep(scene.mapping, &scene.geometry, &blocks, 3, &output, &outputCount, record,
                              DepthPair::SamplePath);
         },
         {entry(noDataColour), entry(belowThresholdColour), entry(noDataColour), entry(noDataColour),
          entry(noDataColour), entry(noDataColour)}},
    };
    for (const auto &c : cases) {
        // Clearing keeps the pixels of the first case from passing as those of the second.
        canvas->clear();
        output = nullptr;
        c.run();
        const QImage image = shown();
        QVector<QRgb> pixels;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                pixels.append(image.pixel(x, y));
        EXPECT_EQ(pixels, c.pixels) << c.step;
        // The image steps hand on the canvas's own pixels, unlike the line steps, which hand on
        // their input. The pointer is read under the lock.
        canvas->lock();
        EXPECT_EQ(output, canvas->pixels()) << c.step;
        canvas->unlock();
    }
}

TEST_F(DifferenceStepTest, theDepthLineInterpolatesAlongTheBeamAndAnEmptyRangeGivesTheOrigin)
{
    // With a single sample per beam, perBeam / 2 would be 0 and the halfway point would fall on
    // the beam's start.
    ASSERT_GT(perBeam, 1);
    ASSERT_FALSE(profile.isEmpty());
    resizeBuffer(&scene.geometry.palette, 5, 0);
    scene.geometry.lineCount = 5;
    ASSERT_EQ(profile.size(), 2);
    // Time index h is sample h % perBeam of beam h / perBeam, and the depth runs linearly between
    // the two ends that the pair selects. The divisor is perBeam, not perBeam - 1, so index 2 *
    // perBeam - 1 stops one step short of the far end of beam 1.
    const auto depthAt = [&](DepthPair pair, int h) {
        const ProfileSegment &beam = profile.at(h / perBeam);
        const double from = pair == DepthPair::SamplePath ? beam.nearPoint.z() : beam.startPoint.z();
        const double to = pair == DepthPair::SamplePath ? beam.farPoint.z() : beam.endPoint.z();
        return from + (to - from) * double(h % perBeam) / perBeam;
    };
    const qint16 samples[] = {900, 900, 5, 900, 900};
    // Halfway along beam 0, the last sample of beam 1, a sample below the
    // threshold, a beam beyond the scan's; the last line has no time index.
    const QVector<int> times{perBeam / 2, 2 * perBeam - 1, 0, 2 * perBeam};
    for (DepthPair pair : {DepthPair::SamplePath, DepthPair::Boundaries}) {
        scene.geometry.amplitudeThreshold = 10;
        // Starting the range one unit before the depth of index 0 puts that depth at 1/40 of the
        // extent, clear of the range's edge.
        scene.geometry.rangeOrigin = depthAt(pair, 0) - 1.0;
        scene.geometry.rangeExtent = 40.0;
        depthToLineStep(scene.mapping, &scene.geometry, samples, 5, &output, &outputCount, times, record, pair);
        EXPECT_EQ(output, samples);
        const auto expected = [&](int h) {
            return entry(fractionIndex((depthAt(pair, h) - scene.geometry.rangeOrigin) / 40.0));
        };
        EXPECT_EQ(line(0), expected(perBeam / 2));
        EXPECT_EQ(line(1), expected(2 * perBeam - 1));
        EXPECT_NE(line(0), line(1));
        EXPECT_EQ(line(2), entry(belowThresholdColour)) << "below the threshold";
        EXPECT_EQ(line(3), entry(noDataColour)) << "beyond the beams";
        EXPECT_EQ(line(4), entry(belowThresholdColour)) << "no time index";
        // An empty range at the depth's own origin divides 0 by 0.
        scene.geometry.rangeOrigin = depthAt(pair, 0);
        scene.geometry.rangeExtent = 0.0;
        depthToLineStep(scene.mapping, &scene.geometry, samples, 5, &output, &outputCount, {0}, record, pair);
        EXPECT_EQ(line(0), entry(levelOriginColour));
    }
}

TEST_F(DifferenceStepTest, aRefusedScanOrNoSamplesPerBeamLogsAndLeavesEverythingAsItWas)
{
    QList<SampleBlock> blocks{SampleBlock::owning(2, 900, 0, 0)};
    scene.geometry.sampleTable = {0, 1, 0, 1, 0, 1};
    const qint16 samples[] = {900, 900};
    const QVector<int> times{0, 1};
    const QString realScan = plainKey;
    const QString noScan = QStringLiteral("noSuchScan");
    // Each case spoils one condition and keeps the others valid, so that the logged text
    // identifies the check that stopped the step.
    const struct
    {
        const char *what;
        int kind;
        QString scanKey;
        int samplesPerBeam;
        const char *error;
        std::function<void()> run;
    } cases[] = {
        {"line, FMC scan", FmcScanKind, realScan, 2, "kind 5",
         [&] {
             differenceToLineStep(scene.mapping, &scene.geometry, samples, 2, &output, &outputCount, times, times,
                                  record);
         }},
        {"image, secondary TFM scan", SecondaryTfmScanKind, realScan, 2, "kind 1",
         [&] { differenceToImageStep(scene.mapping, &scene.geometry, &blocks, 1, &output, &outputCount, record); }},
        {"image, no samples per beam", BeamScanKind, realScan, 0, "no samples per beam",
         [&] { differenceToImageStep(scene.mapping, &scene.geometry, &blocks, 1, &output, &outputCount, record); }},
        {"depth image, no scan", BeamScanKind, noScan, 2, "no such scan",
         [&] {
             depthToImageStep(scene.mapping, &scene.geometry, &blocks, 1, &output, &outputCount, record,
                              DepthPair::Boundaries);
         }},
        {"depth image, no samples per beam", BeamScanKind, beamsKey, 0, "no samples per beam",
         [&] {
             depthToImageStep(scene.mapping, &scene.geometry, &blocks, 1, &output, &outputCount, record,
                              DepthPair::SamplePath);
         }},
        {"depth line, no beams", BeamScanKind, realScan, 2, "no beams",
         [&] {
             depthToLineStep(scene.mapping, &scene.geometry, samples, 2, &output, &outputCount, times, record,
                             DepthPair::Boundaries);
         }},
        {"depth line, no scan", BeamScanKind, noScan, 2, "no such scan",
         [&] {
             depthToLineStep(scene.mapping, &scene.geometry, samples, 2, &output, &outputCount, times, record,
                             DepthPair::SamplePath);
         }},
    };
    resizeBuffer(&scene.geometry.palette, 2, 0);
    for (const auto &c : cases) {
        // The case before may have left scanKey naming a scan that does not exist, which setKind()
        // could not resolve. The kind is set while the key names the plain scan, and only then
        // does the key move to the case's own scan, so the scan with beams keeps its kind.
        scene.mapping.scanKey = plainKey;
        setKind(c.kind);
        scene.mapping.scanKey = c.scanKey;
        record.samplesPerBeam = c.samplesPerBeam;
        // Neither value can result from these calls, which pass one or two samples, so finding
        // both unchanged shows that the refused step wrote no output.
        output = &owner;
        outputCount = 17;
        c.run();
        EXPECT_TRUE(tookLoggedError(QString::fromLatin1(c.error))) << c.what;
        EXPECT_EQ(output, &owner) << c.what;
        EXPECT_EQ(outputCount, 17) << c.what;
        // The picture and the line are untouched, and the canvas is free.
        EXPECT_EQ(shown().pixel(1, 1), ground) << c.what;
        // An entry here would mean that a refused step had already begun to write colours.
        EXPECT_TRUE(scene.geometry.palette.buffer.isEmpty()) << c.what;
    }
}

} // namespace
