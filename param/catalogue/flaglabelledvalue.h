#pragma once

#include "param/catalogue/viewentryparents.h" // base classes
#include "param/core/typepath.h"

namespace Parameter {

// A value kept once for the transmitting and once for the receiving side of
// a channel: the side is a flag given at creation, and the label, second
// label and group label name it (the label with the short word). A change of
// the side shows at the next call.
class FlagLabelledValue : public hmi::param::LeafParam<hmi::param::RealKindP>
{
    HMI_PARAM_TYPE(FlagLabelledValue, hmi::param::LeafParam<hmi::param::RealKindP>)

public:
    static constexpr double kMaximum = 100.0;

    FlagLabelledValue(hmi::param::Param *parent, const QString &name, bool transmitting);
    ~FlagLabelledValue() override;

    QString elementTypeName() const override { return typeName(); }
    QString displayName() const override;
    QString translatedSecondText() const override;
    QString translatedThirdText() const override;
    int decimals() const override { return 1; }
    int extraFlags() const override;
    double maximum() const override { return kMaximum; }

    bool isTransmitting() const;
    void setTransmitting(bool transmitting);

private:
    bool m_transmitting;
};

// The same for a length of the side, in mm with two decimals.
class FlagLabelledValueAlt : public hmi::param::ValueLeaf<hmi::param::RealKindO>
{
    HMI_PARAM_TYPE(FlagLabelledValueAlt, hmi::param::ValueLeaf<hmi::param::RealKindO>)

public:
    FlagLabelledValueAlt(hmi::param::Param *parent, const QString &name, bool transmitting);
    ~FlagLabelledValueAlt() override;

    QString elementTypeName() const override { return typeName(); }
    QString displayName() const override;
    QString translatedSecondText() const override;
    QString translatedThirdText() const override;
    int decimals() const override { return 2; }
    int extraFlags() const override;

    bool isTransmitting() const;
    void setTransmitting(bool transmitting);

private:
    bool m_transmitting;
};

} // namespace Parameter
