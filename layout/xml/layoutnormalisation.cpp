/*
 * Turns a context as the XML reader left it into one whose items, scans and cursors agree with
 * each other. normalizeLayoutContext runs the passes in a fixed order: items without a pane go
 * first, so that the later checks judge just what is shown; then scan usage is counted and the
 * kind of layout settled; then cursor ids are checked, scan kinds filled in and splits made
 * binary; the extraction order comes last. The passes share nothing but the context, which they
 * change in place, so an exception leaves the work of the earlier passes in it.
 */
#include "layout/xml/layoutnormalisation.h"

#include "layout/records/layoutcontext.h"
#include "layout/xml/viewtypescankind.h"
#include "param/enums/scankind.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <deque>

namespace {

const char *const kNormalisationContext = "LayoutNormalisation";

QString normalisationText(const char *text)
{
    return QCoreApplication::translate(kNormalisationContext, text);
}

HException normaliseError(const QString &message)
{
    return HException(message, HException::FileFormat);
}

bool isViewItem(const LayoutDocItem &item)
{
    return item.itemType == QLatin1String("HViewFrame");
}

// Visits the items in stored order, group by group and sheet by sheet. The visitor gets the item
// itself and may change its fields, but must not add or remove items, since the loops are walking
// those lists.
template <typename Visit>
void forEachItem(LayoutContext &context, Visit visit)
{
    for (LayoutContext::SheetGroup &group : context.sheets) {
        for (HLayoutDoc &layout : group) {
            for (LayoutDocItem &item : layout.items)
                visit(item);
        }
    }
}

void collectLeaves(const LayoutDocSplit &node, QSet<int> &leaves)
{
    if (node.isLeaf())
        leaves.insert(node.id);
    for (const LayoutDocSplitChild &child : node.children)
        collectLeaves(child, leaves);
}

// What no pane shows is never saved again: a reader that kept it would read
// a layout that differs from the one it writes.
void dropItemsWithoutPane(HLayoutDoc &layout)
{
    // An item belongs to a pane through its nodeId, so the ids of the tree's leaves decide what
    // stays. The id of a node that is split, or that never entered the tree, matches no leaf.
    QSet<int> leaves;
    collectLeaves(layout.splitDescription, leaves);
    QSet<int> filled;
    // Filled back to front. With items on leaves 5, 6 and 5, the walk keeps the third and the
    // second and drops the first.
    std::vector<LayoutDocItem> kept;
    // The last record of a leaf fills it.
    for (auto item = layout.items.rbegin(); item != layout.items.rend(); ++item) {
        if (leaves.contains(item->nodeId) && !filled.contains(item->nodeId)) {
            filled.insert(item->nodeId);
            kept.push_back(std::move(*item));
        } else {
            logError(normalisationText("Layout sheet \"%1\": an item of type %2 fills no pane and is left out.")
                         .arg(layout.name, item->itemType));
        }
    }
    // Reversing once more restores the stored order: leaves 6, 5 in the example above.
    layout.items.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
}

// Keyed by scan id, so a scan that several items show is entered once and the size of scanKinds
// counts distinct scans. The kind is a placeholder until setScanKindsAndBinarize replaces it.
void noteScan(LayoutDocNode &file, int scanId)
{
    file.scanKinds.insert(scanId, UndeterminedScanKind);
}

// Counts the scans in use per file and settles context.kind. The reader can tell just a layout
// with a file table from one without; the second half here divides the latter into SingleScan and
// SingleFile by the scans its items name.
void readScanUsage(LayoutContext &context)
{
    if (context.kind == LayoutContext::MultiFile) {
        forEachItem(context, [&context](LayoutDocItem &item) {
            // A view without a file shows the first file, which a layout
            // without files does not have.
            const bool noFile = item.fileIndex == -1 && !(isViewItem(item) && context.files.isEmpty());
            if (noFile)
                return;
            // With two files the indexes 0 and 1 pass and 2 is refused. A view with index -1 in a
            // layout without files also ends here.
            if (item.fileIndex < 0 || item.fileIndex >= context.files.size())
                throw normaliseError(
                    normalisationText("An item of the layout names a file that its file table does not hold."));
            noteScan(context.files[item.fileIndex], item.scanId);
        });
        // Items on scans 0, 0 and 3 of a file give it a count of 2.
        for (LayoutDocNode &file : context.files)
            file.scanCount = file.scanKinds.size();
        return;
    }
    if (context.files.size() != 1)
        throw normaliseError(normalisationText("A layout of one file holds not exactly one file entry."));
    if (context.sheets.size() != 1)
        throw normaliseError(normalisationText("A layout of one file holds not exactly one sheet group."));
    LayoutDocNode &file = context.files.front();
    // Items other than views may lack a scan without any effect on the kind of layout.
    bool viewWithoutScan = false;
    for (HLayoutDoc &layout : context.sheets.front()) {
        for (const LayoutDocItem &item : layout.items) {
            if (item.scanId != -1)
                noteScan(file, item.scanId);
            else if (isViewItem(item))
                viewWithoutScan = true;
        }
    }
    file.scanCount = file.scanKinds.size();
    if (viewWithoutScan && file.scanCount != 0)
        throw normaliseError(
            normalisationText("A layout of one file holds views without a scan beside items with scans."));
    // Views without a scan, or one distinct scan id, make a single-scan layout: items that all
    // name scan 7 end up on scan 0. Scans 2 and 5 give a SingleFile layout with a count of 2, and
    // so does a layout without views or scans, with a count of 0.
    if (viewWithoutScan || file.scanCount == 1) {
        context.kind = LayoutContext::SingleScan;
        file.scanCount = 1;
        // Every sheet shows the one scan: further sheets that kept another
        // would make the layout one of several scans once saved again.
        for (HLayoutDoc &layout : context.sheets.front()) {
            for (LayoutDocItem &item : layout.items)
                item.scanId = 0;
        }
        // The id noted before the rewrite, such as 7, must go, or the file would list a scan that
        // no item names any longer.
        file.scanKinds.clear();
        noteScan(file, 0);
    } else {
        context.kind = LayoutContext::SingleFile;
    }
}

// Ids of both layer lists of every view item are unique over the context.
void checkCursorIds(LayoutContext &context)
{
    // One set serves all sheets and both lists, so a second layer may not reuse a cursor's id
    // either. A stored id that occurs twice is mapped to the same fresh id on reading and
    // therefore still shows up here as a duplicate.
    QSet<int> seen;
    const auto check = [&seen](const std::vector<LayoutDocLayer> &layers) {
        for (const LayoutDocLayer &layer : layers) {
            if (seen.contains(layer.id))
                throw normaliseError(normalisationText("The layout holds the cursor id %1 twice.").arg(layer.id));
            seen.insert(layer.id);
        }
    };
    forEachItem(context, [&check](LayoutDocItem &item) {
        if (!isViewItem(item))
            return;
        check(item.cursors);
        check(item.secondLayers);
    });
}

// A split pane whose panes all have no size shares it evenly.
void shareEvenlyWhereNoPaneHasASize(LayoutDocSplit &node)
{
    bool sized = false;
    for (const LayoutDocSplitChild &child : node.children)
        sized = sized || child.extent > 0;
    // Extents 0 and 0 become 1 and 1, while 0 and 5 stay as they are. The descent goes on below
    // sized panes too, as each level is judged by itself.
    for (LayoutDocSplitChild &child : node.children) {
        if (!sized)
            child.extent = 1;
        shareEvenlyWhereNoPaneHasASize(child);
    }
}

void setScanKindsAndBinarize(LayoutContext &context)
{
    // Plain is the ground state, kept by scans that no view with a demand of its own shows. The
    // views below then overwrite it.
    for (LayoutDocNode &file : context.files) {
        for (int &kind : file.scanKinds)
            kind = PlainScanKind;
    }
    for (LayoutContext::SheetGroup &group : context.sheets) {
        for (HLayoutDoc &layout : group) {
            for (const LayoutDocItem &item : layout.items) {
                int kind = PlainScanKind;
                if (!isViewItem(item) || !scanKindForViewType(item.subtype, kind))
                    continue;
                // Index -1 stands for the first file. In a layout of several files readScanUsage
                // has already refused indexes out of range, so this pass must come after it.
                const int fileIndex = item.fileIndex == -1 ? 0 : item.fileIndex;
                // Where views of one scan ask for different kinds, the last one in sheet order
                // decides.
                context.files[fileIndex].scanKinds.insert(item.scanId, kind);
            }
            binarizeSplitDescription(layout.splitDescription);
            // Written and read again, a pane whose panes have no size would
            // stand in their place.
            shareEvenlyWhereNoPaneHasASize(layout.splitDescription);
        }
    }
}

// The position of the first item that owns a cursor of each id.
QHash<int, int> cursorOwners(const HLayoutDoc &layout)
{
    QHash<int, int> owners;
    // Walked backwards because insert replaces: the lowest index is written last and stays. Second
    // layers are not entered, so an item cannot name one of them as its source.
    for (int index = int(layout.items.size()) - 1; index >= 0; --index) {
        for (const LayoutDocLayer &cursor : layout.items[std::size_t(index)].cursors)
            owners.insert(cursor.id, index);
    }
    return owners;
}

// Walks depth first from the items without a source to the items extracted from their cursors.
// With item 0 extracted from a cursor of item 2, and items 1 and 2 without a source, the roots are
// 1 and 2 and the new order is 1, 2, 0.
void orderExtractions(HLayoutDoc &layout)
{
    const QHash<int, int> owners = cursorOwners(layout);
    const int count = int(layout.items.size());
    std::vector<int> roots;
    // The items extracted from each item's cursors, in the order met.
    std::vector<std::vector<int>> dependents(static_cast<std::size_t>(count));
    // Counts the entries in dependents that the walk has not yet followed.
    int relations = 0;
    for (int index = 0; index < count; ++index) {
        const LayoutDocItem &item = layout.items[std::size_t(index)];
        int source = -1;
        if (item.sourceCursorId == -1) {
            roots.push_back(index);
        } else {
            source = owners.value(item.sourceCursorId, -1);
            if (source == index)
                throw normaliseError(normalisationText("An item of the layout is extracted from its own cursor %1.")
                                         .arg(item.sourceCursorId));
            if (source == -1)
                throw normaliseError(
                    normalisationText("No item of the layout owns the cursor %1 that an item is extracted from.")
                        .arg(item.sourceCursorId));
            dependents[std::size_t(source)].push_back(index);
            ++relations;
        }
        if (item.secondSourceCursorId != -1) {
            const int second = owners.value(item.secondSourceCursorId, -1);
            if (second == index)
                throw normaliseError(
                    normalisationText("An item of the layout takes its own cursor %1 as its second source.")
                        .arg(item.secondSourceCursorId));
            if (second == -1)
                throw normaliseError(
                    normalisationText("No item of the layout owns the cursor %1 that an item takes as its second "
                                      "source.")
                        .arg(item.secondSourceCursorId));
            // Two cursors of the same item make one relation, not two.
            if (second != source) {
                dependents[std::size_t(second)].push_back(index);
                ++relations;
            }
        }
    }
    std::deque<int> working(roots.begin(), roots.end());
    std::vector<bool> placed(std::size_t(count), false);
    std::vector<int> order;
    while (!working.empty()) {
        const int index = working.front();
        working.pop_front();
        // An item with two different sources is queued once for each, but must enter the order a
        // single time, since its record is moved out by index below.
        if (!placed[std::size_t(index)]) {
            placed[std::size_t(index)] = true;
            order.push_back(index);
        }
        std::vector<int> &next = dependents[std::size_t(index)];
        // Taken from the back and pushed to the front, so dependents 3 and 5 come out as 3, then
        // 5. Emptying the list means a second visit to the item follows nothing again.
        while (!next.empty()) {
            working.push_front(next.back());
            next.pop_back();
            --relations;
        }
    }
    // Items that no root leads to are never taken from the queue, so their relations stay in the
    // count. At zero, every item has been placed and the exchange below loses none.
    if (relations != 0)
        throw normaliseError(
            normalisationText("Items of the layout are extracted from each other's cursors in a circle."));
    std::vector<LayoutDocItem> items;
    items.reserve(order.size());
    for (const int index : order)
        items.push_back(std::move(layout.items[std::size_t(index)]));
    layout.items = std::move(items);
}

} // namespace

void normalizeLayoutContext(LayoutContext &context)
{
    for (LayoutContext::SheetGroup &group : context.sheets) {
        for (HLayoutDoc &layout : group)
            dropItemsWithoutPane(layout);
    }
    // Must precede setScanKindsAndBinarize, which uses the file indexes checked here and the scan
    // ids that may have been rewritten to 0.
    readScanUsage(context);
    checkCursorIds(context);
    setScanKindsAndBinarize(context);
    for (LayoutContext::SheetGroup &group : context.sheets) {
        for (HLayoutDoc &layout : group)
            orderExtractions(layout);
    }
}
