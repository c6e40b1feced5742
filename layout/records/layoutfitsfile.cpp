/*
 * Decides whether a layout is offered for an open file by comparing two scan signatures.
 * buildLayoutSignature derives the layout's side from the first file record and the views of the
 * first sheet, and has to run before layoutFitsFile. That one checks the number of scans, then
 * their kinds, then the needs of each view, and a single failure refuses the layout.
 * layoutContextFitsFile runs both steps for a context that has no entry yet.
 */
#include "layout/records/layoutfitsfile.h"

#include "layout/records/catalogentry.h"
#include "layout/records/matchlayoutscans.h"
#include "layout/records/scanmatchingclass.h"
#include "layout/xml/viewtypescankind.h"

#include "param/enums/encodersetup.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"
#include "support/logging.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace {

// The translation context of the messages below, as free functions have no tr() of their own.
const char *const kFitContext = "LayoutFileCatalog";

bool isViewFrameItem(const LayoutDocItem &item)
{
    return item.itemType == QLatin1String("HViewFrame");
}

bool isViewTypeOf(int viewType, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), viewType) != types.end();
}

void logUnmatchable(const LayoutContext &context, const QString &reason)
{
    logError(
        QCoreApplication::translate(kFitContext, "The layout %1 is offered for no file: %2").arg(context.path, reason));
}

// The view items of the first document of the first sheet group.
const std::vector<LayoutDocItem> *firstItems(const LayoutContext &context)
{
    // Both levels are tested, because front() of an empty list is undefined.
    if (context.sheets.empty() || context.sheets.front().empty())
        return nullptr;
    return &context.sheets.front().front().items;
}

// Views that draw the gated lines of beams, which a full-matrix capture has not.
bool showsGatedBeams(int viewType)
{
    return isViewTypeOf(viewType,
                        {CScanViewType, ExtractedRegionViewType, BeamProfileExtractViewType, BeamTopTableViewType,
                         CursorProjectionTopViewType});
}

bool hasFullMatrixScan(const FileScanSignature &file)
{
    // One such scan among others is enough.
    return std::any_of(file.scanKinds.cbegin(), file.scanKinds.cend(),
                       [](int kind) { return scanMatchingClass(kind) == ScanMatchingClass::FullMatrix; });
}

bool scanNumberFits(const FileScanSignature &layout, const FileScanSignature &file)
{
    // A layout without scans passes here too, whatever count the file gives.
    if (file.kind == FileScanSignature::OneScan)
        return layout.scanCount <= 1;
    if (file.kind == FileScanSignature::SeveralScans && layout.scanCount == 1)
        return false;
    // A file count of 0 or less sets no limit; otherwise the counts must be equal, so a layout of
    // 2 scans does not fit a file of 3.
    return file.scanCount <= 0 || layout.scanCount == file.scanCount;
}

// Each test can only refuse, so a view type named in several lists must pass them all:
// BeamSectionViewType needs both file.valid and file.zeroReference. A type named in none of them
// is accepted.
bool viewNeedsMet(int viewType, const FileScanSignature &file, bool fullMatrix)
{
    // Taken from the encoder set-up and not the same value as the field file.twoAxis; the tests
    // below use both.
    const bool twoAxis = file.encoderSetup == TwoAxisEncoderSetup;
    if (!(file.valid && file.twoAxis)) {
        if (isViewTypeOf(viewType,
                         {SecondMetalPathViewType, BeamSectionViewType, BeamProfileImageViewType, BeamProfileViewType,
                          BeamMetalPathViewType, SecondBeamProfileImageViewType})
            && !file.valid)
            return false;
        if (isViewTypeOf(viewType, {MetalPathViewType, SceneRequestBViewType, PlainBeamSectionViewType})
            && !file.twoAxis)
            return false;
    }
    if (showsGatedBeams(viewType) && fullMatrix)
        return false;
    if (viewType == BeamTopViewType && !(twoAxis && file.acquisitionData))
        return false;
    if (isViewTypeOf(viewType, {BeamSectionViewType, BeamProfileImageViewType, BeamProfileViewType})
        && !file.zeroReference)
        return false;
    if (isViewTypeOf(viewType, {BeamTopTableViewType, CursorProjectionTopViewType}) && !twoAxis)
        return false;
    return true;
}

} // namespace

void buildLayoutSignature(CatalogEntry &entry)
{
    FileScanSignature &signature = entry.signature;
    const LayoutContext &context = entry.context;
    // Reset first, so that the early returns leave a default signature and a rebuilt entry keeps
    // nothing of its former scans.
    signature = FileScanSignature();
    if (context.kind == LayoutContext::MultiFile) {
        logUnmatchable(context, QCoreApplication::translate(kFitContext, "it is a layout of several files."));
        return;
    }
    const std::vector<LayoutDocItem> *items = firstItems(context);
    if (context.files.isEmpty() || !items) {
        logUnmatchable(context, QCoreApplication::translate(kFitContext, "it holds no file record or no sheet."));
        return;
    }
    signature.kind = context.kind;
    signature.scanCount = context.files.front().scanCount;
    // Held at 0 or above, since a negative number is no length for the list, and fill takes -1 to
    // mean the present size.
    signature.scanKinds.fill(PlainScanKind, std::max(0, signature.scanCount));
    for (const LayoutDocItem &item : *items) {
        int kind = PlainScanKind;
        // Other items, and view types for which scanKindForViewType returns false, leave their
        // scan at the plain code.
        if (!isViewFrameItem(item) || !scanKindForViewType(item.subtype, kind))
            continue;
        // With 2 scans only the ids 0 and 1 pass, and the default id -1 is refused as well. The
        // test keeps the index used below inside scanKinds.
        if (item.scanId < 0 || item.scanId >= signature.scanCount) {
            logError(QCoreApplication::translate(kFitContext,
                                                 "The layout %1 has a view of scan %2, beyond its %3 scans: the view "
                                                 "is not matched.")
                         .arg(context.path)
                         .arg(item.scanId)
                         .arg(signature.scanCount));
            continue;
        }
        // When several views show the same scan, the last one in item order decides its kind.
        signature.scanKinds[item.scanId] = kind;
    }
}

bool layoutFitsFile(const CatalogEntry &entry, const FileScanSignature &file)
{
    const FileScanSignature &layout = entry.signature;
    if (layout.kind == FileScanSignature::Unusable || file.kind == FileScanSignature::Unusable)
        return false;
    bool fits = scanNumberFits(layout, file);
    // Skipped once the number of scans has failed. Only whether a mapping exists matters here; the
    // mapping itself is dropped.
    fits = fits && matchLayoutScans(layout.scanKinds, file.scanKinds).has_value();
    // A usable signature is built only from a context with a first sheet, so the list exists here
    // as long as the context has not changed since.
    const std::vector<LayoutDocItem> *items = firstItems(entry.context);
    const bool fullMatrix = hasFullMatrixScan(file);
    for (const LayoutDocItem &item : *items) {
        if (isViewFrameItem(item))
            fits = fits && viewNeedsMet(item.subtype, file, fullMatrix);
    }
    return fits;
}

bool layoutContextFitsFile(const LayoutContext &context, const FileScanSignature &file)
{
    if (!context.isSingleView())
        return false;
    // The signature is built anew on each call, so a context that cannot be matched is logged each
    // time it is asked about.
    CatalogEntry entry{FileScanSignature(), context};
    buildLayoutSignature(entry);
    return layoutFitsFile(entry, file);
}
