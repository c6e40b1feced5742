#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the row
#include "param/core/typepath.h"

#include <QPointer>

// The signal of one GPIO output: its index in the output list decides its
// start value and, under a preset, its value. Outputs from index 3 on are
// available only under a preset other than 0. A change of the preset puts
// the value back to the preset's unless a preset other than 0 finds it in
// range.
class GpioOutputItem : public Parameter::InspectionGpioOutputItem
{
    HMI_PARAM_TYPE(GpioOutputItem, Parameter::InspectionGpioOutputItem)

public:
    // The value of the output of that index under a preset.
    static unsigned presetValue(int index);

    // Without a preset leaf the preset counts as 0.
    GpioOutputItem(hmi::param::Param *parent, const QString &name, int index, hmi::param::Leaf *preset);
    ~GpioOutputItem() override;

    int index() const { return m_index; }
    bool isAvailable() const;
    // Whether the first preset is chosen.
    bool followsFirstPreset() const;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    QString labelText() const override;
    QString longLabelText() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    unsigned presetNumber() const;

    int m_index;
    QPointer<hmi::param::Leaf> m_preset;
};
