// Where a scan's probes stand for the ray computations, and the tandem
// crossing of a pair of single-element probes on a curved part: the two
// paths of the first beam end where they meet.

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/probe/proberecord.h"
#include "config/registeredtypes.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"

#include "common/configfilefixture.h"

#include "common/probewedge.h"
#include "fixedbeamssolver.h"

#include <QPointer>

#include <cmath>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

constexpr double kPi = 3.14159265358979323846;

// A configuration with a transmitting probe T of type 1 and a receiving
// probe R of type 2, both on wedges.
class ProbePlacementsTest : public ConfigFileTest
{
protected:
    void SetUp() override
    {
        ConfigFileTest::SetUp();
        ParamLocker locker;
        transmitter = probeOf(QStringLiteral("T"), ProbeVariantAlpha::typeName());
        receiver = probeOf(QStringLiteral("R"), ProbeVariantBeta::typeName());
    }

    ProbeConfig *probeOf(const QString &name, const QString &type)
    {
        auto *probe = static_cast<ProbeConfig *>(config->probes()->createElement(name, type));
        setProbeWedgeClass(probe, WedgeParams::typeName());
        return probe;
    }

    // The probe's position group set to these offsets and skew.
    static WedgePositionParams *placed(ProbeConfig *probe, double index, double scan, double skew)
    {
        ParamLocker locker;
        WedgePositionParams *position = probe->wedgePosition();
        position->indexOffset()->setValue(index);
        position->scanOffset()->setValue(scan);
        position->rotationZ()->setValue(skew);
        return position;
    }

    // The part's geometry with the face of both wedges that fits it.
    void setGeometry(unsigned geometry, int face)
    {
        ParamLocker locker;
        config->part()->partGeometry()->setValueFromVariant(geometry);
        config->part()->firstWeld()->child(QStringLiteral("direction"))->setValueFromVariant(0u);
        for (ProbeConfig *probe : {transmitter, receiver})
            probe->wedge()->contactSurface()->setValue(FiveWayChoiceG(face));
    }

    template <typename T>
    ScanConfig *appendPair()
    {
        QPointer<Param> made;
        {
            ParamLocker locker;
            made = config->scans()->append(T::typeName());
        }
        auto *scan = dynamic_cast<T *>(made.data());
        [&] { ASSERT_NE(scan, nullptr) << T::typeName().toStdString(); }();
        ParamLocker locker;
        ScanConfig *parameters = scan->scanParameters();
        parameters->probeNameTx()->setValue(QStringLiteral("T"));
        parameters->separateRxProbe()->setValue(true);
        parameters->probeNameRx()->setValue(QStringLiteral("R"));
        return parameters;
    }

    ProbeConfig *transmitter = nullptr;
    ProbeConfig *receiver = nullptr;
};

TEST_F(ProbePlacementsTest, eachProbeStandsWhereItsPositionPutsIt)
{
    ScanConfig *scan = appendPair<BeamScan>();
    placed(transmitter, 12.0, -3.0, 90.0);
    placed(receiver, -7.5, 4.0, 30.0);
    ProbeRecord tx;
    ProbeRecord rx;
    tx.rotationX = rx.rotationY = 9.0;
    ParamLocker locker;
    scan->fillProbePlacements(tx, rx);
    const struct
    {
        const char *what;
        const ProbeRecord &placement;
        double rotationZ;
        double x;
        double y;
    } cases[] = {{"transmitter", tx, 0.0, -12.0, 3.0}, {"receiver", rx, 60.0 * kPi / 180.0, 7.5, -4.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.placement.rotationX, 0.0);
        EXPECT_EQ(c.placement.rotationY, 0.0);
        EXPECT_NEAR(c.placement.rotationZ, c.rotationZ, 1e-12) << "a quarter turn less the skew";
        EXPECT_DOUBLE_EQ(c.placement.offsetX, c.x);
        EXPECT_DOUBLE_EQ(c.placement.offsetY, c.y);
        EXPECT_DOUBLE_EQ(c.placement.offsetZ, 0.0) << "a flat part";
    }
}

TEST(TandemCrossing, thePathsEndWhereTheTriangleOverTheProbesCloses)
{
    // From each probe the path runs at the chord angle less its refracted
    // angle; on a flat face the chord angle is a quarter turn.
    const double flat = 1e12;
    const struct
    {
        const char *what;
        double b;
        double radius;
        double receiverAngle;
        double transmitterAngle;
        bool crossed;
        double dR;
        double dT;
    } cases[] = {
        {"symmetric, flat", 40.0, flat, 45.0, 45.0, true, 40.0 / std::sqrt(2.0), 40.0 / std::sqrt(2.0)},
        {"thirty and sixty, flat", 30.0, flat, 30.0, 60.0, true, 15.0 * std::sqrt(3.0), 15.0},
        // Chord angle 60 degrees on a face of radius b: the triangle is
        // equilateral with both paths at 30 degrees.
        {"curved", 20.0, 20.0, 30.0, 30.0, true, 20.0 / std::sqrt(3.0), 20.0 / std::sqrt(3.0)},
        {"a face narrower than the chord", 50.0, 20.0, 30.0, 30.0, false, 0.0, 0.0},
        {"paths that part", 30.0, flat, 95.0, 30.0, false, 0.0, 0.0},
        {"probes at one place", 0.0, 20.0, 30.0, 30.0, false, 0.0, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BeamRecord beam;
        beam.transmit.endPoint[2] = 100.0;
        beam.receive.startPoint[0] = c.b;
        beam.receive.endPoint[0] = c.b;
        beam.receive.endPoint[2] = 100.0;
        EXPECT_EQ(BeamRecordTable::crossTandem(beam, c.b, c.radius, c.receiverAngle, c.transmitterAngle), c.crossed);
        const double rz = c.crossed ? c.dR : 100.0;
        const double tz = c.crossed ? c.dT : 100.0;
        EXPECT_NEAR(beam.receive.endPoint[2], rz, 1e-4) << "along the old path, at the distance";
        EXPECT_NEAR(beam.receive.endPoint[0], c.b, 1e-4);
        EXPECT_NEAR(beam.transmit.endPoint[2], tz, 1e-4);
        EXPECT_EQ(beam.transmit.endPoint[0], 0.0);
    }
}

TEST_F(ProbePlacementsTest, onlyATandemPairOnACurvedPartCrossesItsFirstBeam)
{
    FixedBeamsSolver solver;
    solver.setBeamCount(2);
    solver.prototype.transmit.endPoint[2] = 100.0;
    solver.prototype.receive.endPoint[2] = 100.0;
    const ScopedRayPathSolver installed(&solver);
    const auto records = [](ScanConfig *scan) {
        ParamLocker locker;
        auto *table = static_cast<BeamRecordTable *>(scan->beamRecords());
        table->updateIfNeeded();
        return std::make_pair(table->records(), table->statusCode());
    };
    {
        // A single-element scan is never acquired beside the first scan.
        ParamLocker locker;
        config->scans()->clear();
    }
    ScanConfig *tandem = appendPair<SettingsGroupBeta>();
    setGeometry(1u, 2);
    {
        // The wedges' shear wave: in the longitudinal mode they are cut
        // beyond the critical angle.
        ParamLocker locker;
        tandem->element()->child(QStringLiteral("waveMode"))->setValueFromVariant(1u);
    }
    // A probe on a curved part stands along or across its axis.
    placed(transmitter, 0.0, 0.0, 0.0);
    placed(receiver, 0.0, 0.0, 0.0);
    {
        ParamLocker locker;
        tandem->separateRxProbe()->setValue(false);
        tandem->separateRxProbe()->setValue(true);
        tandem->probeNameRx()->setValue(QStringLiteral("R"));
    }
    const auto [together, togetherStatus] = records(tandem);
    ASSERT_EQ(together.size(), 2);
    EXPECT_EQ(togetherStatus, 0);
    EXPECT_EQ(together.at(0).receive.endPoint[2], 100.0) << "probes at one place are never crossed";

    placed(receiver, 0.0, 30.0, 0.0);
    const auto [crossed, crossedStatus] = records(tandem);
    ASSERT_EQ(crossed.size(), 2);
    EXPECT_EQ(crossedStatus, 0);
    EXPECT_LT(crossed.at(0).receive.endPoint[2], 100.0) << "the first beam ends where its paths meet";
    EXPECT_LT(crossed.at(0).transmit.endPoint[2], 100.0);
    EXPECT_EQ(crossed.at(1).receive.endPoint[2], 100.0) << "the other beams as the solver gave them";

    setGeometry(0u, 0);
    const auto [flat, flatStatus] = records(tandem);
    ASSERT_EQ(flat.size(), 2);
    EXPECT_EQ(flat.at(0).receive.endPoint[2], 100.0) << "a flat part is never crossed";
}

} // namespace
