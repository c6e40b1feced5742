#include "param/model/parameditorkind.h"

#include "param/enums/enumtypemacros.h"
#include "param/enums/enumtyperegistration.h"

#include <QDataStream>

namespace hmi {
namespace param {

namespace {

const EnumTypeRegistration<ParamEditorKind> g_editorKindRegistration(
    {QStringLiteral("NoValueEditor"), QStringLiteral("PlainEditor"), QStringLiteral("TextOrChoiceEditor"),
     QStringLiteral("MeasureEditor"), QStringLiteral("CustomEditor")});

} // namespace

QUILLON_DEFINE_ENUM_STREAM_OPERATORS(ParamEditorKind, 5)

} // namespace param
} // namespace hmi
