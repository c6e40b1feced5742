/*
 * Keeps a group's expanded state both in a parameter leaf and in the settings store: the
 * constructor reads the stored state, setValue writes each change back.
 */
#include "gui/menudefinition/menugroupentry.h"

#include "gui/settings/appsettings.h"

#include "param/core/paramlocker.h"

namespace hmi {
namespace gui {

namespace {

// One stored state per group name, shared by every file.
const QLatin1String kSettingsKeyPrefix("parameterEditors/expansion/");

} // namespace

QString MenuGroupEntry::settingsKey(const QString &name)
{
    return kSettingsKeyPrefix + name;
}

MenuGroupEntry::MenuGroupEntry(hmi::param::Param *list, const QString &name, const QString &caption,
                               bool expandedByDefault)
    : BoolValueLeaf(list, name, false)
    , m_caption(caption)
{
    setTag(MenuGroupEntryTag);
    // Goes through setValue, so a state that changes the leaf is also written to the settings,
    // even one from expandedByDefault.
    MenuGroupEntry::setValue(AppSettings::instance().value(settingsKey(name), expandedByDefault).toBool());
}

MenuGroupEntry::~MenuGroupEntry() = default;

bool MenuGroupEntry::setValue(const bool &expanded)
{
    bool changed = false;
    {
        // The block ends this hold before the settings are written; a caller's own hold lasts on.
        hmi::param::ParamLocker locker;
        changed = BoolValueLeaf::setValue(expanded);
    }
    if (changed)
        AppSettings::instance().setValue(settingsKey(objectName()), expanded);
    return changed;
}

} // namespace gui
} // namespace hmi
