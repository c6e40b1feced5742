/*
 * Supplies the texts, edit flags and default of one element's value. The position given at
 * construction is fixed and drives both the label and the fallback default. Only defaultValue
 * looks outside the object: it climbs to the enclosing group and reads two of its leaves under a
 * ParamLocker.
 */
#include "param/catalogue/processingelementvalue.h"

#include "param/catalogue/editflags.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>

namespace Parameter {

namespace {

constexpr const char kContext[] = "Parameter::ProcessingElementValue";
// The members of the processing group that the elements' defaults follow,
// by key: the group lies above this layer.
const QString kElementModeKey = QStringLiteral("dgsUnits");
// Both keys must match the names of the group's children exactly; otherwise findChild yields no
// usable leaf and the default silently falls back to the position's own.
const QString kCommonValueKey = QStringLiteral("dgsRegLevel");

// A free function because the constructor needs the result for its base class, before a virtual
// call could reach an override. An override of defaultForIndex therefore does not change the
// starting value.
double elementDefault(int elementIndex)
{
    switch (elementIndex) {
    case 1:
        return ProcessingElementValue::kElementDefault1;
    case 2:
        return ProcessingElementValue::kElementDefault2;
    default:
        return ProcessingElementValue::kElementDefault0;
    }
}

} // namespace

ProcessingElementValue::ProcessingElementValue(hmi::param::Param *parent, const QString &name, int elementIndex)
    : DoubleSigmaParam(parent, name, elementDefault(elementIndex))
    , m_elementIndex(elementIndex)
{
}

ProcessingElementValue::~ProcessingElementValue() = default;

QString ProcessingElementValue::displayName() const
{
    // The position counts from zero and the label from one, so position 4 reads "Tolerance 5"
    // while its default is the first one, 6.0.
    return QCoreApplication::translate(kContext, "Tolerance %1").arg(unsigned(m_elementIndex + 1));
}

QString ProcessingElementValue::translatedSecondText() const
{
    return displayName();
}

QString ProcessingElementValue::descriptionText() const
{
    return QCoreApplication::translate(kContext, "Distance of the sub-curve from the reference curve");
}

QString ProcessingElementValue::translatedThirdText() const
{
    return QCoreApplication::translate(kContext, "Tolerances");
}

int ProcessingElementValue::extraFlags() const
{
    return hmi::param::EditFlags(hmi::param::EditableInModeOne | hmi::param::EditorBinding);
}

double ProcessingElementValue::defaultValue() const
{
    hmi::param::ParamLocker locker;
    // The element lies in the group's list: value, element, list, group.
    const Param *element = parentParam();
    // Each step tolerates a missing ancestor, so a value outside a full group still gets a
    // default.
    const Param *list = element ? element->parentParam() : nullptr;
    const Param *group = list ? list->parentParam() : nullptr;
    const auto *mode = group ? dynamic_cast<const hmi::param::Leaf *>(group->findChild(kElementModeKey)) : nullptr;
    const auto *common = group ? dynamic_cast<const hmi::param::Leaf *>(group->findChild(kCommonValueKey)) : nullptr;
    // Both leaves must be found and the mode must be 2; in every other case the position decides.
    if (mode && common && mode->integerValue() == kCommonElementMode)
        return common->variantValue().toDouble();
    // Goes through the virtual method, so a derived class can replace the fallback for each
    // position.
    return defaultForIndex(m_elementIndex);
}

double ProcessingElementValue::defaultForIndex(int elementIndex) const
{
    return elementDefault(elementIndex);
}

} // namespace Parameter
