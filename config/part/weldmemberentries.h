/*
 * Holds what the bevelled welds share: the keys their members are created and found under, their
 * start values and limits, and three tables of member classes. Each table applies a macro X to its
 * rows; quadgroups.h expands the tables to declare the classes, and quadgroups.cpp expands them
 * again to define the destructors, so a new row reaches both. A row makes only a class. The
 * objects are created, given their keys and connected to their inputs by the constructors in
 * quadgroups.cpp, which a new member therefore needs as well.
 */
#pragma once

// The member classes of the bevelled welds, one row each: X(Name, Parent,
// members). The welds' header declares them inside their classes: the
// bevels' rows inside each family's bevel class, the group rows inside each
// family, so that the twins of the two families share their names, texts
// and translation contexts and stay distinct classes.

#include "config/part/ancestorenumtext.h"
#include "config/part/bevelleaves.h"

#include "param/catalogue/catalogueclass.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/scantypechoices.h" // the side enumeration's leaf

#include <QString>

// The keys of the welds' members.
namespace weldkeys {
// A change of weld type keeps members by key. A key that both bevel families use, such as width,
// can therefore carry its member across, while angle and radius each belong to one family. The
// spelling here is all lower case, unlike that of rootGap.
inline QString weldType()
{
    return QStringLiteral("weldtype");
}
inline QString direction()
{
    return QStringLiteral("direction");
}
inline QString rootGap()
{
    return QStringLiteral("rootGap");
}
inline QString position()
{
    return QStringLiteral("position");
}
// Names a bevel's width in both families. The sums that belong to the weld itself have the
// separate keys bottomWidth and topWidth.
inline QString width()
{
    return QStringLiteral("width");
}
inline QString angle()
{
    return QStringLiteral("angle");
}
inline QString height()
{
    return QStringLiteral("height");
}
inline QString radius()
{
    return QStringLiteral("radius");
}
inline QString offset()
{
    return QStringLiteral("offset");
}
inline QString offsetX()
{
    return QStringLiteral("offsetX");
}
// This key and the three after it are found by name in weldMemberNumber, as members 6 to 9. A weld
// member whose key is not in that list gets 0 and can't be disabled by number.
inline QString faceRight()
{
    return QStringLiteral("faceRight");
}
inline QString faceLeft()
{
    return QStringLiteral("faceLeft");
}
inline QString bottomWidth()
{
    return QStringLiteral("bottomWidth");
}
inline QString topWidth()
{
    return QStringLiteral("topWidth");
}
} // namespace weldkeys

// The defaults and limits, in mm and degrees.
namespace weldconstants {
// Half of this, 1 mm, is the width that the rules for flat bottom bevels set at the start.
constexpr double kRootGap = 2.0;
// Keeps the width of a flat bottom bevel, half the gap, at 50 mm or less, well inside the bevel
// limit.
constexpr double kRootGapLimit = 100.0;
// Serves three leaves: the width in both families and the radius of a Beta bevel.
constexpr double kBevelWidth = 6.0;
constexpr double kBevelAngle = 30.0;
// The upper limit of widths and radii; its negative is the lower limit of the two offsets of a
// Beta bevel.
constexpr double kBevelLimit = 1000.0;
// The step of every weld length and of the angle.
constexpr double kStep = 0.1;
} // namespace weldconstants

// The side of a bevel, the first member of its group.
using BevelSideLeaf = hmi::param::LeafParam<FourWayChoiceI>;

// A bevel member's label names the bevel's side; the format's place marker
// takes it.
#define QUILLON_BEVEL_LABEL(format)                                                                                    \
    QString displayName() const override                                                                               \
    {                                                                                                                  \
        return ancestorEnumText(*this, QCoreApplication::translate(catalogueContext, format));                         \
    }

// Shared by the width rows of both families and the Beta radius row, so a change here reaches all
// three. It sets no minimum, unlike the rows of the gap and the angle; the leaves made from these
// rows get the weld's root gap in their constructors instead.
#define QUILLON_BEVEL_LENGTH_CONSTANTS                                                                                 \
    QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData)                                                     \
    QUILLON_MAXIMUM(weldconstants::kBevelLimit) QUILLON_STEP(weldconstants::kStep)

// A row's third argument is one macro argument, so its commas must stay inside parentheses; a bare
// comma, even between braces, would split it. The class names must match the types of the Slot
// members: Linked is the width, Bounded the angle, Derived the height. The default of 0 for Index
// means the top left side, but the Slot constructor passes the real side, so the bottom right
// bevel starts with 3. Derived names no default or limits, as its value comes from the other
// leaves.
#define QUILLON_ALPHA_SLOT_ENTRIES(X)                                                                                  \
    X(Index, BevelSideLeaf,                                                                                            \
      QUILLON_LABEL("Side") QUILLON_SECOND_LABEL("Side of the bevel")                                                  \
          QUILLON_DESCRIPTION("Where the bevel lies on the weld") QUILLON_DEFAULT(0))                                  \
    X(Linked, BevelHalfGapBoundLength,                                                                                 \
      QUILLON_SECOND_LABEL("Bevel width") QUILLON_BEVEL_LABEL("Width (%1)")                                            \
          QUILLON_DEFAULT(weldconstants::kBevelWidth) QUILLON_BEVEL_LENGTH_CONSTANTS QUILLON_DESCRIPTION(              \
              "Distance from the weld's centre line to the bevel's outer edge"))                                       \
    X(Bounded, WeldAngle,                                                                                              \
      QUILLON_SECOND_LABEL("Bevel angle") QUILLON_BEVEL_LABEL("Angle (%1)")                                            \
          QUILLON_DEFAULT(weldconstants::kBevelAngle) QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData)   \
              QUILLON_MAXIMUM(90.0) QUILLON_MINIMUM(0.0) QUILLON_STEP(1.0)                                             \
                  QUILLON_DESCRIPTION("Angle of the bevel from the vertical"))                                         \
    X(Derived, AngledBevelHeight,                                                                                      \
      QUILLON_SECOND_LABEL("Bevel height") QUILLON_BEVEL_LABEL("Height (%1)")                                          \
          QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData) QUILLON_DESCRIPTION("Height of the bevel"))

// First is the radius, Second the vertical offset, Third the horizontal offset and Linked the
// width. The offsets need a negative minimum: the flat bottom rule sets the horizontal one to
// minus half the gap, -1 mm at the default gap and -50 mm at the largest. The order of the rows
// only orders the class declarations; which leaf can feed which is settled by the order of
// creation in the Slot constructor, where the width comes last because it takes the radius and
// both offsets.
#define QUILLON_BETA_SLOT_ENTRIES(X)                                                                                   \
    X(Index, BevelSideLeaf,                                                                                            \
      QUILLON_LABEL("Side") QUILLON_SECOND_LABEL("Side of the bevel")                                                  \
          QUILLON_DESCRIPTION("Where the bevel lies on the weld") QUILLON_DEFAULT(0))                                  \
    X(First, BevelHalfGapBoundLength,                                                                                  \
      QUILLON_SECOND_LABEL("Bevel width") QUILLON_BEVEL_LABEL("Radius (%1)")                                           \
          QUILLON_DEFAULT(weldconstants::kBevelWidth)                                                                  \
              QUILLON_BEVEL_LENGTH_CONSTANTS QUILLON_DESCRIPTION("Radius of the bevel"))                               \
    X(Second, BevelDepthLength,                                                                                        \
      QUILLON_SECOND_LABEL("Bevel offset") QUILLON_BEVEL_LABEL("Offset (%1)") QUILLON_DEFAULT(0.0)                     \
          QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData) QUILLON_MINIMUM(-weldconstants::kBevelLimit)  \
              QUILLON_STEP(weldconstants::kStep) QUILLON_DESCRIPTION("Vertical offset of the bevel's centre"))         \
    X(Third, BevelOffsetLength,                                                                                        \
      QUILLON_SECOND_LABEL("Bevel horizontal offset") QUILLON_BEVEL_LABEL("Horizontal offset (%1)")                    \
          QUILLON_DEFAULT(0.0) QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData)                          \
              QUILLON_MINIMUM(-weldconstants::kBevelLimit) QUILLON_STEP(weldconstants::kStep)                          \
                  QUILLON_DESCRIPTION("Horizontal offset of the bevel's centre"))                                      \
    X(Derived, BevelDimensionHeight,                                                                                   \
      QUILLON_SECOND_LABEL("Bevel height") QUILLON_BEVEL_LABEL("Height (%1)")                                          \
          QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData) QUILLON_DESCRIPTION("Height of the bevel"))   \
    X(Linked, BevelOuterWidthLength,                                                                                   \
      QUILLON_SECOND_LABEL("Bevel width") QUILLON_BEVEL_LABEL("Width (%1)")                                            \
          QUILLON_DEFAULT(weldconstants::kBevelWidth) QUILLON_BEVEL_LENGTH_CONSTANTS QUILLON_DESCRIPTION(              \
              "Distance from the weld's centre line to the bevel's outer edge"))

// Expanded once in each family, so QuadGroupAlpha::Base and QuadGroupBeta::Base are different
// types with the same texts. The minimum of 0 for Base also keeps half the gap, and with it the
// flat bottom widths, from going negative. The summaries are built by addSummaries: A and B are
// the right and left root faces, C and D the bottom and top widths. As described, the top width of
// a new weld is 6 + 6 = 12 mm, and a flat bottom gives 1 + 1 = 2 mm, the root gap itself.
#define QUILLON_WELD_GROUP_ENTRIES(X)                                                                                  \
    X(Base, WeldLength,                                                                                                \
      QUILLON_LABEL("Root gap") QUILLON_SECOND_LABEL("Gap at the root") QUILLON_DESCRIPTION(                           \
          "Gap at the root, centred on the weld's centre line") QUILLON_GROUP_LABEL("Gap at the root")                 \
          QUILLON_DEFAULT(weldconstants::kRootGap) QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData)      \
              QUILLON_MAXIMUM(weldconstants::kRootGapLimit) QUILLON_MINIMUM(0.0) QUILLON_STEP(weldconstants::kStep))   \
    X(SummaryA, RootFaceLength,                                                                                        \
      QUILLON_LABEL("Right root face") QUILLON_SECOND_LABEL("Root face on the right")                                  \
          QUILLON_DESCRIPTION("Thickness less the heights of the right bevels") QUILLON_GROUP_LABEL("Root face")       \
              QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData))                                          \
    X(SummaryB, RootFaceLength,                                                                                        \
      QUILLON_LABEL("Left root face") QUILLON_SECOND_LABEL("Root face on the left")                                    \
          QUILLON_DESCRIPTION("Thickness less the heights of the left bevels") QUILLON_GROUP_LABEL("Root face")        \
              QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData))                                          \
    X(SummaryC, BevelWidthSum,                                                                                         \
      QUILLON_LABEL("Bottom width") QUILLON_SECOND_LABEL("Width at the bottom")                                        \
          QUILLON_DESCRIPTION("Widths of the bottom bevels together") QUILLON_GROUP_LABEL("Width")                     \
              QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData))                                          \
    X(SummaryD, BevelWidthSum,                                                                                         \
      QUILLON_LABEL("Top width") QUILLON_SECOND_LABEL("Width at the top")                                              \
          QUILLON_DESCRIPTION("Widths of the top bevels together") QUILLON_GROUP_LABEL("Width")                        \
              QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData))
