/*
 * Expands the header's type list twice, first into stream operators and then into registrations,
 * so that a type added to the list gets both.
 */
#include "config/configenumtypes.h"

#include "param/enums/enumtyperegistration.h"

#include <QDataStream>
#include <QStringList>

QUILLON_CONFIG_ENUM_TYPES(QUILLON_DEFINE_ENUM_STREAM_OPERATORS)

namespace {

// Labels are source texts, translated for display in EnumValue's context.
const char *const kChoiceLabels[] = {
    QT_TRANSLATE_NOOP("EnumValue", "Choice 1"),  QT_TRANSLATE_NOOP("EnumValue", "Choice 2"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 3"),  QT_TRANSLATE_NOOP("EnumValue", "Choice 4"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 5"),  QT_TRANSLATE_NOOP("EnumValue", "Choice 6"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 7"),  QT_TRANSLATE_NOOP("EnumValue", "Choice 8"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 9"),  QT_TRANSLATE_NOOP("EnumValue", "Choice 10"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 11"), QT_TRANSLATE_NOOP("EnumValue", "Choice 12"),
    QT_TRANSLATE_NOOP("EnumValue", "Choice 13"),
};

// RegisteredTypeC needs 13 labels, the whole array, so a larger count in the list calls for more
// entries first. E is unused in the body; it gives types with equal counts separate functions.
template <typename E, int Count>
QStringList labelsOf()
{
    return hmi::param::firstLabels<Count>(kChoiceLabels);
}

QUILLON_CONFIG_ENUM_TYPES(QUILLON_REGISTER_ENUM_TYPE)

} // namespace
