/*
 * Writes or refreshes the palette option across the open views and reports changes made elsewhere.
 * Both kinds of walk run in the same order under the parameter lock: disconnect each view, change
 * the matching leaves, commit, then connect the applicable views again. This keeps the
 * synchroniser from answering its own writes. A change of a watched option arrives in the slot,
 * which finds the view's palette kind and emits it with the leaf.
 */
#include "views/framework/palettesync.h"

#include "document/filelist.h"
#include "document/live/livedatasource.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/catalogue/catalogueentryclass.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/logging.h"

#include <functional>

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace palettesync {

// Null before the first use and again after deletion; unwatching tests it so as not to create an
// instance just to disconnect from it.
PaletteSync *theInstance = nullptr;

Leaf *optionLeaf(const DataViewParams &view, const char *key)
{
    // Null when the view has no such option or the option is not a leaf.
    return qobject_cast<Leaf *>(view.options()->child(QLatin1String(key)));
}

Leaf *paletteLeaf(const DataViewParams &view)
{
    return optionLeaf(view, dataviewoptionkeys::palette);
}

bool isApplicable(const DataViewParams &view)
{
    // A cast across to the interface that knows whether an option is shown; a null leaf simply
    // gives false.
    const auto *shown = dynamic_cast<const hmi::param::ShownOption *>(paletteLeaf(view));
    return shown && shown->firstOptionFlag();
}

int paletteKindOf(const DataViewParams &view)
{
    // The depth-amplitude option's number serves as the palette kind. The option must exist, since
    // the leaf is used unchecked.
    return optionLeaf(view, dataviewoptionkeys::depthAmplitude)->integerValue();
}

// Every 2-D view of every open file, files in list order, views in child
// order; under the lock.
void forEachDataView(const std::function<void(DataViewParams &)> &visit)
{
    FileList *files = fileList();
    if (!files)
        return;
    for (FileNode *file : files->childListOf()) {
        for (Param *child : file->liveDataSource()->views()->children()) {
            auto *view = dynamic_cast<DataViewParams *>(child);
            if (view && view->structureKind() == DataViewStructure)
                visit(*view);
        }
    }
}

// The write of one name into a leaf, told as a change of its own.
void writeName(Leaf &leaf, const QString &name)
{
    // Skipping an equal name avoids a new stamp and a change notice for nothing.
    if (leaf.isLockedByOtherTransaction() || leaf.valueText() == name)
        return;
    leaf.setVariant(name);
    leaf.setStamp(hmi::param::ParamSys::nextStamp());
    leaf.markChanged();
}

// Ends the walk's transaction while nothing is watched, then watches every
// applicable view again.
void commitAndWatchAgain()
{
    // Has to come before the walk: views connected earlier would relay the changes of this very
    // commit. Watching resumes whether the commit succeeds or is rejected.
    hmi::param::ParamSys::commitOrRejectPending();
    forEachDataView([](DataViewParams &view) { watchPaletteForSync(&view); });
}

} // namespace palettesync

PaletteSync *PaletteSync::instance()
{
    if (!palettesync::theInstance)
        palettesync::theInstance = new PaletteSync;
    return palettesync::theInstance;
}

void PaletteSync::deleteInstance()
{
    delete palettesync::theInstance;
    palettesync::theInstance = nullptr;
}

void PaletteSync::watchPalette(DataViewParams *view)
{
    ParamLocker locker;
    palettesync::paletteLeaf(*view)->connectAffected(this, SLOT(onPaletteLeafAffected()));
}

void PaletteSync::applyToViews(const QString &name, int kind)
{
    writeToViews(name, -1, kind);
}

void PaletteSync::applyToViewsOfType(const QString &name, int viewType, int kind)
{
    writeToViews(name, viewType, kind);
}

void PaletteSync::writeToViews(const QString &name, int viewType, int kind)
{
    using namespace palettesync;
    ParamLocker locker;
    forEachDataView([&](DataViewParams &view) {
        // Done for each view visited, also those not written, so none relays while the transaction
        // ends.
        unwatchPaletteForSync(&view);
        // The kind is read before the shown test, so even a view whose palette option is hidden
        // needs its depth-amplitude option. A negative view type matches all types.
        if (paletteKindOf(view) == kind && isApplicable(view) && (viewType < 0 || view.viewType() == viewType))
            writeName(*paletteLeaf(view), name);
    });
    commitAndWatchAgain();
}

void PaletteSync::refreshAllPalettes()
{
    refreshViews(nullptr);
}

void PaletteSync::refreshPalette(const QString &name)
{
    refreshViews(&name);
}

void PaletteSync::refreshViews(const QString *name)
{
    using namespace palettesync;
    ParamLocker locker;
    forEachDataView([name](DataViewParams &view) {
        unwatchPaletteForSync(&view);
        // Marks the leaf without setting a value: observers are told although the name stays the
        // same.
        if (isApplicable(view) && (!name || paletteLeaf(view)->valueText() == *name))
            paletteLeaf(view)->markChanged();
    });
    commitAndWatchAgain();
}

void PaletteSync::onPaletteLeafAffected()
{
    // sender() is valid only while a signal is calling this slot; a direct call yields null and
    // ends at the options test below.
    auto *leaf = qobject_cast<Param *>(sender());
    int kind = 0;
    {
        // Covers the climb from leaf to options group to view and the reading of the kind, and
        // ends before the signal is emitted.
        ParamLocker locker;
        Param *options = leaf ? leaf->parentParam() : nullptr;
        if (!options)
            return;
        // A palette option outside a view has no kind to tell; the slot runs
        // from the event loop, so the fault is logged rather than thrown.
        auto *view = dynamic_cast<DataViewParams *>(options->parentParam());
        if (!view) {
            logError(
                QStringLiteral("%1: the palette option's group %2 belongs to no 2-D view; its change is not relayed")
                    .arg(options->pathText(), options->objectName()));
            return;
        }
        kind = palettesync::paletteKindOf(*view);
    }
    // Told without the lock: a receiver may ask the user.
    emit viewPaletteChanged(leaf, kind);
}

void watchPaletteForSync(DataViewParams *view)
{
    ParamLocker locker;
    if (view && palettesync::isApplicable(*view))
        PaletteSync::instance()->watchPalette(view);
}

void unwatchPaletteForSync(DataViewParams *view)
{
    ParamLocker locker;
    if (!view || !palettesync::theInstance)
        return;
    // Names signal, receiver and slot, so other observers of the leaf stay connected.
    QObject::disconnect(palettesync::paletteLeaf(*view), SIGNAL(affected()), palettesync::theInstance,
                        SLOT(onPaletteLeafAffected()));
}
