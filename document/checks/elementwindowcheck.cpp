#include "document/checks/elementwindowcheck.h"

#include "document/checks/configcheckinputs.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

namespace {

const char kElementWindowContext[] = "ElementWindowCheck";

// The elements the scan fires at once; its validity follows the usable
// elements of both sides.
const char kWindowKey[] = "activatedElements";
const char *const kSideKeys[] = {"usableElementCountTx", "usableElementCountRx"};

bool isJudged(KindTaggedNode *scan)
{
    const int kind = scan->scanKind();
    return kind == SecondaryTfmScanKind || kind == ScanTypeOmegaKind;
}

bool hasUnusableWindow(KindTaggedNode *scan)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *window = configcheckinputs::member(scan, kWindowKey);
    return isJudged(scan) && window && !window->isValid();
}

} // namespace

ElementWindowCheck::ElementWindowCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchList(config()->scans());
}

ElementWindowCheck::~ElementWindowCheck() = default;

QString ElementWindowCheck::label()
{
    return checkText(kElementWindowContext, "Element window");
}

void ElementWindowCheck::watchElementMembers(hmi::param::Param *)
{
    for (KindTaggedNode *scan : configcheckinputs::scans(*config())) {
        watchNode(configcheckinputs::member(scan, kWindowKey));
        for (const char *side : kSideKeys)
            watchNode(configcheckinputs::member(scan, side));
    }
}

bool ElementWindowCheck::recompute()
{
    bool passes = true;
    for (KindTaggedNode *scan : configcheckinputs::scans(*config())) {
        if (hasUnusableWindow(scan)) {
            passes = false;
            break;
        }
    }
    setComputedValue(passes);
    return true;
}

QStringList ElementWindowCheck::scanMessages(const QString &scanName)
{
    hmi::param::ParamLocker locker;
    auto *scan = dynamic_cast<KindTaggedNode *>(scanNamed(scanName));
    if (!scan || !hasUnusableWindow(scan))
        return {};
    return {checkText(kElementWindowContext,
                      "The scan fires a number of elements at once that its two sides cannot give.")};
}
