#pragma once

#include "config/inspection/gpiooutputelement.h" // element class
#include "param/core/typedparamlist.h"           // base class

#include <QPointer>

class HardwareProfileRef;

// The GPIO outputs of the hardware profile: one element per output, then
// one per configurable output line, as the profile counts them. The list
// is built anew when the counts change. A stored list with more outputs
// than the profile has is read for the outputs there are.
class GpioOutputList : public hmi::param::TypedParamList<GpioOutputElement>
{
    HMI_PARAM_TYPE(GpioOutputList, hmi::param::TypedParamList<GpioOutputElement>)

public:
    // The two counts below a hardware profile, and the names' prefixes.
    static const QStringList &countPaths();
    static const QString &outputPrefix();
    static const QString &linePrefix();

    GpioOutputList(hmi::param::Param *parent, const QString &name, HardwareProfileRef *profile);
    ~GpioOutputList() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;
    void readXml(const QDomElement &element) override;

private:
    // The element names the profile's counts give.
    QStringList wantedNames() const;
    void rebuild();

    QPointer<HardwareProfileRef> m_profile;
};
