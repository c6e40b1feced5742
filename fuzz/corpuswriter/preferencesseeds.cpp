/*
 * Creates the preferences node under the parameter root, writes it in each XML mode, then once
 * more with imperial units, and destroys it.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "config/preferences.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/unitsystemchoice.h"
#include "param/units/unitsystemleaf.h"

#include <QString>

using namespace hmi::param;

namespace corpuswriter {

void writePreferencesSeeds()
{
    createPreferences(ParamSys::rootNode(), StandardNames::prefs());
    ParamLocker locker;
    auto *prefs = qobject_cast<PreferencesNode *>(ParamSys::rootNode()->child(StandardNames::prefs()));
    // This takes the parameter lock again while the one above is held, so ParamLocker has to allow
    // nesting.
    writeModes(QStringLiteral("preferences"), QStringLiteral("prefs"), prefs);
    prefs->unitSystem()->setValue(ImperialUnitSystem);
    // The unit change is committed before the snapshot that is to show it.
    ParamSys::commitOrRejectPending();
    writeSeed(QStringLiteral("preferences"), QStringLiteral("prefs_imperial.xml"), XmlSnapshot(prefs).bytes());
    destroyPreferences();
}

} // namespace corpuswriter
