/*
 * Expands the list of document enumerations once for the stream operators and once for the
 * registration, and cuts label lists from one shared table.
 */
#include "document/documentenumtypes.h"

#include "param/enums/enumtyperegistration.h"

#include <QDataStream>
#include <QStringList>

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
    // The type E does not choose the texts; Count must not exceed the table's five.
    return hmi::param::labelList<Count>(kModeLabels);
}

QUILLON_DOCUMENT_ENUM_TYPES(QUILLON_REGISTER_ENUM_TYPE)

} // namespace
