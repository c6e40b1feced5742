/*
 * Lays a probe's elements out flat, numbers them, lifts them onto the wedge face and, given a
 * reference probe, carries the whole set into that probe's frame. placeProbe runs these steps in a
 * fixed order, as later ones read what earlier ones left in the workspace. Moves pass through one
 * point visitor, so elements, wedge points, centroid and axis point stay rigid together. Positive
 * z points into the part, so before any turn the wedge's body has negative z.
 */
#include "compute/laws/probeplacement.h"

#include "compute/laws/focallawstatus.h"
#include "support/axisrotations.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>

namespace {

// No law addresses more elements than its masks hold.
constexpr qint64 kPlacementMaxElements = 4096;
// Heights this close are equal, and a wedge angle this close to 0 is none,
// for the run of the tilted face.
constexpr double kPlacementHeightTolerance = 1e-9;
constexpr double kPlacementFlatAngle = 1e-9;

[[noreturn]] void placementRefuse()
{
    throw FocalLawStatus{FocalLawStatus::ProbeCannotBePlaced, 0, 0};
}

// Every point of an element, corners included.
template <typename Apply>
void placementEachElementPoint(ElementGeometry &element, Apply apply)
{
    apply(element.centre);
    apply(element.axisPoint);
    for (Point3D &corner : element.corners)
        apply(corner);
}

// Every point of the placement, elements, wedge points, centroid and axis
// point; not the probe axis.
template <typename Apply>
void placementEachPoint(ProbeLayoutWorkspace &workspace, Apply apply)
{
    for (ElementGeometry &element : workspace.elements)
        placementEachElementPoint(element, apply);
    for (Point3D &point : workspace.wedgePoints)
        apply(point);
    apply(workspace.centroid);
    apply(workspace.axisPoint);
}

void placementLayoutFlatArray(ProbeLayoutWorkspace &workspace, const ProbeDescription &d)
{
    const double w = d.elementWidth;
    const double l = d.elementLength;
    workspace.elements.clear();
    workspace.elements.reserve(d.elementCount);
    for (int i = 0; i < d.rows; ++i) {
        for (int j = 0; j < d.columns; ++j) {
            ElementGeometry element;
            // Centres lie half an element in from the grid's corner, then one width plus gap
            // apart: width 1, gap 0.5 and no offset give x = 0.5, 2.0, 3.5.
            const double x = w / 2 + d.gridOffsetX + (w + d.gapX) * j;
            const double y = l / 2 + d.gridOffsetY + (l + d.gapY) * i;
            element.centre = Point3D(x, y, 0.0);
            // One unit along the normal from the centre; both are later moved as points, so their
            // difference stays the element's direction.
            element.axisPoint = Point3D(x, y, 1.0);
            element.corners = {{Point3D(x - w / 2, y + l / 2, 0.0), Point3D(x + w / 2, y + l / 2, 0.0),
                                Point3D(x + w / 2, y - l / 2, 0.0), Point3D(x - w / 2, y - l / 2, 0.0)}};
            element.width = w;
            element.length = l;
            element.number = j + i * d.columns;
            workspace.elements.append(element);
        }
    }
    workspace.probeAxis = Point3D(0.0, 0.0, 1.0);
}

// Kind k starts on the last column when bit 0 is set, on the last row when
// bit 1 is, and runs down the rows first when bit 2 is; kind 0 is the
// grid's own order.
void placementRenumberElements(ProbeLayoutWorkspace &workspace, const ProbeDescription &d)
{
    const int kind = d.numbering;
    // A kind outside 0 to 7 keeps the grid's order instead of being refused.
    if (kind <= 0 || kind > 7)
        return;
    const bool lastColumn = kind & 1;
    const bool lastRow = kind & 2;
    const bool rowsFirst = kind & 4;
    QVector<ElementGeometry> ordered;
    ordered.reserve(workspace.elements.size());
    const int outer = rowsFirst ? d.columns : d.rows;
    const int inner = rowsFirst ? d.rows : d.columns;
    for (int a = 0; a < outer; ++a) {
        for (int b = 0; b < inner; ++b) {
            int row = rowsFirst ? b : a;
            int column = rowsFirst ? a : b;
            if (lastRow)
                row = d.rows - 1 - row;
            if (lastColumn)
                column = d.columns - 1 - column;
            // The lookup needs the list still in row-by-row order, as the flat layout leaves it.
            // With 3 columns and 2 rows, kind 1 takes grid indexes 2, 1, 0, 5, 4, 3 and kind 4
            // takes 0, 3, 1, 4, 2, 5.
            ElementGeometry element = workspace.elements.at(row * d.columns + column);
            element.number = ordered.size();
            ordered.append(element);
        }
    }
    workspace.elements = ordered;
}

void placementComputeBlockPoints(ProbeLayoutWorkspace &workspace, const ProbeDescription &d)
{
    const double a = d.extentA;
    const double b = d.extentB;
    const double h1 = d.height1;
    const double h2 = d.height2;
    // A tangent near zero would blow up the quotient, so the run is then 0; heights 20 and 10 at
    // 45 degrees give a run of 10.
    const bool noRun = std::abs(h1 - h2) <= kPlacementHeightTolerance || std::abs(d.wedgeAngle) < kPlacementFlatAngle;
    const double run = noRun ? 0.0 : (h1 - h2) / std::tan(d.wedgeAngle);
    const double rise = a * std::tan(d.secondWedgeAngle);
    // The order matters: elementsOutsideBlock takes entries 0 and 2 as the two sides in y.
    workspace.wedgePoints = {{Point3D(0.0, 0.0, 0.0), Point3D(b, 0.0, 0.0), Point3D(0.0, a, 0.0), Point3D(b, a, 0.0),
                              Point3D(b, a, -h1), Point3D(b, 0.0, -h1), Point3D(0.0, 0.0, -h2), Point3D(run, 0.0, -h1),
                              Point3D(0.0, a, -h2 - rise), Point3D(run, a, -h1 - rise)}};
}

void placementLayoutBlockArray(ProbeLayoutWorkspace &workspace, const ProbeDescription &d)
{
    // The turn about x must stay before the one about y, since the two do not commute.
    const auto tilt = [&d](Point3D &p) {
        rotateAboutX(p, -d.secondWedgeAngle);
        rotateAboutY(p, d.wedgeAngle);
    };
    const auto placeOnFace = [&](Point3D &p) {
        // The offset is measured along the untilted face, so it is added before the tilt, and the
        // lift by the second height comes last. With no offset, the grid frame's origin lands on
        // the wedge corner (0, 0, -height2).
        p += d.faceOffset;
        tilt(p);
        p.z() -= d.height2;
    };
    for (ElementGeometry &element : workspace.elements)
        placementEachElementPoint(element, placeOnFace);
    placeOnFace(workspace.centroid);
    // A direction takes the tilt alone; the offset and the lift would change where it points.
    tilt(workspace.probeAxis);
    placementComputeBlockPoints(workspace, d);
}

void placementBuildElements(ProbePlacement &placement)
{
    const ProbeDescription &d = placement.description;
    ProbeLayoutWorkspace &workspace = placement.workspace;
    // blockReferencePoint reads the surface and radius from the workspace, so they are copied
    // before it is called.
    workspace.contactSurface = d.contactSurface;
    workspace.curvatureRadius = d.curvatureRadius;
    workspace.gridOffset = Point2D(d.gridOffsetX, d.gridOffsetY);
    placementLayoutFlatArray(workspace, d);
    placementRenumberElements(workspace, d);
    // Without a wedge this mean stays the centroid; with one, the middle of the wedge replaces it
    // below.
    arrayCentre(placement);
    if (!d.hasWedge) {
        workspace.wedgePoints.fill(zeroPoint3D);
        workspace.axisPoint = zeroPoint3D;
        return;
    }
    placementLayoutBlockArray(workspace, d);
    workspace.centroid = Point3D(d.extentB / 2, d.extentA / 2, -d.height2 / 2);
    workspace.axisPoint = blockReferencePoint(placement);
}

} // namespace

void placeProbe(ProbePlacement &placement, const ProbeDescription &description, const ProbeDescription *reference,
                bool flag, const ProbeLayoutWorkspace &initial)
{
    // Widened before multiplying: 65536 by 65536 would not fit in 32 bits. The sign checks below
    // are still needed, as -4 by -8 also makes 32.
    const qint64 grid = qint64(description.columns) * qint64(description.rows);
    if (description.elementCount <= 0 || description.elementCount != grid || grid > kPlacementMaxElements
        || description.columns <= 0 || description.rows <= 0)
        placementRefuse();
    if (description.wedgeAngle == 0.0 && description.height1 != description.height2)
        placementRefuse();
    // Nothing is written until the checks have passed, so a refused description leaves the
    // placement as it was.
    placement.description = description;
    placement.flag = flag;
    placement.workspace = initial;
    placementBuildElements(placement);
    // Without a reference the probe stays in its own frame, and its rotation and offset are not
    // applied.
    if (reference) {
        const ProbeDescription &own = placement.description;
        // The probe first goes where its description puts it, turned and then moved; the steps
        // after that use the reference's values to change frame.
        rotateArrayAboutPivot(placement, own.rotation, own.pivot);
        translateArray(placement, own.offset);
        translateArray(placement, -reference->offset);
        translateArray(placement, -own.pivot);
        rotateArray(placement, -reference->rotation);
        translateArray(placement, own.pivot);
        translateArray(placement, reference->pivot - own.pivot);
    }
    // The moves above added to these totals; clearing them makes the totals count only what
    // happens after placing.
    placement.rotation = zeroPoint3D;
    placement.translation = zeroPoint3D;
}

void placeProbeDefault(ProbePlacement &placement, const ProbeDescription &description,
                       const ProbeDescription *reference, bool flag)
{
    placeProbe(placement, description, reference, flag, ProbeLayoutWorkspace());
}

void translateArray(ProbePlacement &placement, const Point3D &offset)
{
    placement.translation += offset;
    placementEachPoint(placement.workspace, [&offset](Point3D &p) { p += offset; });
}

void rotateArray(ProbePlacement &placement, const Point3D &angles)
{
    // The rightmost factor acts first, so points turn about x, then y, then z, about the origin.
    // The placement's rotation total is not touched here; rotateArrayAboutPivot adds to it.
    const Eigen::Quaterniond turn = Eigen::Quaterniond(Eigen::AngleAxisd(angles.z(), Eigen::Vector3d::UnitZ()))
        * Eigen::Quaterniond(Eigen::AngleAxisd(angles.y(), Eigen::Vector3d::UnitY()))
        * Eigen::Quaterniond(Eigen::AngleAxisd(-angles.x(), Eigen::Vector3d::UnitX()));
    placementEachPoint(placement.workspace, [&turn](Point3D &p) { p = turn * p; });
    placement.workspace.probeAxis = turn * placement.workspace.probeAxis;
}

void rotateArrayAboutPivot(ProbePlacement &placement, const Point3D &angles, const Point3D &pivot)
{
    // Brings the pivot to the origin, where rotateArray turns; the opposite move at the end
    // cancels this one in the translation total.
    translateArray(placement, -pivot);
    placement.rotation += angles;
    rotateArray(placement, angles);
    translateArray(placement, pivot);
}

void arrayCentre(ProbePlacement &placement)
{
    QVector<ElementGeometry> &elements = placement.workspace.elements;
    Point3D sum = zeroPoint3D;
    for (int i = 0; i < elements.size(); ++i) {
        sum += elements.at(i).centre;
        // Numbers follow the stored order, so the list must already be in its final order.
        elements[i].number = i;
    }
    placement.workspace.centroid = elements.isEmpty() ? zeroPoint3D : Point3D(sum / elements.size());
}

Point3D activeElementsCentre(const ProbePlacement &placement, const QVector<LawElement> &settings)
{
    const QVector<ElementGeometry> &elements = placement.workspace.elements;
    // When the lists differ in length, the surplus of the longer one is ignored.
    const int count = std::min(elements.size(), settings.size());
    Point3D sum = zeroPoint3D;
    int active = 0;
    for (int i = 0; i < count; ++i) {
        if (!settings.at(i).active)
            continue;
        sum += elements.at(i).centre;
        ++active;
    }
    // What is thrown is a bare integer, so a handler for FocalLawStatus does not catch it.
    if (active == 0)
        throw qint32(FocalLawStatus::NoEntryPoint);
    return sum / active;
}

bool elementsOutsideBlock(const ProbePlacement &placement)
{
    const ProbeLayoutWorkspace &workspace = placement.workspace;
    if (!placement.description.hasWedge)
        return false;
    // A turned probe can have its sides swapped in y, hence the min and max below. The x extent is
    // not tested, and a centre exactly on a limit counts as inside.
    const double y0 = workspace.wedgePoints[0].y();
    const double y1 = workspace.wedgePoints[2].y();
    const auto z = std::minmax_element(workspace.wedgePoints.begin(), workspace.wedgePoints.end(),
                                       [](const Point3D &a, const Point3D &b) { return a.z() < b.z(); });
    const double zLow = z.first->z();
    const double zHigh = z.second->z();
    return std::any_of(workspace.elements.begin(), workspace.elements.end(), [&](const ElementGeometry &element) {
        const Point3D &c = element.centre;
        return c.y() < std::min(y0, y1) || c.y() > std::max(y0, y1) || c.z() < zLow || c.z() > zHigh;
    });
}

Point3D blockReferencePoint(const ProbePlacement &placement)
{
    const ProbeDescription &d = placement.description;
    const double r = placement.workspace.curvatureRadius;
    const double halfA = d.extentA / 2;
    const double halfB = d.extentB / 2;
    switch (placement.workspace.contactSurface) {
    case 0:
        return Point3D(halfB, halfA, 0.0);
    case 1:
        // The footprint's edges lie on the cylinder, so the axis is one leg of a right triangle
        // away: radius 50 and extentA 60 give 40, taken as positive z for convex and negative for
        // concave.
        return Point3D(0.0, halfA, std::sqrt(r * r - halfA * halfA));
    case 2:
        return Point3D(halfB, 0.0, std::sqrt(r * r - halfB * halfB));
    case 3:
        return Point3D(0.0, halfA, -std::sqrt(r * r - halfA * halfA));
    case 4:
        return Point3D(halfB, 0.0, -std::sqrt(r * r - halfB * halfB));
    default:
        return zeroPoint3D;
    }
}
