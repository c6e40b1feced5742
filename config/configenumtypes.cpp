#include "configenumtypes.h"

#include "param/enumtyperegistration.h"

#include <QDataStream>
#include <QLatin1String>
#include <QStringList>

#include <iterator>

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

template <typename E, int Count>
QStringList labelsOf()
{
    static_assert(Count <= int(std::size(kChoiceLabels)), "add labels to kChoiceLabels");
    QStringList labels;
    for (int i = 0; i < Count; ++i)
        labels.append(QLatin1String(kChoiceLabels[i]));
    return labels;
}

QUILLON_CONFIG_ENUM_TYPES(QUILLON_REGISTER_ENUM_TYPE)

} // namespace
