/*
 * An output's signal value is derived from its index and from a preset leaf that it watches. The
 * index fixes the start value and, with the preset number, the availability; the preset number
 * also selects the label texts. A change of the preset may put the value back and is always passed
 * on.
 */
#include "config/inspection/gpiooutputitem.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

// The outputs' values under a preset, by index; higher indexes take the last.
constexpr unsigned kGpioPresetValues[] = {1, 2, 4, 0};
// Taken for index 4 and above, and for a negative index.
constexpr unsigned kGpioLaterPresetValue = 4;
// From this index on an output needs a preset other than 0.
constexpr int kGpioFirstPresetOnlyIndex = 3;

} // namespace

unsigned GpioOutputItem::presetValue(int index)
{
    if (index >= 0 && index < int(sizeof(kGpioPresetValues) / sizeof(kGpioPresetValues[0])))
        return kGpioPresetValues[index];
    return kGpioLaterPresetValue;
}

// The start value depends on the index alone, whatever the preset is at that moment.
GpioOutputItem::GpioOutputItem(hmi::param::Param *parent, const QString &name, int index, hmi::param::Leaf *preset)
    : InspectionGpioOutputItem(parent, name, presetValue(index))
    , m_index(index)
    , m_preset(preset)
{
    hmi::param::ParamLocker locker;
    if (preset)
        watch(preset);
}

GpioOutputItem::~GpioOutputItem() = default;

unsigned GpioOutputItem::presetNumber() const
{
    return m_preset ? m_preset->variantValue().toUInt() : 0;
}

bool GpioOutputItem::isAvailable() const
{
    hmi::param::ParamLocker locker;
    return m_index < kGpioFirstPresetOnlyIndex || presetNumber() != 0;
}

bool GpioOutputItem::followsFirstPreset() const
{
    hmi::param::ParamLocker locker;
    return presetNumber() == 1;
}

bool GpioOutputItem::isEnabled(const hmi::param::Param *askingChild) const
{
    return isAvailable() && InspectionGpioOutputItem::isEnabled(askingChild);
}

QString GpioOutputItem::labelText() const
{
    hmi::param::ParamLocker locker;
    return (presetNumber() == 0 ? QCoreApplication::translate("GpioOutputItem", "Output %1")
                                : QCoreApplication::translate("GpioOutputItem", "Preset output %1"))
        .arg(m_index + 1);
}

QString GpioOutputItem::longLabelText() const
{
    hmi::param::ParamLocker locker;
    return (presetNumber() == 0
                ? QCoreApplication::translate("GpioOutputItem", "Signal of GPIO output %1")
                : QCoreApplication::translate("GpioOutputItem", "Signal of GPIO output %1 under the preset"))
        .arg(m_index + 1);
}

void GpioOutputItem::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_preset) {
        const unsigned current = value();
        const bool inRange = !(current < minimum()) && !(maximum() < current);
        // Take index 1, whose preset value is 2, holding 5 with 5 in range. A change to preset 2
        // keeps the 5, and a change to preset 0 sets 2. The last comparison spares a store of the
        // same value.
        if (!(inRange && presetNumber() != 0) && current != presetValue(m_index))
            setValue(presetValue(m_index));
    }
    notifyChanged();
}
