#pragma once

// The catalogue rows of the view and layer property structures, the
// computed cursor parameters and the cursor measurement group,
// X(Name, Parent, members): first the rows named outside the catalogue's
// namespace (the computed node parameters, ahead of their place for the rows
// that build on them, and the creatable measurement node), then those of
// namespace Parameter in their order.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueentryclass.h"
#include "param/catalogue/layerboundleaf.h"
#include "param/catalogue/viewentryparents.h"
#include "param/catalogue/viewlayerentries.h"
#include "param/core/leaf.h"

namespace cursorentries {

// The member of the node's owner (its measurement group) at a place of the
// owner's construction order, counted from 1. HException code 3 when the
// node has no owner, the owner is no measurement group or has no such member.
const hmi::param::Param &ownerMember(const hmi::param::Param &node, int position);
// The reading at the index of the owner's coordinate triple of the axis
// index; throws as ownerMember.
const hmi::param::Param &ownerCoordinateReading(const hmi::param::Param &node, int axis, int index);
// The value of the owner's computed flag member; throws as ownerMember.
bool ownerFlag(const hmi::param::Param &node);
// The owner member's value as plain text, empty for a member without value.
QString ownerMemberValueText(const hmi::param::Param &node, int position);
// The layer label with a suffix: the label of the node's own text, a fixed
// separator and the label.
QString suffixedLayerLabel(const hmi::param::Param &node, const QString &ownText, const QString &label);

} // namespace cursorentries

// A member that shows itself as a member of its owner does: its texts,
// layer label among them, its value, and its flags and plain value.
#define QUILLON_CURSOR_MIRROR_TEXTS(position)                                                                          \
    QString displayName() const override                                                                               \
    {                                                                                                                  \
        return ::cursorentries::ownerMember(*this, position).displayName();                                            \
    }                                                                                                                  \
    QString translatedSecondText() const override                                                                      \
    {                                                                                                                  \
        return ::cursorentries::ownerMember(*this, position).translatedSecondText();                                   \
    }                                                                                                                  \
    QString translatedThirdText() const override                                                                       \
    {                                                                                                                  \
        return ::cursorentries::ownerMember(*this, position).translatedThirdText();                                    \
    }
#define QUILLON_CURSOR_MIRROR_VALUE(position)                                                                          \
    QVariant variantValue() const override                                                                             \
    {                                                                                                                  \
        return ::cursorentries::ownerMember(*this, position).variantValue();                                           \
    }
#define QUILLON_CURSOR_MIRROR_FLAGS_AND_TEXT(position)                                                                 \
    int extraFlags() const override                                                                                    \
    {                                                                                                                  \
        return ::cursorentries::ownerMember(*this, position).extraFlags();                                             \
    }                                                                                                                  \
    QString valueText() const override                                                                                 \
    {                                                                                                                  \
        return ::cursorentries::ownerMemberValueText(*this, position);                                                 \
    }
#define QUILLON_CURSOR_MIRROR(position)                                                                                \
    QUILLON_CURSOR_MIRROR_TEXTS(position)                                                                              \
    QUILLON_CURSOR_MIRROR_VALUE(position) QUILLON_CURSOR_MIRROR_FLAGS_AND_TEXT(position)
// The second text of a reading of the owner's coordinate triple of an axis
// index.
#define QUILLON_CURSOR_COORDINATE_MIRROR_SECOND_TEXT(axis, index)                                                      \
    QString translatedSecondText() const override                                                                      \
    {                                                                                                                  \
        return ::cursorentries::ownerCoordinateReading(*this, axis, index).translatedSecondText();                     \
    }
// The layer label followed by a label of the row's own.
#define QUILLON_CURSOR_SUFFIXED_LAYER_LABEL(text)                                                                      \
    QString translatedThirdText() const override                                                                       \
    {                                                                                                                  \
        return ::cursorentries::suffixedLayerLabel(*this, this->displayName(),                                         \
                                                   QCoreApplication::translate(catalogueContext, text));               \
    }

#define QUILLON_CURSOR_OWNER_FLAG                                                                                      \
    bool ownerFlag() const                                                                                             \
    {                                                                                                                  \
        return ::cursorentries::ownerFlag(*this);                                                                      \
    }
#define QUILLON_CURSOR_MEASUREMENT_PATH                                                                                \
    static const QString &measurementNodePath()                                                                        \
    {                                                                                                                  \
        return ::CreatableClassT::typePath();                                                                          \
    }

// Bases named by the view parameter model and the view types.
QUILLON_THIN_PARAM(SwitchEntryGroupParam, hmi::param::Param)
QUILLON_THIN_PARAM(CursorParamChild, ComputedSignedLengthLeaf)
QUILLON_THIN_PARAM(ComputedDoubleUpsilonSubParam, ComputedSignedLengthLeaf)
QUILLON_THIN_PARAM(GroupKindChild, hmi::param::Param)

using FiveWayCParent = hmi::param::LeafParam<FiveWayChoiceC>;
using FlagAltParentCursor = hmi::param::LeafParamAlt<hmi::param::FlagKind>;
using TextAltParentCursor = hmi::param::LeafParamAlt<hmi::param::TextKind>;

#define QUILLON_CATALOGUE_GLOBAL_ENTRIES_CURSOR(X)                                                                     \
    X(ComputedDoubleUpsilonNodeParam, ComputedSignedLengthLeaf,                                                        \
      QUILLON_INTEGERS_1(1) QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding  \
                                          | EditableWithAcquisitionData))                                              \
    X(ComputedDoubleUpsilonNodeParamA, ComputedDoubleUpsilonNodeParam,                                                 \
      QUILLON_LAYER_LABEL QUILLON_LABEL("Distance A") QUILLON_DESCRIPTION("Distance to point A"))                      \
    X(ComputedDoubleUpsilonNodeParamB, ComputedDoubleUpsilonNodeParam,                                                 \
      QUILLON_LAYER_LABEL QUILLON_LABEL("Distance B"))                                                                 \
    X(ComputedDoubleUpsilonNodeParamC, ComputedDoubleUpsilonNodeParam,                                                 \
      QUILLON_LAYER_LABEL QUILLON_LABEL("Distance C") QUILLON_DESCRIPTION("Distance to point C"))                      \
    X(CreatableClassT, hmi::param::Param, )

#define QUILLON_CATALOGUE_ENTRIES_CURSOR(X)                                                                            \
    X(EntryD001, SwitchEntryGroupParam, )                                                                              \
    X(EntryD002, ComputedDoubleLeafIota, )                                                                             \
    X(EntryD003, FiveWayCParent, QUILLON_LABEL("Layer kind"))                                                          \
    X(EntryD004, FlagAltParentCursor, QUILLON_FIXED_TEXT("focused"))                                                   \
    X(EntryD005, hmi::param::Param, QUILLON_INTEGERS_1(0) QUILLON_LABEL("Layer"))                                      \
    X(EntryD006, FlagAltParentCursor, QUILLON_INTEGERS_1(0) QUILLON_FIXED_TEXT("moved"))                               \
    X(EntryD007, TextAltParentCursor,                                                                                  \
      QUILLON_LABEL("Title") QUILLON_INTEGERS_1(0) QUILLON_SECOND_LABEL("Title") QUILLON_FIXED_TEXT("title")           \
          QUILLON_FLAGS(EditableWithAcquisitionData) QUILLON_DESCRIPTION("Title shown for the layer"))                 \
    X(EntryD008, hmi::param::NodeKindA, )                                                                              \
    X(EntryD009, hmi::param::Param, )                                                                                  \
    X(EntryD010, CursorParamChild,                                                                                     \
      QUILLON_LABEL("Sound path") QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree            \
                                                | EditorBinding | EditableWithAcquisitionData)                         \
          QUILLON_INTEGERS_3(0, 1, 7) QUILLON_DESCRIPTION("Sound path to the cursor"))                                 \
    X(EntryD011, ComputedDoubleUpsilonViewParam,                                                                       \
      QUILLON_INTEGERS_2(1, 6) QUILLON_LABEL("Surface distance")                                                       \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                    \
                        | EditableWithAcquisitionData) QUILLON_DESCRIPTION("Distance along the surface"))              \
    X(EntryD012, ComputedSignedLengthLeaf,                                                                             \
      QUILLON_LABEL("Depth") QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding \
                                           | EditableWithAcquisitionData) QUILLON_DESCRIPTION("Depth of the cursor"))  \
    X(EntryD013, ComputedFlagLeaf, QUILLON_LABEL("In gate"))                                                           \
    X(EntryD014, ComputedSignedLengthLeaf,                                                                             \
      QUILLON_CURSOR_MEASUREMENT_PATH QUILLON_CURSOR_SUFFIXED_LAYER_LABEL("along the index axis")                      \
          QUILLON_CURSOR_COORDINATE_MIRROR_SECOND_TEXT(1, 2) QUILLON_INTEGERS_1(0) QUILLON_LABEL("Index offset"))      \
    X(EntryD015, ComputedSignedLengthLeaf, QUILLON_CURSOR_MIRROR(5) QUILLON_INTEGERS_1(1))                             \
    X(EntryD016, ComputedCursorLeaf, QUILLON_CURSOR_OWNER_FLAG QUILLON_LABEL("Cursor beam"))                           \
    X(EntryD017, ComputedTextLeaf,                                                                                     \
      QUILLON_CURSOR_MIRROR_TEXTS(17) QUILLON_INTEGERS_1(0) QUILLON_CURSOR_MIRROR_VALUE(17))                           \
    X(EntryD018, ComputedSignedLengthLeaf, QUILLON_CURSOR_MIRROR(4) QUILLON_INTEGERS_1(1))                             \
    X(EntryD019, ComputedDoubleUpsilonViewParam,                                                                       \
      QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                        \
                    | EditableWithAcquisitionData))                                                                    \
    X(EntryD020, hmi::param::Param, )                                                                                  \
    X(EntryD021, ComputedAngleLeaf,                                                                                    \
      QUILLON_CURSOR_OWNER_FLAG QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree              \
                                              | EditorBinding | EditableWithAcquisitionData)                           \
          QUILLON_LABEL("Beam angle"))                                                                                 \
    X(EntryD022, ComputedDoubleUpsilonViewParam, QUILLON_INTEGERS_1(0))                                                \
    X(EntryD023, ComputedDoubleUpsilonSubParam, )                                                                      \
    X(EntryD024, ComputedDoubleUpsilonViewParam, QUILLON_INTEGERS_1(1))                                                \
    X(EntryD025, ComputedDoubleUpsilonSubParam, )                                                                      \
    X(EntryD026, ComputedDoubleUpsilonViewParam, QUILLON_INTEGERS_1(2))                                                \
    X(EntryD027, ComputedDoubleUpsilonSubParam, )                                                                      \
    X(EntryD028, GroupKindChild, )                                                                                     \
    X(EntryD029, CursorParamChild,                                                                                     \
      QUILLON_CURSOR_OWNER_FLAG QUILLON_LABEL("Ultrasound position")                                                   \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                    \
                        | EditableWithAcquisitionData) QUILLON_INTEGERS_1(4))                                          \
    X(EntryD030, ComputedDoubleUpsilonNodeParamA, )                                                                    \
    X(EntryD031, ComputedDoubleUpsilonNodeParamB, )                                                                    \
    X(EntryD032, ComputedDoubleUpsilonNodeParamC, )                                                                    \
    X(EntryD033, CursorParamChild,                                                                                     \
      QUILLON_LABEL("Scan position") QUILLON_CURSOR_OWNER_FLAG QUILLON_FLAGS(                                          \
          EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding | EditableWithAcquisitionData)   \
          QUILLON_INTEGERS_3(0, 1, 3) QUILLON_DESCRIPTION("Position along the scan axis"))                             \
    X(EntryD034, ComputedLeafDeltaSubParam,                                                                            \
      QUILLON_LABEL("Amplitude ratio") QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree       \
                                                     | EditorBinding | EditableWithAcquisitionData)                    \
          QUILLON_INTEGERS_1(5) QUILLON_DESCRIPTION("Ratio of the amplitudes"))                                        \
    X(EntryD035, ComputedDoubleBravoSubParam,                                                                          \
      QUILLON_LABEL("Amplitude") QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree             \
                                               | EditorBinding | EditableWithAcquisitionData) QUILLON_INTEGERS_1(4))   \
    X(EntryD036, CursorParamChild,                                                                                     \
      QUILLON_LABEL("Index position") QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree        \
                                                    | EditorBinding | EditableWithAcquisitionData)                     \
          QUILLON_INTEGERS_3(0, 1, 8) QUILLON_DESCRIPTION("Position along the index axis"))                            \
    X(EntryD037, ComputedDoubleUpsilonNodeParamA, )                                                                    \
    X(EntryD038, ComputedDoubleUpsilonNodeParamB, )                                                                    \
    X(EntryD039, ComputedDoubleUpsilonNodeParamC, )

#define QUILLON_GLOBAL_CATALOGUE_CLASS(Name, Parent, members) QUILLON_CATALOGUE_CLASS_BODY(Name, Parent, members, #Name)
QUILLON_CATALOGUE_GLOBAL_ENTRIES_CURSOR(QUILLON_GLOBAL_CATALOGUE_CLASS)
#undef QUILLON_GLOBAL_CATALOGUE_CLASS

namespace Parameter {
QUILLON_CATALOGUE_ENTRIES_CURSOR(QUILLON_CATALOGUE_CLASS)
} // namespace Parameter

// The rows of the cursor measurement group and of the layer properties: the
// bases of the structures of the view model, which take their type names and
// paths.
using CursorMeasurementsEntry = Parameter::EntryD020;
using LayerPropertiesEntry = Parameter::EntryD008;
