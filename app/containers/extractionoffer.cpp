/*
 * Decides from a fixed table which extraction entries a view's context menu offers and which
 * cursor type goes with each. Rules are tried in table order by view type and scan kind: without a
 * cursor under the mouse the items of all matching rules are collected, while with one the first
 * rule that can follow it supplies them alone. Rules name their entries by enum value, which is an
 * index into one static list, so an item can hold a plain pointer into that list.
 */
#include "app/containers/extractionoffer.h"

#include "param/enums/layerkind.h"
#include "param/enums/viewtype.h"

#include <QtGlobal>

#include <initializer_list>

namespace {

// Each value is the position of its entry in extractionEntries(), so both orders must change
// together; an entry inserted in only one of them pairs the later values with the wrong view type
// and layout.
enum Entry : int {
    aScan,
    bScan,
    thicknessBScan,
    cScan,
    topView,
    endView,
    mergedCScan,
    mergedTopView
};

// The views of one kind of source view and scan, and the cursors they
// follow. An empty list of scan kinds takes any.
struct Rule
{
    // An initializer_list does not own its elements. These stay valid because kRules is
    // initialised in place with static lifetime; a Rule assigned from temporary lists would be
    // left dangling.
    std::initializer_list<int> viewCodes;
    std::initializer_list<int> scanKinds;
    // Empty here matches no cursor, unlike scanKinds: the ContentSceneViewType rule can only make
    // a new cursor.
    std::initializer_list<int> followedTypes;
    bool annotationsFollowed;
    std::initializer_list<Entry> entries;
    int newCursorType;
};

// The thickness B-scan that a gate of an A-scan also offers waits for the
// scans' matching test, and is not offered.
const Rule kRules[] = {
    {{SecondMetalPathViewType, MetalPathViewType, DepthScanViewType},
     {2, 3},
     {HyperbolicLayerKind, FrameExtractorLayerKind, DataPositionLayerKind},
     true,
     {aScan},
     FrameExtractorLayerKind},
    {{SceneViewType}, {}, {AngularLayerKind}, true, {aScan, bScan}, AngularLayerKind},
    {{SceneViewType}, {}, {RectangleBoxLayerKind}, false, {topView, mergedTopView, endView}, RectangleBoxLayerKind},
    {{ContentSceneViewType}, {}, {}, true, {aScan}, AngularLayerKind},
    {{AScanViewType, SceneRequestCViewType}, {1, 2, 5}, {GateLayerKind}, true, {cScan, mergedCScan}, GateLayerKind},
};

template <typename T>
bool contains(std::initializer_list<T> list, T value)
{
    for (T item : list) {
        if (item == value)
            return true;
    }
    return false;
}

bool applies(const Rule &rule, const ExtractionSource &source)
{
    return contains(rule.viewCodes, source.viewCode)
        && (rule.scanKinds.size() == 0 || contains(rule.scanKinds, source.scanKind));
}

// The merged views need an encoder set-up of two axes.
bool offered(Entry entry, const ExtractionSource &source)
{
    return source.twoAxisSetup || (entry != mergedCScan && entry != mergedTopView);
}

void addItems(ExtractionOffer &offer, const Rule &rule, const ExtractionSource &source, int cursorType)
{
    for (Entry entry : rule.entries) {
        if (offered(entry, source))
            offer.items.append({&extractionEntries().at(entry), cursorType});
    }
}

} // namespace

const QList<ExtractionEntry> &extractionEntries()
{
    static const QList<ExtractionEntry> entries = {
        {QT_TRANSLATE_NOOP("LayoutContainerViewData2D", "A-Scan"), AScanViewType, ":/default_view_layouts/1AH.xml",
         ":/icons/menus/scans/A_scan.png"},
        {QT_TRANSLATE_NOOP("LayoutContainerViewData2D", "B-Scan"), SecondMetalPathViewType,
         ":/default_view_layouts/1BV.xml", ":/icons/menus/scans/B_scan.png"},
        {QT_TRANSLATE_NOOP("LayoutContainerViewData2D", "Thickness B-Scan"), BeamSectionViewType,
         ":/default_view_layouts/1THICKNESSB.xml", ":/icons/menus/scans/D_scan.png"},
        {QT_TRANSLATE_NOOP("LayoutContainerViewData2D", "C-Scan"), CScanViewType, ":/default_view_layouts/1CSCANH.xml",
         ":/icons/menus/scans/top.png"},
        {QT_TRANSLATE_NOOP("LayoutContainerViewData2D", "Top View"), TopViewType, ":/default_view_layouts/1TOPH.xml",
         ":/icons/menus/scans/top.png"},
        {QT_TRANSLATE_NOOP("LayoutContainerViewData2D", "End View"), EndViewType, ":/default_view_layouts/1ENDH.xml",
         ":/icons/menus/scans/end.png"},
        {QT_TRANSLATE_NOOP("LayoutContainerViewData2D", "Merged C-Scan"), BeamTopTableViewType,
         ":/default_view_layouts/1MERGEDCSCANH.xml", ":/icons/menus/scans/mergedtop.png"},
        {QT_TRANSLATE_NOOP("LayoutContainerViewData2D", "Merged Top View"), BeamTopViewType,
         ":/default_view_layouts/1MERGEDTOPH.xml", ":/icons/menus/scans/mergedtop.png"},
    };
    return entries;
}

ExtractionOffer extractionOffer(const ExtractionSource &source)
{
    ExtractionOffer offer;
    for (const Rule &rule : kRules) {
        if (!applies(rule, source))
            continue;
        if (!source.cursorHit) {
            // No return here, so rules add up: SceneViewType without a two-axis set-up gets A-Scan
            // and B-Scan with AngularLayerKind, then Top View and End View with
            // RectangleBoxLayerKind.
            offer.kind = ExtractionOffer::NewCursor;
            addItems(offer, rule, source, rule.newCursorType);
        } else if (contains(rule.followedTypes, source.cursorType)
                   && (rule.annotationsFollowed || !source.annotation)) {
            offer.kind = ExtractionOffer::CurrentCursor;
            addItems(offer, rule, source, source.cursorType);
            return offer;
        }
    }
    // A cursor hit that no matching rule follows ends here with kind None and no items; a new
    // cursor is not offered in its place.
    return offer;
}
