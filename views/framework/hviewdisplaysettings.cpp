// The display settings that the base view takes from the preferences and
// its scan: the unit system, the scan's display unit and its velocity.
#include "views/framework/hview.h"

#include "views/framework/hviewlock.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/boolleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <cmath>

using hmi::param::ParamLocker;

// Compares each setting with the copy in m_dataMapping and reacts to differences only. The view
// lock is taken before the parameter lock, and both are held until the notification is done.
void HView::refreshDisplaySettings()
{
    HViewLock lock(this);
    try {
        ParamLocker locker;
        // The flag is lowered before the settings are read, so lowering it cannot wipe out a
        // change that arrives after the reading.
        static_cast<hmi::param::BoolLeaf *>(m_changeFlags[displaySettingsFlag])->setValue(false);
        const int unitSystem = hmi::param::unitSystemValue();
        if (unitSystem != m_dataMapping.globalDisplayOption) {
            m_dataMapping.globalDisplayOption = unitSystem;
            // The mark is set before refresh() is called, so that call already finds the layout
            // pending.
            m_layoutPending = true;
            refresh();
        }
        const SourceScan scan(*fileNode()->configRoot()->scans()->typedChild(m_scanKey));
        const int displayUnit = scan.modeSetting()->integerValue();
        if (displayUnit != m_dataMapping.scanDisplayOption) {
            // Unlike the unit system, a new display unit does not mark the layout as pending here.
            m_dataMapping.scanDisplayOption = displayUnit;
            refresh();
        }
        // The velocity turns the index axis into time; a value that is no
        // number is taken again at every refresh.
        const double velocity = scan.mirroredValue()->variantValue().toDouble();
        // Reading 5.0 when 5.0 is stored skips this block. This branch marks the layout but leaves
        // out refresh().
        if (velocity != m_dataMapping.indexAxisDivisor || std::isnan(velocity)
            || std::isnan(m_dataMapping.indexAxisDivisor)) {
            m_dataMapping.indexAxisDivisor = velocity;
            m_layoutPending = true;
        }
        notifyChanged();
    } catch (const std::exception &error) {
        // Standard exceptions end here as a log entry; settings copied before the failure stay
        // copied.
        const auto *own = dynamic_cast<const HException *>(&error);
        logError(QStringLiteral("View %1 of file %2 could not refresh its display settings: %3")
                     .arg(m_viewKey, m_fileKey, own ? own->message() : QString::fromLocal8Bit(error.what())));
    }
}

// One flag watches the three parameters that refreshDisplaySettings reads. A setting added there
// needs a watch here too, or its changes will not raise the flag.
void HView::watchDisplaySettings()
{
    hmi::param::Param *flag = m_changeFlags[displaySettingsFlag];
    flag->watch(hmi::param::unitSystemLeaf());
    const SourceScan scan(*fileNode()->configRoot()->scans()->typedChild(m_scanKey));
    flag->watch(scan.modeSetting());
    flag->watch(scan.mirroredValue());
}
