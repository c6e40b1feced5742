#include "param/catalogue/processingelementvalue.h"

#include "param/catalogue/processingconfiggroup.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>

namespace Parameter {

namespace {

constexpr const char kContext[] = "Parameter::ProcessingElementValue";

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
    return 0x09;
}

double ProcessingElementValue::defaultValue() const
{
    hmi::param::ParamLocker locker;
    // The element lies in the group's list: value, element, list, group.
    const Param *element = parentParam();
    const Param *list = element ? element->parentParam() : nullptr;
    const auto *group = list ? dynamic_cast<const ProcessingConfigGroup *>(list->parentParam()) : nullptr;
    if (group && int(group->elementMode()->value()) == ProcessingConfigGroup::CommonElementMode)
        return group->commonElementValue()->value();
    return defaultForIndex(m_elementIndex);
}

double ProcessingElementValue::defaultForIndex(int elementIndex) const
{
    return elementDefault(elementIndex);
}

} // namespace Parameter
