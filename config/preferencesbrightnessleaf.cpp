/*
 * Mirrors one entry of the local device as a computed leaf: the constructor binds and watches it,
 * recompute reads it and setValue writes to it.
 */
#include "config/preferencesbrightnessleaf.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/typedparamlist.h"
#include "param/devices/devicelist.h"
#include "param/values/stringleaf.h"

#include <QVariant>

namespace {

hmi::param::Leaf *brightnessSource()
{
    try {
        hmi::param::ParamList *values = hmi::param::ParamSys::localDevice()->values();
        // An empty list or an entry that is no leaf also gives null.
        return values->childCount() > 0 ? dynamic_cast<hmi::param::Leaf *>(values->childAt(0)) : nullptr;
    } catch (const hmi::param::ParamException &) {
        // A tree without its device list (a tool's, a test's).
        return nullptr;
    }
}

} // namespace

PreferencesBrightnessLeaf::PreferencesBrightnessLeaf(hmi::param::Param *parent, const QString &name)
    : ComputedLeaf(parent, name)
    , m_owner(brightnessSource())
{
    hmi::param::ParamLocker locker;
    if (m_owner)
        watch(m_owner);
}

PreferencesBrightnessLeaf::~PreferencesBrightnessLeaf() = default;

bool PreferencesBrightnessLeaf::setValue(const double &shown)
{
    hmi::param::ParamLocker locker;
    // The number travels as text with six significant digits, so 33.3333333 is sent as "33.3333".
    return m_owner && m_owner->setValueFromVariant(QString::number(shown));
}

bool PreferencesBrightnessLeaf::recompute()
{
    bool ok = false;
    // ok stays false while unbound and turns false for a value that is no number; both show 0.
    const double shown = m_owner ? m_owner->variantValue().toDouble(&ok) : 0.0;
    setComputedValue(ok ? shown : 0.0);
    return true;
}
