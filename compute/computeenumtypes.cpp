/*
 * Sets up the enumeration value types named in the header's QUILLON_COMPUTE_ENUM_TYPES list. The
 * list is expanded twice here, once for the stream operators and once for the registration, with a
 * shared label table and a helper that cuts a label list from it in between.
 */
#include "compute/computeenumtypes.h"

#include "param/enums/enumtyperegistration.h"

#include <QDataStream>
#include <QStringList>

QUILLON_COMPUTE_ENUM_TYPES(QUILLON_DEFINE_ENUM_STREAM_OPERATORS)

namespace {

// Labels are source texts, translated for display in EnumValue's context.
const char *const kKindLabels[] = {
    QT_TRANSLATE_NOOP("EnumValue", "Kind 1"),  QT_TRANSLATE_NOOP("EnumValue", "Kind 2"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 3"),  QT_TRANSLATE_NOOP("EnumValue", "Kind 4"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 5"),  QT_TRANSLATE_NOOP("EnumValue", "Kind 6"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 7"),  QT_TRANSLATE_NOOP("EnumValue", "Kind 8"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 9"),  QT_TRANSLATE_NOOP("EnumValue", "Kind 10"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 11"), QT_TRANSLATE_NOOP("EnumValue", "Kind 12"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 13"), QT_TRANSLATE_NOOP("EnumValue", "Kind 14"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 15"), QT_TRANSLATE_NOOP("EnumValue", "Kind 16"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 17"), QT_TRANSLATE_NOOP("EnumValue", "Kind 18"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 19"), QT_TRANSLATE_NOOP("EnumValue", "Kind 20"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 21"), QT_TRANSLATE_NOOP("EnumValue", "Kind 22"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 23"), QT_TRANSLATE_NOOP("EnumValue", "Kind 24"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 25"), QT_TRANSLATE_NOOP("EnumValue", "Kind 26"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 27"), QT_TRANSLATE_NOOP("EnumValue", "Kind 28"),
    QT_TRANSLATE_NOOP("EnumValue", "Kind 29"), QT_TRANSLATE_NOOP("EnumValue", "Kind 30"),
};

// E has no influence on the result: whatever the type, the labels come from the same table, and
// Count alone decides how many.
template <typename E, int Count>
QStringList labelsOf()
{
    // The table holds 30 labels, matching the count 30 in the header's list; a larger count there
    // needs more entries here.
    return hmi::param::labelList<Count>(kKindLabels);
}

QUILLON_COMPUTE_ENUM_TYPES(QUILLON_REGISTER_ENUM_TYPE)

} // namespace
