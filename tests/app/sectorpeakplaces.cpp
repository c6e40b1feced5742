/*
 * Predicts where the recorded peaks must lie in the part and checks a rendered picture against
 * that. peakPlacesOf and peakDepthsOf read the scan's beam records and follow each law from its
 * entry point along its steering angle, the first for x and the second for depth.
 * computedPeakPlaces wraps peakPlacesOf with a solver, the lock and a temporary file. Its result
 * goes to expectMarkedPeaks, which turns each x into a pixel row through rowOf and compares
 * colours there. Problems are reported as test failures, not exceptions.
 */
#include "sectorpeakplaces.h"

#include "compute/laws/focallawraypathsolver.h"
#include "compute/laws/focallawrecords.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configroot.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/fixedbeamssolver.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>
#include <cmath>

namespace sectorscandatafile {

namespace {

// Law angles are in degrees, while std::sin and std::cos take radians.
constexpr double kRadiansPerDegree = M_PI / 180.0;
// A row of rounding between the computed x and the row the view gives it.
constexpr int kRowTolerance = 1;

// The colour that most of the picture's column shows.
QRgb backgroundOf(const QImage &image, const QRect &picture, int column)
{
    // Counts the pixels of each colour down the column and takes the most frequent. On a tie the
    // lowest colour value wins, since the map is sorted by key. The picture needs at least one
    // row, as an empty map has no key to give.
    QMap<QRgb, int> counts;
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        ++counts[image.pixel(column, y)];
    return std::max_element(counts.cbegin(), counts.cend()).key();
}

// The colour nearest the row that is not the background, within the
// tolerance; the background when there is none.
QRgb colourNear(const QImage &image, int column, int row, QRgb background)
{
    // Goes outwards from the row: for row 50 it looks at 50, then 49, then 51. The bounds test
    // comes first in the condition, so no pixel outside the image is read.
    for (int d = 0; d <= kRowTolerance; ++d) {
        for (const int y : {row - d, row + d}) {
            if (y >= 0 && y < image.height() && image.pixel(column, y) != background)
                return image.pixel(column, y);
        }
    }
    return background;
}

} // namespace

// Scales x linearly to rows: with lowX 10, highX 30 and height 200, an x of 15 falls in row 5 *
// 200 / 20 = 50. floor sends an x just below lowX to row -1, where a plain cast would give 0 and
// hide that it is outside. highX itself gives the height, one past the last row. The two limits
// must differ.
int PeakPlaces::rowOf(int marked, int frame, int height) const
{
    return int(std::floor((x[marked][frame] - lowX) * height / (highX - lowX)));
}

PeakPlaces peakPlacesOf(KindTaggedNode &scan)
{
    PeakPlaces places;
    auto *beams = dynamic_cast<BeamRecordTable *>(scan.scanParameters()->beamRecords());
    if (!beams) {
        // The ASSERT macros return no value and so cannot be used here; the failure is recorded
        // and the places are returned as zeros.
        ADD_FAILURE() << "the scan has no beam records";
        return places;
    }
    // Not null, so that a refusal is told in words.
    QString refusal(QLatin1String(""));
    if (!beams->checkValid(&refusal)) {
        ADD_FAILURE() << refusal.toStdString();
        return places;
    }
    const FocalLaws laws = focalLawsOf(beams->records());
    // The code below indexes the laws up to kLaws - 1, so another count stops here.
    if (laws.size() != kLaws) {
        ADD_FAILURE() << "the scan has " << laws.size() << " laws, not " << kLaws;
        return places;
    }
    // Each sample's centre lies along its law's sound path from the entry
    // point, at the steering angle, from the start to the stop of the path.
    const double start = scan.scanParameters()->startPath()->variantValue().toDouble();
    const double stop =
        static_cast<hmi::param::Leaf *>(scan.child(QStringLiteral("stopPath")))->variantValue().toDouble();
    const auto xAlong = [&](int law, double along) {
        return laws.at(law).receive.entryPoint.x() + along * std::sin(lawAngle(law) * kRadiansPerDegree);
    };
    // Along one beam x changes linearly, so its extremes lie at the path's two ends. Taking the
    // minimum and maximum of all four values works whichever way the beams lean.
    const double ends[] = {xAlong(0, start), xAlong(0, stop), xAlong(kLaws - 1, start), xAlong(kLaws - 1, stop)};
    places.lowX = *std::min_element(std::begin(ends), std::end(ends));
    places.highX = *std::max_element(std::begin(ends), std::end(ends));
    for (int m = 0; m < kMarked; ++m) {
        for (int k = 0; k < kFrames; ++k) {
            const int sample = peakSample(kMarkedBeams[m], k);
            // The half puts the peak at the middle of its sample: with a path from 10 to 110 in
            // 100 samples, sample 30 lies at 40.5 along the path.
            places.x[m][k] = xAlong(kMarkedBeams[m], start + (sample + 0.5) * (stop - start) / kSamples);
        }
    }
    return places;
}

// Differs from peakPlacesOf in taking the cosine for depth and in measuring to the sample's start,
// without the half: sample 30 of 100 between 10 and 110 lies at 40 along the path. After a failure
// the result is empty, so a caller must check its size before indexing.
PeakDepths peakDepthsOf(KindTaggedNode &scan)
{
    auto *beams = dynamic_cast<BeamRecordTable *>(scan.scanParameters()->beamRecords());
    if (!beams) {
        ADD_FAILURE() << "the scan has no beam records";
        return {};
    }
    const FocalLaws laws = focalLawsOf(beams->records());
    if (laws.size() != kLaws) {
        ADD_FAILURE() << "the scan has " << laws.size() << " laws, not " << kLaws;
        return {};
    }
    const double start = scan.scanParameters()->startPath()->variantValue().toDouble();
    const double stop =
        static_cast<hmi::param::Leaf *>(scan.child(QStringLiteral("stopPath")))->variantValue().toDouble();
    PeakDepths depths(static_cast<std::size_t>(kLaws));
    for (int b = 0; b < kLaws; ++b) {
        for (int k = 0; k < kFrames; ++k) {
            const double along = start + peakSample(b, k) * (stop - start) / kSamples;
            depths[std::size_t(b)][std::size_t(k)] =
                laws.at(b).receive.entryPoint.z() + along * std::cos(lawAngle(b) * kRadiansPerDegree);
        }
    }
    return depths;
}

PeakPlaces computedPeakPlaces()
{
    // The solver is declared before the object that installs it and therefore outlives it, as
    // locals are destroyed in reverse order.
    FocalLawRayPathSolver solver;
    ScopedRayPathSolver installed(&solver);
    hmi::param::ParamLocker locker;
    FileNode *file = appendFile();
    const PeakPlaces places = peakPlacesOf(*static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0)));
    // The places are plain numbers held by value, so they stay valid once the file is gone.
    fileList()->remove(file);
    return places;
}

void expectMarkedPeaks(const QImage &image, const QRect &picture, const PeakPlaces &places, QVector<QRgb> colours)
{
    // Noted before the loop, because colours fills up during frame 0 and would no longer be empty.
    // It is a parameter by value, so the caller's list stays as it was.
    const bool learnt = colours.isEmpty();
    for (int k = 0; k < kFrames; ++k) {
        // A quarter into the frame's column, clear of a cursor's line across
        // the middle of the picture.
        const int column = picture.left() + int((k + 0.25) * picture.width() / kFrames);
        for (int m = 0; m < kMarked; ++m) {
            SCOPED_TRACE(testing::Message()
                         << "beam " << kMarkedBeams[m] << " in frame " << k << " at column " << column);
            const int row = picture.top() + places.rowOf(m, k, picture.height());
            ASSERT_TRUE(picture.contains(column, row)) << "row " << row << " lies in the picture";
            const QRgb background = backgroundOf(image, picture, column);
            if (learnt && k == 0)
                colours.append(colourNear(image, column, row, background));
            // colourNear returns the background when it finds no peak, so a colour learnt from an
            // empty place fails here.
            ASSERT_NE(colours.at(m), background) << "the peak shows beside the picture's background";
            QVector<int> rows;
            for (int y = picture.top(); y <= picture.bottom(); ++y) {
                if (image.pixel(column, y) == colours.at(m))
                    rows.append(y);
            }
            ASSERT_FALSE(rows.isEmpty()) << "the colour " << std::hex << colours.at(m) << " shows";
            // The rows were gathered from the top down, so the first and last bound all the
            // others. For row 50, matches at 49 to 51 pass, while a further one at 80 fails the
            // second check.
            EXPECT_LE(row - kRowTolerance, rows.first()) << "the peak shows " << row - rows.first() << " rows above";
            EXPECT_GE(row + kRowTolerance, rows.last()) << "the peak shows " << rows.last() - row << " rows below";
        }
    }
    // std::unique drops only neighbouring duplicates, hence the sort. It works on a copy, which
    // leaves colours in the order of the marked beams.
    QVector<QRgb> distinct = colours;
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()) - distinct.begin(), kMarked)
        << "each marked level has a colour of its own";
}

} // namespace sectorscandatafile
