#pragma once

#include "compute/laws/focallaw.h"             // LawElement
#include "compute/laws/probedescription.h"     // held by value
#include "compute/laws/probelayoutworkspace.h" // held by value

// Where a probe's elements stand: laid out on their grid, numbered, tilted
// onto the wedge face and, for the second probe of a pair, expressed in the
// frame of the first. The placement keeps its own copy of the description,
// so that it can outlive the caller's.
struct ProbePlacement
{
    ProbeDescription description;
    // What the probe has been turned and moved by since it was placed.
    Point3D rotation = zeroPoint3D;
    Point3D translation = zeroPoint3D;
    bool flag = false;
    ProbeLayoutWorkspace workspace;

    const ElementGeometry &element(int index) const { return workspace.elements.at(index); }
    const QVector<ElementGeometry> &elements() const { return workspace.elements; }
};

// Places the described probe, relative to the reference one when there is
// one. Throws FocalLawStatus code 26 (ProbeCannotBePlaced) when the element
// count is 0, is not the grid's, exceeds the elements any law can hold, or
// when a zero wedge angle comes with unequal wedge heights.
void placeProbe(ProbePlacement &placement, const ProbeDescription &description, const ProbeDescription *reference,
                bool flag, const ProbeLayoutWorkspace &initial);
void placeProbeDefault(ProbePlacement &placement, const ProbeDescription &description,
                       const ProbeDescription *reference, bool flag);

// Moves every point; the probe axis is a direction and stays.
void translateArray(ProbePlacement &placement, const Point3D &offset);
// Turns every point and the probe axis by Rz(z)·Ry(y)·Rx(-x), in radians.
void rotateArray(ProbePlacement &placement, const Point3D &angles);
// The same about the pivot; the angles add to the placement's rotation.
void rotateArrayAboutPivot(ProbePlacement &placement, const Point3D &angles, const Point3D &pivot);
// The centroid becomes the mean of the element centres, and each element's
// number its index.
void arrayCentre(ProbePlacement &placement);
// The mean centre of the elements active in the law side's list; throws
// the integer FocalLawStatus::NoEntryPoint when none is.
Point3D activeElementsCentre(const ProbePlacement &placement, const QVector<LawElement> &settings);
// Whether an element centre lies beside the wedge or above or below it.
// False for a probe without elements or without a wedge.
bool elementsOutsideBlock(const ProbePlacement &placement);
// The contact's reference point: the middle of a flat footprint, the point
// on a cylinder's axis for a curved one (inside the part when convex).
Point3D blockReferencePoint(const ProbePlacement &placement);
