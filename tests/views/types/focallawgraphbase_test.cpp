// The base of the focal-law graph views: the band positions of one law,
// kept inside the law's samples, and the drawn segment of every law of a
// fan of beams at known angles by the scan's kind, each handed to the
// view's hook before it is stored; scans without laws or of kinds without
// law geometry have none.
#include "../cursors/kinds/spreadbeamssolver.h"
#include "../viewdatafile.h"

#include "views/types/hviewfamilyecho.h"

#include "document/stages/framedecoder.h"

#include "config/scantypes/scantypes.h"

#include "config/layers/sourcescan.h"

#include "param/core/paramlocker.h"

#include "common/loggederrors.h"

#include <QCoreApplication>
#include <QtMath>

#include <cmath>
#include <memory>

namespace focallawgraphbasetest {

using namespace viewdatafile;

// The family itself, recording what its hook is handed; the hook marks each
// segment with its law, so that the stored segments show that it ran.
class RecordingEcho : public HViewFamilyEcho
{
public:
    RecordingEcho(const QString &fileKey, const QString &scanKey)
        : HViewFamilyEcho(WedgeDelayWindowViewType, fileKey, scanKey, Axis(FocalLawAxisKind), Axis(MetalPathAxisKind),
                          QString())
    {
    }
    ~RecordingEcho() override { shutdown(); }

    QVector<int> laws;
    QVector<Point3D> ends;

protected:
    void adjustBeamSegment(BeamSegment &segment, int law, const Point3D &end) override
    {
        laws.append(law);
        ends.append(end);
        segment.firstTag = law + 1;
    }
};

TEST(BandPositionsTest, aBandKeepsInsideItsOwnLawsSamples)
{
    struct Case
    {
        const char *what;
        int law;
        int first;
        int last;
        int perBeam;
        // The samples of the law kept, -1 for none.
        int keptFirst;
        int keptLast;
    };
    const Case cases[] = {
        {"inside the law", 1, 2, 5, 8, 2, 5},
        {"an end beyond the law's samples", 1, 5, 12, 8, 5, 7},
        {"both beyond: one sample, which a band that starts where it ends has not", 1, 9, 12, 8, -1, -1},
        {"a band that starts where it ends", 0, 3, 3, 8, -1, -1},
        {"an end before the start", 0, 5, 2, 8, -1, -1},
        {"a boundary that misses the law", 2, -1, 4, 8, -1, -1},
        {"no samples a law", 0, 0, 4, 0, -1, -1},
        {"the last law of a frame", 3, 0, 99, 8, 0, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QVector<QPair<qint32, qint32>> expected;
        for (int j = c.keptFirst; j >= 0 && j <= c.keptLast; ++j)
            expected.append(qMakePair(c.law * c.perBeam + j, j));
        const QVector<QPair<qint32, qint32>> positions =
            HViewFamilyEcho::bandPositions(c.law, c.first, c.last, c.perBeam);
        EXPECT_EQ(positions, expected);
        for (const auto &position : positions) {
            EXPECT_GE(position.first, c.law * c.perBeam);
            EXPECT_LT(position.first, (c.law + 1) * c.perBeam) << "a sample of the next law";
        }
    }
}

class BeamSegmentsTest : public ViewDataFileTest
{
protected:
    void TearDown() override
    {
        view.reset();
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }

    // Four beams of equal length from points along x, at known angles from
    // the depth axis.
    static constexpr double kLength = 20.0;
    static constexpr int kFanLaws = 4;
    static double angleOf(int law) { return qDegreesToRadians(-15.0 + 12.5 * law); }
    static double entryOf(int law) { return 1.5 * law; }
    static SpreadBeamsSolver::Ends endsOf(int law)
    {
        const double x = entryOf(law);
        return {x, 0.0, x + kLength * std::sin(angleOf(law)), kLength * std::cos(angleOf(law))};
    }
    // Where the law's samples start (the scan's start path along the beam)
    // and end (its stop path).
    Point3D pointAtPath(int law, double path) const
    {
        return Point3D(entryOf(law) + path * std::sin(angleOf(law)), 0.0, path * std::cos(angleOf(law)));
    }

    void showFan(const QString &scanType)
    {
        QVector<SpreadBeamsSolver::Ends> beams;
        for (int law = 0; law < kFanLaws; ++law)
            beams.append(endsOf(law));
        KindTaggedNode *fan =
            SpreadBeamsSolver::addScan(*file->configRoot(), QStringLiteral("fan%1").arg(++m_fans), beams, scanType);
        view.reset(new RecordingEcho(fileKey, fan->objectName()));
        hmi::param::ParamLocker locker;
        const SourceScan source(*fan);
        perBeam = source.sampleCount();
        startPath = source.startValue();
        stopPath = source.stopPath();
    }

    std::unique_ptr<RecordingEcho> view;
    int perBeam = 0;
    double startPath = 0.0;
    double stopPath = 0.0;

private:
    int m_fans = 0;
};

TEST_F(BeamSegmentsTest, eachLawsSegmentRunsBetweenItsFirstAndLastSampleCentresAtTheAngleItsKindGives)
{
    struct Case
    {
        QString scanType;
        // -1: each law its own angle; -2: every law the first law's; else
        // that angle for all.
        double angle;
    };
    const Case cases[] = {
        {BeamScan::typeName(), -1.0},
        {SecondaryTfmScan::typeName(), -2.0},
        {ScanTypeOmega::typeName(), 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scanType.toStdString());
        showFan(c.scanType);
        ASSERT_GT(perBeam, 0);
        const QList<BeamSegment> segments = view->beamSegments();
        ASSERT_EQ(segments.size(), kFanLaws);
        EXPECT_EQ(view->laws, QVector<int>({0, 1, 2, 3}));
        for (int law = 0; law < kFanLaws; ++law) {
            SCOPED_TRACE(law);
            const Point3D first = pointAtPath(law, startPath);
            const Point3D last = pointAtPath(law, stopPath);
            const Point3D pull = (last - first) * (HViewFamilyEcho::segmentShortening / perBeam);
            const BeamSegment &segment = segments.at(law);
            const double angle = c.angle == -1.0 ? angleOf(law) : c.angle == -2.0 ? angleOf(0) : c.angle;
            EXPECT_NEAR(segment.angle, angle, 1e-9);
            EXPECT_LT((segment.start - (first + pull)).norm(), 1e-9);
            EXPECT_LT((segment.end - (last - pull)).norm(), 1e-9);
            EXPECT_LT((view->ends.at(law) - last).norm(), 1e-9) << "the hook gets the beam's end";
            EXPECT_EQ(segment.firstTag, law + 1) << "stored after the hook";
            EXPECT_EQ(segment.secondTag, 0);
        }
        view.reset();
    }
}

TEST_F(BeamSegmentsTest, aScanOfAKindWithoutLawGeometryHasNoSegments)
{
    showFan(SettingsGroupBeta::typeName());
    EXPECT_TRUE(view->beamSegments().isEmpty());
    EXPECT_TRUE(view->laws.isEmpty());
    // The view's own point finds no beam on such a scan.
    const QStringList errors = takeLoggedErrors();
    EXPECT_EQ(errors.filter(QStringLiteral("has no beams")).size(), errors.size());
}

// The FMC scan of the data file records no laws.
class NoLawsTest : public BeamSegmentsTest
{
protected:
    QString writtenScanType() const override { return FmcScan::typeName(); }
};

TEST_F(NoLawsTest, aScanWithoutLawsHasNoSegmentsAndNoBandLists)
{
    view.reset(new RecordingEcho(fileKey, scanKey));
    EXPECT_TRUE(view->beamSegments().isEmpty());
    FrameDecoder decoder;
    decoder.pixelSources = {FrameSampleList(QVector<QPair<qint32, qint32>>{{1, 1}})};
    view->fillBandSampleLists(decoder, 0, 0.0, 10.0, 0, 3, HViewFamilyEcho::anyBeamVariant);
    EXPECT_TRUE(decoder.pixelSources.isEmpty());
    const QStringList errors = takeLoggedErrors();
    EXPECT_EQ(errors.filter(QStringLiteral("has no beams")).size(), errors.size());
}

} // namespace focallawgraphbasetest
