#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

class GpioOutputItem;

namespace hmi {
namespace param {
class GrandparentWatcher;
} // namespace param
} // namespace hmi

// One GPIO output of the inspection settings: its index in the output list
// and its signal, the item "item<index>". Made by the output list, whose
// parent holds the GPIO preset that the item follows.
class GpioOutputElement : public hmi::param::Param
{
    HMI_PARAM_TYPE(GpioOutputElement, hmi::param::Param)

public:
    // The preset's key in the section.
    static const QString &presetKey();

    GpioOutputElement(hmi::param::Param *parent, const QString &name);
    ~GpioOutputElement() override;

    QString elementTypeName() const override { return typeName(); }

    hmi::param::GrandparentWatcher *indexWatcher() const { return m_indexWatcher; }
    GpioOutputItem *item() const { return m_item; }

private:
    hmi::param::GrandparentWatcher *m_indexWatcher;
    GpioOutputItem *m_item;
};
