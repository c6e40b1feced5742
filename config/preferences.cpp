#include "config/preferences.h"

#include "config/annotationcolumnselection.h"

#include "param/core/paramlocker.h"
#include "param/values/intvalueleaf.h"

#include <QPointer>

namespace {

// Guarded: destroying the tree deletes the object with its parent, and a
// later destroyPreferences must not delete it a second time.
QPointer<PreferencesBase> g_ptrPreferences;

} // namespace

Preferences::Preferences(hmi::param::Param *parent, const QString &name)
    : PreferencesBase(parent, name)
    , m_ptrCsvExportChoice(
          new hmi::param::IntValueLeaf(this, QStringLiteral("csvExportChoice"), CsvConfigurationDetails))
{
    hmi::param::ParamLocker locker;
    m_ptrAnnotationColumnSelection = new AnnotationColumnSelection(this);
}

void createPreferences(hmi::param::Param *parent, const QString &name)
{
    hmi::param::ParamLocker locker;
    g_ptrPreferences = new Preferences(parent, name);
}

void destroyPreferences()
{
    hmi::param::ParamLocker locker;
    delete g_ptrPreferences.data();
    g_ptrPreferences.clear();
}
