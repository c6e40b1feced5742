/*
 * Steers both beams, finds where they enter the part and sets each focal point where its beam
 * meets its depth. With the automatic angle, a pass ends by choosing a common angle from entries
 * found at the old one, so compute() runs further passes to bring entries and angle together. The
 * angle is carried between passes in the laws' beamAngle.
 */
#include "compute/laws/pairgenerator.h"

#include "compute/laws/focallawstatus.h"
#include "compute/laws/surfaceraymodel.h"
#include "compute/laws/surfaceraymodelfactory.h"
#include "support/axisrotations.h"

#include <array>
#include <cmath>

double xAtDepthAlongBeam(const Point3D &entry, double angle, double depth)
{
    // Written as a negated less-than so that a NaN angle is thrown on too. At 45 degrees from x 10
    // and z 0, depth 20 is reached at x 30.
    if (!(std::abs(angle) < PairGenerator::kLimitAngle))
        throw qint32(FocalLawStatus::NoEntryPoint);
    return entry.x() + std::tan(angle) * (depth - entry.z());
}

PairGenerator::PairGenerator(std::shared_ptr<LawSetup> setup)
    : LawGenerator(std::move(setup))
    , m_transmitModel(makeSurfaceRayModel(side(LawSetup::TransmitSide).description.contactSurface))
    , m_receiveModel(makeSurfaceRayModel(receiveProbe().description.contactSurface))
{
    // With both models certain to exist, pass() can use them without a test.
    if (!m_transmitModel || !m_receiveModel)
        throw qint32(FocalLawStatus::NoEntryPoint);
}

PairGenerator::~PairGenerator() = default;

double PairGenerator::settledValue() const
{
    // Truncating makes tiny changes count as settled: 0.5234 and 0.5239 both give 523.
    return laws().isEmpty() ? 0.0 : std::trunc(laws().first().receive.beamAngle * kPairAngleScale);
}

void PairGenerator::compute()
{
    m_passes = 0;
    do {
        m_previousAngle = settledValue();
        for (FocalLaw &law : laws())
            pass(law);
        ++m_passes;
    } while (params().autoPairAngle && m_passes < kMaxPasses && settledValue() != m_previousAngle);
}

void PairGenerator::pass(FocalLaw &law) const
{
    const BeamSetParams &p = params();
    // The arrays run transmit, then receive, as the cast to LawSetup::Side below relies on.
    const std::array<LawSide *, 2> sides{{&law.transmit, &law.receive}};
    const std::array<const SurfaceRayModel *, 2> models{{m_transmitModel.get(), m_receiveModel.get()}};
    const std::array<double, 2> depths{{p.secondFocusValue, p.focalDistance}};
    // Later automatic passes keep the angle already found; two angles of exactly 0 count as not
    // yet set.
    if (!(p.autoPairAngle && (law.transmit.beamAngle != 0.0 || law.receive.beamAngle != 0.0))) {
        law.transmit.beamAngle = p.startAngle;
        law.receive.beamAngle = p.startAngle;
    }
    std::array<Point3D, 2> entries;
    std::array<Point3D, 2> directions;
    for (int i = 0; i < 2; ++i) {
        const PlacedProbe &probe = side(LawSetup::Side(i));
        directions[i] = Point3D(0.0, 0.0, 1.0);
        rotateAboutY(directions[i], sides[i]->beamAngle);
        const SurfaceRayModel::DirectedEntry entry =
            models[i]->entryPointForDirection(sides[i]->referencePoint, probe.description, p.partVelocity,
                                              directions[i], probe.placement.workspace.axisPoint);
        if (!entry.point.allFinite())
            throw qint32(FocalLawStatus::NoEntryPoint);
        entries[i] = entry.point;
        // The model's tilt joins the steering, so the beam angle taken below contains both.
        rotateAboutY(directions[i], entry.tilt);
    }
    const double x0 = entries[0].x();
    const double x1 = entries[1].x();
    if (p.autoPairAngle && x1 > x0 && depths[1] != depths[0]) {
        // For entries at z 0, x 0 and 20 with depths 40 and 20, the tangent is -20 / -20, so 45
        // degrees: both beams reach x 40. A negative result becomes 0.
        const double common = std::max(0.0, std::atan((x0 - x1) / (depths[1] - depths[0])));
        for (int i = 0; i < 2; ++i) {
            rotateAboutY(directions[i], common - sides[i]->beamAngle);
            sides[i]->beamAngle = common;
        }
    }
    for (int i = 0; i < 2; ++i) {
        LawSide &side = *sides[i];
        const double beam = std::atan2(directions[i].x(), directions[i].z());
        side.focalPoint =
            Point3D(xAtDepthAlongBeam(entries[i], beam, depths[i]), entries[i].y() + p.indexOffset, depths[i]);
        side.thirdPoint = side.focalPoint;
        side.entryPoint = entries[i];
    }
}
