#include "compute/laws/probedescription.h"

#include "config/probe/proberecord.h"
#include "param/enums/probeusertype.h"

#include <cmath>

namespace {

// The computation's probe kinds, from the user's type of probe: a single
// row of elements, several rows, or a conventional element.
qint32 probeDescriptionKind(qint32 userType)
{
    switch (userType) {
    case PhasedArrayUserType:
        return ProbeDescription::LinearArray;
    case TwoRowPhasedArrayUserType:
        return ProbeDescription::MultiRowArray;
    default:
        return ProbeDescription::ConventionalElement;
    }
}

} // namespace

ProbeDescription probeDescriptionOf(const ProbeRecord &record)
{
    ProbeDescription description;
    description.kind = probeDescriptionKind(record.userType);
    // A probe turned nearer a quarter turn than none runs across the part.
    description.orientation = std::abs(std::sin(record.rotationZ)) > std::abs(std::cos(record.rotationZ))
        ? ProbeDescription::AcrossPart
        : ProbeDescription::AlongPart;
    description.elementCount = record.elementCount;
    description.columns = record.elementsDim1;
    description.rows = record.elementsDim2;
    description.gapX = record.gapDim1;
    description.gapY = record.gapDim2;
    description.elementWidth = record.elementSizeDim1;
    description.elementLength = record.elementSizeDim2;
    description.gridOffsetX = record.elementOffsetDim1;
    description.gridOffsetY = record.elementOffsetDim2;
    description.numbering = record.elementLayout;
    description.frequency = record.frequency;
    description.largeArray = record.extendedAperture;

    const WedgeGeometryRecord &wedge = record.wedge;
    description.hasWedge = wedge.hasWedge;
    description.contactSurface = wedge.contactSurface;
    description.height1 = wedge.height;
    description.height2 = wedge.backHeight;
    // The wedge's length runs along the array.
    description.extentA = wedge.width;
    description.extentB = wedge.length;
    description.wedgeAngle = wedge.cutAngle;
    description.secondWedgeAngle = wedge.roofAngle;
    description.faceOffset = Point3D(wedge.probeBackDistance, wedge.probeSideDistance, wedge.probeInset);
    description.curvatureRadius = wedge.radius;
    description.wedgeVelocity = wedge.velocity;

    // The scan turns and moves the probe about the origin of its frame.
    description.rotation = Point3D(record.rotationX, record.rotationY, record.rotationZ);
    description.offset = Point3D(record.offsetX, record.offsetY, record.offsetZ);
    return description;
}
