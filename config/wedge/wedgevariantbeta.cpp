/*
 * Works out where an inclined wedge puts the probe's centre on the part and adds the wedge's
 * angles to the geometry record. Angles are held in degrees: the matrix takes them so, while the
 * record and the tangent need radians.
 */
#include "config/wedge/wedgevariantbeta.h"

#include "config/probe/probeconfig.h"
#include "config/wedge/wedgesurroundings.h"

#include "param/core/paramlocker.h"

#include <QMatrix4x4>
#include <QVariant>
#include <QVector3D>

#include <cmath>

namespace {

// The wedge structure's flag that starts the wave mode at shear.
constexpr int kShearStart = 1;
constexpr double kRadiansPerDegree = M_PI / 180.0;

} // namespace

WedgeVariantBeta::WedgeVariantBeta(hmi::param::Param *parent, const QString &name)
    : WedgeParams(parent, name, kShearStart)
{
}

WedgeVariantBeta::~WedgeVariantBeta() = default;

bool WedgeVariantBeta::fillGeometryRecord(WedgeGeometryRecord &record)
{
    hmi::param::ParamLocker locker;
    // The base fills its share first, and its failure ends the call before any member here is
    // read.
    if (!WedgeParams::fillGeometryRecord(record) || !backHeight()->isValid())
        return false;
    record.backHeight = backHeight()->value();
    if (!cutAngle()->isValid())
        return false;
    record.cutAngle = cutAngle()->value() * kRadiansPerDegree;
    // Written without a validity test, unlike its neighbours, so an invalid refracted angle does
    // not make the call fail.
    record.refractedAngle = refractedAngle()->value() * kRadiansPerDegree;
    if (!roofAngle()->isValid())
        return false;
    record.roofAngle = roofAngle()->value() * kRadiansPerDegree;
    return true;
}

bool WedgeVariantBeta::probeCentrePoint(Point3D &point) const
{
    hmi::param::ParamLocker locker;
    const auto *probe = wedgesurroundings::followsProbe(this)
        ? dynamic_cast<const ProbeConfig *>(wedgesurroundings::probe(this))
        : nullptr;
    if (!probe || !probe->usesWedgePlacement()) {
        point = Point3D(length()->value(), centreShare * width()->value(), 0.0);
        return true;
    }
    // The cast only satisfies doubleValue(), which takes a non-const owner; the probe is just
    // read.
    auto *owner = const_cast<ProbeConfig *>(probe);
    const double probeLength = wedgesurroundings::doubleValue(owner, QStringLiteral("length"));
    const double probeWidth = wedgesurroundings::doubleValue(owner, QStringLiteral("width"));
    const double cut = cutAngle()->value();
    QMatrix4x4 turn;
    // Each rotate() multiplies on the right, so a mapped point is turned by the roof angle first
    // and by the cut second. Swapping the two lines moves the centre whenever both angles are
    // non-zero.
    turn.rotate(float(-cut), 0.0f, 1.0f, 0.0f);
    turn.rotate(float(roofAngle()->value()), 1.0f, 0.0f, 0.0f);
    // The transform works in single precision, as the probe's frame does.
    const QVector3D turned = turn.map(QVector3D(float(centreShare * probeLength + probeBackDistance()->value()),
                                                float(centreShare * probeWidth + probeSideDistance()->value()),
                                                float(-probeInset()->value())));
    const double lifted = double(turned.z()) + backHeight()->value();
    // The height above the part shifts x by its tangent share. With cut 45, roof 0, inset 0, back
    // height 10 and a point 10 along the face, x and z both turn to 7.07, the lifted height is
    // 17.07, and x ends at 24.14.
    point = Point3D(double(turned.x()) + std::tan(cut * kRadiansPerDegree) * lifted, double(turned.y()), 0.0);
    return true;
}
