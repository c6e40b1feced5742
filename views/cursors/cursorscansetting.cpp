/*
 * Finds the scan that a view shows and reads from it the switch belonging to a cursor kind. Three
 * kinds go through a named member group, whose absence or wrong type is an error and not an off
 * switch; the interface gate's switch sits in the scan's own parameters.
 */
#include "views/cursors/cursorscansetting.h"

#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"

#include "param/core/paramlocker.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"

namespace {

// The scan's member group of the name; the program's exception when the
// scan has none of that type.
template <typename Group>
Group *scanSettingGroup(KindTaggedNode *scan, const char *name)
{
    auto *group =
        scan->hasChild(QLatin1String(name)) ? dynamic_cast<Group *>(scan->child(QLatin1String(name))) : nullptr;
    // A child of another type counts as missing, because the failed cast leaves null just as an
    // absent name does.
    if (!group)
        throw HException(QStringLiteral("scan %1 has no %2").arg(scan->objectName(), QLatin1String(name)),
                         HException::MissingObject);
    return group;
}

} // namespace

bool cursorScanSettingOn(const HView &view, int kind)
{
    hmi::param::ParamLocker locker;
    auto *scan = dynamic_cast<KindTaggedNode *>(view.fileNode()->configRoot()->scans()->child(view.scanKey()));
    // The scan is checked before the kind, so a key that names no scan throws even for a kind that
    // would give false.
    if (!scan)
        throw HException(QStringLiteral("%1 is no scan").arg(view.scanKey()), HException::MissingObject);
    switch (kind) {
    case TcgCurveLayerKind:
        return scanSettingGroup<ScanMemberGroup>(scan, "tcgGroup")->showPeaks()->value();
    case DacCurveLayerKind:
        return scanSettingGroup<ScanConfigMemberAlpha>(scan, "dacParams")->mainFlag()->value();
    case DgsCurveLayerKind:
        return scanSettingGroup<ProcessingConfigGroup>(scan, "dgsParams")->mainFlag()->value();
    case InterfaceGateLayerKind:
        return scan->scanParameters()->iftActive()->value();
    default:
        return false;
    }
}
