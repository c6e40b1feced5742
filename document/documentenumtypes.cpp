#include "documentenumtypes.h"

#include "param/enumtyperegistration.h"

#include <QDataStream>
#include <QLatin1String>
#include <QStringList>

#include <iterator>

QUILLON_DOCUMENT_ENUM_TYPES(QUILLON_DEFINE_ENUM_STREAM_OPERATORS)

namespace {

// Labels are source texts, translated for display in EnumValue's context.
const char *const kModeLabels[] = {
    QT_TRANSLATE_NOOP("EnumValue", "Mode 1"), QT_TRANSLATE_NOOP("EnumValue", "Mode 2"),
    QT_TRANSLATE_NOOP("EnumValue", "Mode 3"), QT_TRANSLATE_NOOP("EnumValue", "Mode 4"),
    QT_TRANSLATE_NOOP("EnumValue", "Mode 5"),
};

template <typename E, int Count>
QStringList labelsOf()
{
    static_assert(Count == int(std::size(kModeLabels)), "one label per name of the type");
    QStringList labels;
    for (const char *label : kModeLabels)
        labels.append(QLatin1String(label));
    return labels;
}

QUILLON_DOCUMENT_ENUM_TYPES(QUILLON_REGISTER_ENUM_TYPE)

} // namespace
