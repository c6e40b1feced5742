/*
 * Connects the view's change flag to its slot, then has the flag watch the scan's beam geometry
 * table if there is one.
 */
#include "views/types/beamgeometrywatch.h"

#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/param.h"

void watchBeamGeometry(HView &view, int flag)
{
    hmi::param::Param *changed = view.changeFlag(flag);
    changed->connectAffected(&view, SLOT(beamGeometryChanged()));
    KindTaggedNode *scan = view.fileNode()->configRoot()->scans()->typedChild(view.scanKey());
    // The connection above is made even without a table.
    if (hmi::param::Param *table = scan->findChild(QLatin1String("beamGeometryTable")))
        changed->watch(table);
}
