/*
 * Defines the stream operators of 21 enumeration types and registers each type with its display
 * labels. Three lists in the header drive both steps, handing a macro the type name and label
 * count of each entry. Name and count together select a labelsOf: the general form cuts its labels
 * from a shared table of numbered choices, while the document and view types have specialisations
 * with tables of their own. A label belongs to a value by its position alone, so the tables must
 * keep the order of the enumerators.
 */
#include "param/enums/schemaenumtypes.h"

#include "param/enums/enumtyperegistration.h"

#include <QDataStream>
#include <QStringList>

// Expanded at global scope, where the enumeration types live, so that lookup by argument type
// finds the operators from other namespaces too.
QUILLON_SCHEMA_ENUM_TYPES(QUILLON_DEFINE_ENUM_STREAM_OPERATORS)
QUILLON_DOCUMENT_ENUM_TYPES(QUILLON_DEFINE_ENUM_STREAM_OPERATORS)
QUILLON_VIEW_ENUM_TYPES(QUILLON_DEFINE_ENUM_STREAM_OPERATORS)

// A namespace of its own: the parameter core's types register through a
// labelsOf of their own, which may share a translation unit with this one.
namespace schema_enum_types {
namespace {

// Labels are source texts, translated for display in EnumValue's context.
const char *const kSchemaChoiceLabels[] = {
    QT_TRANSLATE_NOOP("EnumValue", "Choice 1"),  QT_TRANSLATE_NOOP("EnumValue", "Choice 2"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 3"),  QT_TRANSLATE_NOOP("EnumValue", "Choice 4"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 5"),  QT_TRANSLATE_NOOP("EnumValue", "Choice 6"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 7"),  QT_TRANSLATE_NOOP("EnumValue", "Choice 8"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 9"),  QT_TRANSLATE_NOOP("EnumValue", "Choice 10"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 11"), QT_TRANSLATE_NOOP("EnumValue", "Choice 12"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 13"),
};

// One text more than the leaf has values: the header sets the value count of this type to 4 and
// its label count to 5.
const char *const kDocumentModeLabels[] = {
    QT_TRANSLATE_NOOP("EnumValue", "Mode 1"), QT_TRANSLATE_NOOP("EnumValue", "Mode 2"),
    QT_TRANSLATE_NOOP("EnumValue", "Mode 3"), QT_TRANSLATE_NOOP("EnumValue", "Mode 4"),
    QT_TRANSLATE_NOOP("EnumValue", "Mode 5"),
};

// Two kinds of 2D view are named after the top and end orientations of the
// 3D view.
const char kTopLabel[] = QT_TRANSLATE_NOOP("EnumValue", "Top");
// Used at position 2 of the orientations and position 10 of the view types; a change of wording
// here shows in both.
const char kEndLabel[] = QT_TRANSLATE_NOOP("EnumValue", "End");

// Numbered from 1 while the values start at 0: value 3, the view of one scan, has "Display mode
// 4".
const char *const kDisplayModeLabels[] = {
    QT_TRANSLATE_NOOP("EnumValue", "Display mode 1"), QT_TRANSLATE_NOOP("EnumValue", "Display mode 2"),
    QT_TRANSLATE_NOOP("EnumValue", "Display mode 3"), QT_TRANSLATE_NOOP("EnumValue", "Display mode 4"),
    QT_TRANSLATE_NOOP("EnumValue", "Display mode 5"), QT_TRANSLATE_NOOP("EnumValue", "Display mode 6"),
    QT_TRANSLATE_NOOP("EnumValue", "Display mode 7"), QT_TRANSLATE_NOOP("EnumValue", "Display mode 8"),
};

const char *const kDivergenceLabels[] = {
    QT_TRANSLATE_NOOP("EnumValue", "Divergence 1"), QT_TRANSLATE_NOOP("EnumValue", "Divergence 2"),
    QT_TRANSLATE_NOOP("EnumValue", "Divergence 3"), QT_TRANSLATE_NOOP("EnumValue", "Divergence 4"),
    QT_TRANSLATE_NOOP("EnumValue", "Divergence 5"),
};

// Follows FourWayChoiceL: top 0, side 1, end 2, free 3. Swapping two entries would mislabel
// orientations already stored in files.
const char *const kOrientationLabels[] = {
    kTopLabel,
    QT_TRANSLATE_NOOP("EnumValue", "Side"),
    kEndLabel,
    QT_TRANSLATE_NOOP("EnumValue", "Free"),
};

const char *const kStructureKindLabels[] = {
    QT_TRANSLATE_NOOP("EnumValue", "View"),
    QT_TRANSLATE_NOOP("EnumValue", "2D view"),
    QT_TRANSLATE_NOOP("EnumValue", "3D view"),
};

// Two pairs of 2D view kinds share a label; the values stay distinct in the
// tree and in files.
const char *const kViewTypeLabels[] = {
    QT_TRANSLATE_NOOP("EnumValue", "View type 1"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 2"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 3"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 4"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 5"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 6"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 7"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 3"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 9"),
    kTopLabel,
    kEndLabel,
    QT_TRANSLATE_NOOP("EnumValue", "View type 12"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 13"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 14"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 15"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 16"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 17"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 5"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 19"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 20"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 21"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 22"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 23"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 24"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 25"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 26"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 27"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 28"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 29"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 30"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 31"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 32"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 33"),
    QT_TRANSLATE_NOOP("EnumValue", "View type 34"),
};

using hmi::param::labelList;

// The schema's types take the first of its choice labels.
template <typename E, int Count>
QStringList labelsOf()
{
    // A type with count 3 gets "Choice 1" to "Choice 3". The table has 13 entries, just enough for
    // RegisteredTypeC, so a schema type with a larger count needs the table extended first.
    return hmi::param::firstLabels<Count>(kSchemaChoiceLabels);
}

// The count is part of the key here and in the specialisations below. If a count changes in the
// header's list but not here, the specialisation no longer matches and the type silently falls
// back to the general form with its "Choice" texts.
template <>
QStringList labelsOf<FourWayChoiceM, 5>()
{
    return labelList<5>(kDocumentModeLabels);
}

template <>
QStringList labelsOf<EightWayChoiceC, 8>()
{
    return labelList<8>(kDisplayModeLabels);
}

template <>
QStringList labelsOf<FiveWayChoiceH, 5>()
{
    return labelList<5>(kDivergenceLabels);
}

template <>
QStringList labelsOf<FourWayChoiceL, 4>()
{
    return labelList<4>(kOrientationLabels);
}

template <>
QStringList labelsOf<ThreeWayChoiceU, 3>()
{
    return labelList<3>(kStructureKindLabels);
}

// Values 2 and 7 both read "View type 3", and values 4 and 17 both read "View type 5", so a label
// can't be turned back into a value here.
template <>
QStringList labelsOf<ThirtyFourWayChoice, 34>()
{
    return labelList<34>(kViewTypeLabels);
}

// Stays below the specialisations, since C++ requires a specialisation to be declared before the
// first use that would instantiate the general form.
QUILLON_SCHEMA_ENUM_TYPES(QUILLON_REGISTER_ENUM_TYPE)
QUILLON_DOCUMENT_ENUM_TYPES(QUILLON_REGISTER_ENUM_TYPE)
QUILLON_VIEW_ENUM_TYPES(QUILLON_REGISTER_ENUM_TYPE)

} // namespace
} // namespace schema_enum_types
