#pragma once

#include "param/catalogue/catalogueparents.h"
#include "param/core/typepath.h"

namespace Parameter {

// The value of one element of a processing list: its label carries the
// element's number (its position plus one), and the first three positions
// start from defaults of their own. In the element mode "common" of the
// processing group its default is the group's common value.
class ProcessingElementValue : public DoubleSigmaParam
{
    HMI_PARAM_TYPE(ProcessingElementValue, DoubleSigmaParam)

public:
    static constexpr double kElementDefault0 = 6.0;
    static constexpr double kElementDefault1 = 12.0;
    static constexpr double kElementDefault2 = 18.0;
    static constexpr double kStep = 0.1;
    // The element mode of the processing group in which every element
    // takes the group's common value.
    static constexpr int kCommonElementMode = 2;

    // Starts at the default of its position.
    ProcessingElementValue(hmi::param::Param *parent, const QString &name, int elementIndex);
    ~ProcessingElementValue() override;

    QString elementTypeName() const override { return typeName(); }
    QString displayName() const override;
    QString translatedSecondText() const override;
    QString descriptionText() const override;
    QString translatedThirdText() const override;
    int extraFlags() const override;
    double singleStep() const override { return kStep; }
    // The processing group's common value in the common element mode, else
    // the default of this element's position.
    double defaultValue() const override;

    // Positions past the third, and negative ones, take the first default.
    virtual double defaultForIndex(int elementIndex) const;
    int elementIndex() const { return m_elementIndex; }

private:
    const int m_elementIndex;
};

} // namespace Parameter
