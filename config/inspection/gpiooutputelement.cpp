/*
 * Each output is assembled from a watcher and an item, and the item is handed its position and the
 * preset found two levels up.
 */
#include "config/inspection/gpiooutputelement.h"
#include "config/inspection/gpiooutputitem.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/grandparentwatcher.h"

namespace {

// Gives null when the element has no list, the list has no section, or the section's child of that
// key is not a leaf.
hmi::param::Leaf *gpioPresetOf(hmi::param::Param *element)
{
    hmi::param::Param *list = element->parentParam();
    hmi::param::Param *section = list ? list->parentParam() : nullptr;
    return section ? dynamic_cast<hmi::param::Leaf *>(section->findChild(GpioOutputElement::presetKey())) : nullptr;
}

} // namespace

const QString &GpioOutputElement::presetKey()
{
    static const QString key = QStringLiteral("gpioConfigPreset");
    return key;
}

GpioOutputElement::GpioOutputElement(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    m_indexWatcher = new hmi::param::GrandparentWatcher(this, QStringLiteral("indexWatcher"));
    // Relies on the base constructor having entered this element among the parent's children; the
    // third child gets index 2 and the item name item2. The index is taken once.
    const int index = parent ? parent->children().indexOf(this) : 0;
    m_item = new GpioOutputItem(this, QStringLiteral("item%1").arg(index), index, gpioPresetOf(this));
}

GpioOutputElement::~GpioOutputElement() = default;
