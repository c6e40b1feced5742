#include "parameditorkind.h"

#include "enumtyperegistration.h"

#include <QDataStream>

namespace hmi {
namespace param {

namespace {

const EnumTypeRegistration<ParamEditorKind> g_editorKindRegistration(
    {QStringLiteral("NoValueEditor"), QStringLiteral("PlainEditor"), QStringLiteral("TextOrChoiceEditor"),
     QStringLiteral("MeasureEditor"), QStringLiteral("CustomEditor")});

} // namespace

QDataStream &operator<<(QDataStream &stream, const ParamEditorKind &kind)
{
    return stream << static_cast<qint32>(kind);
}

QDataStream &operator>>(QDataStream &stream, ParamEditorKind &kind)
{
    qint32 value = 0;
    stream >> value;
    kind = static_cast<ParamEditorKind>(value);
    return stream;
}

} // namespace param
} // namespace hmi
