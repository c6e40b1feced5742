/*
 * Makes a switch between amplitude and depth colours bring a fitting palette with it, and supplies
 * the list of palettes to choose from. The choice is stored first; only if it changed is the
 * sibling palette option in the same group considered.
 */
#include "config/views/depthamplitudeoption.h"

#include "config/preferencesbase.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewparams.h"
#include "config/views/palettesubscription.h"

#include "param/catalogue/palettenames.h"
#include "param/core/paramlocker.h"

DepthAmplitudeOption::~DepthAmplitudeOption() = default;

bool DepthAmplitudeOption::setValue(const TwoWayChoiceF &value)
{
    hmi::param::ParamLocker locker;
    if (!DepthAmplitude::setValue(value))
        return false;
    pickDefaultPalette(value);
    return true;
}

void DepthAmplitudeOption::pickDefaultPalette(const TwoWayChoiceF &value)
{
    hmi::param::Param *group = parentParam();
    auto *palette = group
        ? qobject_cast<hmi::param::Leaf *>(group->findChild(QString::fromLatin1(dataviewoptionkeys::palette)))
        : nullptr;
    const PreferencesBase *prefs = PreferencesBase::ofTree();
    // A palette already marked as changed wins over the preference, so the order in which an
    // editor sets the two options does not matter.
    if (!palette || palette->isChanged() || !prefs)
        return;
    const hmi::param::Leaf *preferred =
        int(value) != 0 ? static_cast<const hmi::param::Leaf *>(prefs->defaultDepthPalette()) : prefs->defaultPalette();
    // A preferred palette that is not loaded would leave the view on the
    // fallback palette with an error: the view keeps the one it has.
    const QString name = preferred->valueText();
    if (!hmi::param::registeredPaletteNames().contains(name))
        return;
    // The pause lasts until the end of the function and so covers the write below it.
    const PaletteSubscription::Pause pause(dynamic_cast<DataViewParams *>(group->parentParam()));
    palette->setValueText(name);
}

PaletteOption::~PaletteOption() = default;

hmi::param::NamedValueList PaletteOption::allowedValues(bool filter) const
{
    hmi::param::ParamLocker locker;
    const PreferencesBase *prefs = PreferencesBase::ofTree();
    return prefs ? prefs->defaultPalette()->allowedValues(filter) : hmi::param::NamedValueList();
}
