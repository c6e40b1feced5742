#include "config/views/viewdependency.h"

#include "config/views/dataviewparams.h"
#include "config/views/layerlinks.h"
#include "config/views/referenceleaf.h"

#include "param/core/paramlocker.h"
#include "support/hexception.h"

#include <QSet>

namespace {

// The view that owns the layer the cursor reference designates; null when
// the reference is unset or its layer's source cannot be followed.
const ViewParams *cursorSourceOf(DataViewParams::CursorReference &cursor)
{
    try {
        hmi::param::Param *layer = referencedNodeOrNull(cursor);
        return layer ? layerlinks::sourceViewOf(*layer) : nullptr;
    } catch (const HException &) {
        return nullptr;
    }
}

const DataViewParams *asDataView(const hmi::param::Param *node)
{
    return dynamic_cast<const DataViewParams *>(node);
}

bool dependsOnViewWalk(const ViewParams *view, const hmi::param::Param *node, QSet<const hmi::param::Param *> &seen)
{
    const DataViewParams *other = asDataView(node);
    if (!other)
        return false;
    if (other == view)
        return true;
    if (seen.contains(other))
        return false;
    seen.insert(other);

    const ViewParams *master = cursorSourceOf(*other->masterCursor());
    bool result = master != other && dependsOnViewWalk(view, master, seen);
    if (other->referenceCursor()->value().isEmpty())
        return result;
    const ViewParams *reference = cursorSourceOf(*other->referenceCursor());
    if (reference == other)
        return result;
    return dependsOnViewWalk(view, reference, seen) || result;
}

// Walks from the node along one kind of cursor link until it meets the view,
// leaves the 2D data views, comes back to a structure seen before or reaches
// one that is its own source.
template <typename Link>
bool chainMeets(const ViewParams *view, const hmi::param::Param *start, Link link)
{
    QSet<const hmi::param::Param *> seen;
    const hmi::param::Param *node = start;
    while (node) {
        const DataViewParams *current = asDataView(node);
        if (!current || current->structureKind() != DataViewStructure)
            return false;
        if (current == view)
            return true;
        if (seen.contains(current))
            return false;
        seen.insert(current);
        const ViewParams *next = link(*current);
        if (next == current)
            return false;
        node = next;
    }
    return false;
}

} // namespace

bool dependsOnView(const ViewParams *view, const hmi::param::Param *other)
{
    hmi::param::ParamLocker locker;
    QSet<const hmi::param::Param *> seen;
    return dependsOnViewWalk(view, other, seen);
}

bool followsViewChain(const ViewParams *view, const hmi::param::Param *other)
{
    hmi::param::ParamLocker locker;
    const auto masterOf = [](const DataViewParams &current) { return cursorSourceOf(*current.masterCursor()); };
    const auto referenceOf = [](const DataViewParams &current) -> const ViewParams * {
        if (current.referenceCursor()->value().isEmpty())
            return nullptr;
        return cursorSourceOf(*current.referenceCursor());
    };
    return chainMeets(view, other, masterOf) || chainMeets(view, other, referenceOf);
}
