/*
 * Construction subscribes the leaf to its grandparent, and each recomputation looks up the
 * parent's position among that node's children. A missing ancestor surfaces as an HException,
 * which is caught and logged here, so neither the constructor nor updateIndex() passes it on.
 */
#include "param/values/grandparentwatcher.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QLatin1String>

namespace hmi {
namespace param {

namespace {

// The separator of the list messages.
const QLatin1String kSeparator(" | ");

// As an unsigned value this is 4294967295, which index() casts back to -1.
const unsigned int kNoIndex = unsigned(-1);

} // namespace

GrandparentWatcher::GrandparentWatcher(Param *parent, const QString &name)
    : ComputedChildLeaf(parent, name, true)
{
    ParamLocker locker;
    try {
        watch(requireParent()->requireParent());
    } catch (const HException &e) {
        // The parent may be null here, so its path is read only when there is one.
        logError((parent ? parent->path() : QString()) + kSeparator + objectName()
                 + QLatin1String(": cannot watch the list of the element: ") + e.message());
    }
}

bool GrandparentWatcher::updateIndex()
{
    ParamLocker locker;
    try {
        Param *element = requireParent();
        const int position = element->requireParent()->children().indexOf(element);
        // indexOf() yields -1 for an element not among the children; that case stores kNoIndex
        // without logging.
        setComputedValue(position < 0 ? kNoIndex : unsigned(position));
        return position >= 0;
    } catch (const HException &e) {
        const Param *element = parentParam();
        logError((element ? element->objectName() : QString()) + kSeparator + objectName()
                 + QLatin1String(": cannot find the index of the element: ") + e.message());
        logError(QLatin1String("The element index stays unknown: ") + path());
    }
    // Reached only after an exception, so a previously computed index does not linger.
    setComputedValue(kNoIndex);
    return false;
}

} // namespace param
} // namespace hmi
