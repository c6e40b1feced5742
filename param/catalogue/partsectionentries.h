#pragma once

// The member classes of the part section, one row each in the order in
// which the section builds them: X(Name, Parent, members). The section's
// header declares them inside its class, its source defines them.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/doubleiotaparamchild.h"
#include "param/values/enumleaffamilies.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/groupnodetypes.h"

using PartShapeParent = hmi::param::EnumParam<ThreeWayChoiceE>;
using PartSideParent = hmi::param::LeafParam<TwoWayChoiceL>;

#define QUILLON_PART_SECTION_ENTRIES(X) \
    X(PartName, StringLeaf, QUILLON_LABEL("Part name") QUILLON_SECOND_LABEL("Name of the part") QUILLON_DESCRIPTION("Name of the inspected part") QUILLON_GROUP_LABEL("Identification")) \
    X(PartReference, StringLeaf, QUILLON_LABEL("Reference") QUILLON_SECOND_LABEL("Part reference") QUILLON_DESCRIPTION("Reference of the inspected part") QUILLON_GROUP_LABEL("Identification")) \
    X(SurfaceTemperature, DoubleMuParam, QUILLON_LABEL("Surface temperature") QUILLON_SECOND_LABEL("Temperature") QUILLON_DESCRIPTION("Temperature of the part's surface")) \
    X(MaterialName, StringLeaf, QUILLON_LABEL("Material") QUILLON_SECOND_LABEL("Material name") QUILLON_DESCRIPTION("Name of the part's material") QUILLON_GROUP_LABEL("Material")) \
    X(MaterialGrade, StringLeaf, QUILLON_LABEL("Grade") QUILLON_SECOND_LABEL("Grade") QUILLON_DESCRIPTION("Grade of the material") QUILLON_GROUP_LABEL("Material")) \
    X(HeatNumber, StringLeaf, QUILLON_LABEL("Heat number") QUILLON_SECOND_LABEL("Heat number") QUILLON_DESCRIPTION("Heat number of the material") QUILLON_GROUP_LABEL("Material")) \
    X(LongitudinalVelocity, DoubleIotaParamChild, QUILLON_LABEL("Longitudinal velocity") QUILLON_SECOND_LABEL("Longitudinal velocity") QUILLON_DESCRIPTION("Velocity of longitudinal waves") QUILLON_GROUP_LABEL("Velocities") QUILLON_DEFAULT(5.92)) \
    X(ShearVelocity, DoubleIotaParamChild, QUILLON_LABEL("Shear velocity") QUILLON_SECOND_LABEL("Shear velocity") QUILLON_DESCRIPTION("Velocity of shear waves") QUILLON_GROUP_LABEL("Velocities") QUILLON_DEFAULT(3.23)) \
    X(PartThickness, LengthLeaf, QUILLON_LABEL("Thickness") QUILLON_SECOND_LABEL("Part thickness") QUILLON_DESCRIPTION("Wall thickness of the part") QUILLON_GROUP_LABEL("Geometry") QUILLON_DEFAULT(10.0) QUILLON_FLAGS(16) QUILLON_MAXIMUM(1000.0) QUILLON_MINIMUM(0.0) QUILLON_STEP(0.1)) \
    X(PartOwner, StringLeaf, QUILLON_LABEL("Owner") QUILLON_SECOND_LABEL("Owner") QUILLON_DESCRIPTION("Owner of the part")) \
    X(PartSite, StringLeaf, QUILLON_LABEL("Site") QUILLON_SECOND_LABEL("Site") QUILLON_DESCRIPTION("Site of the inspection")) \
    X(PartDrawing, StringLeaf, QUILLON_LABEL("Drawing") QUILLON_SECOND_LABEL("Drawing") QUILLON_DESCRIPTION("Drawing of the part")) \
    X(PartComment, StringLeaf, QUILLON_LABEL("Comment") QUILLON_SECOND_LABEL("Comment") QUILLON_DESCRIPTION("Comment on the part")) \
    X(Attenuation, DoubleKappaParam, QUILLON_LABEL("Attenuation") QUILLON_SECOND_LABEL("Material attenuation") QUILLON_DESCRIPTION("Attenuation of the material") QUILLON_DECIMALS(4) QUILLON_DEFAULT(0.0) QUILLON_FLAGS(21) QUILLON_MAXIMUM(10.0) QUILLON_MINIMUM(0.0) QUILLON_STEP(1.0)) \
    X(PartShape, PartShapeParent, QUILLON_LABEL("Shape") QUILLON_SECOND_LABEL("Part shape") QUILLON_DESCRIPTION("Shape of the part")) \
    X(InspectedSide, PartSideParent, QUILLON_LABEL("Inspected side") QUILLON_SECOND_LABEL("Side") QUILLON_DESCRIPTION("Side from which the part is inspected") QUILLON_FLAGS(16) QUILLON_VERSION(2)) \
    X(PartLength, LengthLeaf, QUILLON_LABEL("Length") QUILLON_SECOND_LABEL("Part length") QUILLON_DESCRIPTION("Length of the part") QUILLON_DECIMALS(1) QUILLON_DEFAULT(100.0) QUILLON_MAXIMUM(10000.0) QUILLON_MINIMUM(0.1) QUILLON_STEP(10.0)) \
    X(PartDiameter, LengthLeaf, QUILLON_LABEL("Diameter") QUILLON_SECOND_LABEL("Diameter") QUILLON_DESCRIPTION("Outer diameter of the part") QUILLON_GROUP_LABEL("Geometry") QUILLON_DEFAULT(50.0) QUILLON_FLAGS(0x11) QUILLON_MAXIMUM(1000.0) QUILLON_MINIMUM(0.5)) \
    X(PartVolume, ComputedLengthLeaf, ) \
    X(PartProfile, hmi::param::GroupNodeTypeT, ) \
    X(PartWeldGeometry, hmi::param::GroupNodeTypeP, )
