/*
 * Holds the part section's members as one macro table, so that the class declaration and the
 * definitions expand the same rows and cannot drift apart. Whoever expands the table passes a
 * macro taking a name, a parent class and a run of member macros. Row order is build order, and
 * some later rows need earlier ones: the radius leaf is constructed with the diameter, and the
 * surface option node with the surface model node. The constants ahead of the table feed its
 * default entries and have to agree with the limits given in the same rows or computed by the
 * parent classes.
 */
#pragma once

// The member classes of the part section, one row each in the order in
// which the section builds them: X(Name, Parent, members). The section's
// header declares them inside its class, its source defines them.

#include "config/part/materialleaves.h"
#include "config/part/offeredtextleaf.h"
#include "config/part/partgeometryleaves.h"
#include "config/part/partlengthleaves.h"
#include "config/part/partsurfacenodes.h"

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"

// The defaults the section starts with, in the stored units (mm, mm/µs).
namespace partsection {
// Millimetres per microsecond are the same as kilometres per second, so this is 5920 m/s; a value
// typed in m/s would be a thousand times too large. The velocity rows state neither a minimum nor
// a maximum, so nothing in the table shows whether a changed default is still in range.
constexpr double kLongWaveVelocity = 5.92;
// In the same unit as the longitudinal velocity, so 3230 m/s. The two are separate defaults and
// neither is derived from the other: over the default wall of 10 mm a longitudinal wave needs 10 /
// 5.92, about 1.69 µs, and a shear wave 10 / 3.23, about 3.10 µs. Changing one leaves the other as
// it is.
constexpr double kShearWaveVelocity = 3.23;
// Has to stay within the 0 to 1000 that the Haz row sets as its limits. The default belongs to the
// leaf whatever the weld is; the leaf itself decides from the first weld's type whether it is
// enabled, so a part without a bevel still has this width, only disabled.
constexpr double kHeatAffectedZone = 10.0;
// The radius row has no default because the radius is computed from this one: 100 gives 50. The
// value must lie within the 0.1 to 10000 of the Diameter row, and it also limits the default wall
// of a curved part. At 100 the wall of 10 fits well under the radius of 50; at 18 the radius would
// be 9, and the default thickness would exceed its own maximum.
constexpr double kDiameter = 100.0;
// Must be at least the 0.5 that the Thickness row sets as minimum and, for a curved part, no more
// than half of kDiameter. With the default diameter it leaves a bore of radius 50 - 10 = 40, so a
// curved part starts with both an outer and an inner cylinder in its surface model.
constexpr double kThickness = 10.0;
} // namespace partsection

// Keep Diameter above Radius and SurfaceModel above SurfaceOption. The member macros of a row
// follow one another without commas, since a bare comma would start another argument of X; the
// last two rows end in a comma to pass an empty member list. Defaults are written with their
// namespace because the rows expand outside it. Thickness states no maximum here, as its class
// computes one from the radius. Every row but the last needs its trailing backslash, and a line
// comment inside the table would swallow all the rows after it, because lines are joined before
// comments are removed.
#define QUILLON_PART_SECTION_ENTRIES(X)                                                                                \
    X(Material, MaterialChoiceLeaf,                                                                                    \
      QUILLON_LABEL("Material") QUILLON_SECOND_LABEL("Material of the part")                                           \
          QUILLON_DESCRIPTION("Material the part is made of") QUILLON_GROUP_LABEL("Material"))                         \
    X(SurfaceCondition, OfferedTextLeaf,                                                                               \
      QUILLON_LABEL("Surface condition") QUILLON_SECOND_LABEL("Condition of the surface")                              \
          QUILLON_DESCRIPTION("Condition of the part's surface") QUILLON_GROUP_LABEL("Material"))                      \
    X(SurfaceTemperature, DoubleMuParam,                                                                               \
      QUILLON_LABEL("Surface temperature") QUILLON_SECOND_LABEL("Temperature")                                         \
          QUILLON_DESCRIPTION("Temperature of the part's surface"))                                                    \
    X(Component, StringLeaf,                                                                                           \
      QUILLON_LABEL("Component") QUILLON_SECOND_LABEL("Component")                                                     \
          QUILLON_DESCRIPTION("Component the part belongs to") QUILLON_GROUP_LABEL("Identification"))                  \
    X(PartSerialNumber, StringLeaf,                                                                                    \
      QUILLON_LABEL("Serial number") QUILLON_SECOND_LABEL("Part serial number")                                        \
          QUILLON_DESCRIPTION("Serial number of the part") QUILLON_GROUP_LABEL("Identification"))                      \
    X(LocationRef, StringLeaf,                                                                                         \
      QUILLON_LABEL("Location") QUILLON_SECOND_LABEL("Location reference")                                             \
          QUILLON_DESCRIPTION("Where on the part the inspection is made") QUILLON_GROUP_LABEL("Identification"))       \
    X(LongWaveVelocity, MaterialVelocityLeaf,                                                                          \
      QUILLON_LABEL("Longitudinal velocity") QUILLON_SECOND_LABEL("Longitudinal velocity")                             \
          QUILLON_DESCRIPTION("Velocity of longitudinal waves") QUILLON_GROUP_LABEL("Velocities")                      \
              QUILLON_DEFAULT(partsection::kLongWaveVelocity))                                                         \
    X(ShearWaveVelocity, MaterialVelocityLeaf,                                                                         \
      QUILLON_LABEL("Shear velocity") QUILLON_SECOND_LABEL("Shear velocity")                                           \
          QUILLON_DESCRIPTION("Velocity of shear waves") QUILLON_GROUP_LABEL("Velocities")                             \
              QUILLON_DEFAULT(partsection::kShearWaveVelocity))                                                        \
    X(Haz, HeatAffectedZoneLeaf,                                                                                       \
      QUILLON_LABEL("Heat-affected zone") QUILLON_SECOND_LABEL("Width of the heat-affected zone")                      \
          QUILLON_DESCRIPTION("Width of the zone beside the weld that the heat changed") QUILLON_GROUP_LABEL("Weld")   \
              QUILLON_DEFAULT(partsection::kHeatAffectedZone) QUILLON_FLAGS(EditableWithAcquisitionData)               \
                  QUILLON_MAXIMUM(1000.0) QUILLON_MINIMUM(0.0) QUILLON_STEP(0.1))                                      \
    X(CalBlockType, OfferedTextLeaf,                                                                                   \
      QUILLON_LABEL("Block type") QUILLON_SECOND_LABEL("Calibration block type")                                       \
          QUILLON_DESCRIPTION("Type of the calibration block") QUILLON_GROUP_LABEL("Calibration block"))               \
    X(CalBlockSerial, StringLeaf,                                                                                      \
      QUILLON_LABEL("Block serial") QUILLON_SECOND_LABEL("Calibration block serial number")                            \
          QUILLON_DESCRIPTION("Serial number of the calibration block") QUILLON_GROUP_LABEL("Calibration block"))      \
    X(SensibilityReference, StringLeaf,                                                                                \
      QUILLON_LABEL("Sensitivity reference") QUILLON_SECOND_LABEL("Sensitivity reference")                             \
          QUILLON_DESCRIPTION("Reflector the sensitivity is set on") QUILLON_GROUP_LABEL("Calibration block"))         \
    X(RejectionCriteria, StringLeaf,                                                                                   \
      QUILLON_LABEL("Rejection criteria") QUILLON_SECOND_LABEL("Rejection criteria")                                   \
          QUILLON_DESCRIPTION("Criteria by which an indication is rejected") QUILLON_GROUP_LABEL("Calibration block")) \
    X(ExtraLength, DoubleKappaParam,                                                                                   \
      QUILLON_LABEL("Extra length") QUILLON_SECOND_LABEL("Extra length")                                               \
          QUILLON_DESCRIPTION("Extra length of the sound path in the material") QUILLON_DECIMALS(4)                    \
              QUILLON_DEFAULT(0.0) QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData)  \
                  QUILLON_MAXIMUM(10.0) QUILLON_MINIMUM(0.0) QUILLON_STEP(1.0))                                        \
    X(PartGeometry, PartGeometryLeaf,                                                                                  \
      QUILLON_LABEL("Geometry") QUILLON_SECOND_LABEL("Part geometry")                                                  \
          QUILLON_DESCRIPTION("Flat part, or curved part with the probe outside or inside")                            \
              QUILLON_GROUP_LABEL("Geometry"))                                                                         \
    X(StreamDirection, StreamDirectionLeaf,                                                                            \
      QUILLON_LABEL("Stream direction") QUILLON_SECOND_LABEL("Direction of the stream")                                \
          QUILLON_DESCRIPTION("Direction of the stream in a curved part") QUILLON_GROUP_LABEL("Geometry")              \
              QUILLON_FLAGS(EditableWithAcquisitionData) QUILLON_VERSION(2))                                           \
    X(Diameter, CurvedPartLengthLeaf,                                                                                  \
      QUILLON_LABEL("Diameter") QUILLON_SECOND_LABEL("Outer diameter")                                                 \
          QUILLON_DESCRIPTION("Outer diameter of a curved part") QUILLON_GROUP_LABEL("Geometry") QUILLON_DECIMALS(1)   \
              QUILLON_DEFAULT(partsection::kDiameter) QUILLON_MAXIMUM(10000.0) QUILLON_MINIMUM(0.1)                    \
                  QUILLON_STEP(10.0))                                                                                  \
    X(Radius, PartRadiusLeaf,                                                                                          \
      QUILLON_LABEL("Radius") QUILLON_SECOND_LABEL("Outer radius") QUILLON_GROUP_LABEL("Geometry"))                    \
    X(Thickness, PartThicknessLeaf,                                                                                    \
      QUILLON_LABEL("Thickness") QUILLON_SECOND_LABEL("Wall thickness")                                                \
          QUILLON_DESCRIPTION("Wall thickness of the part") QUILLON_GROUP_LABEL("Geometry")                            \
              QUILLON_DEFAULT(partsection::kThickness) QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData)  \
                  QUILLON_MINIMUM(0.5))                                                                                \
    X(SurfaceModel, PartSurfaceModelNode, )                                                                            \
    X(SurfaceOption, PartSurfaceOptionNode, )
