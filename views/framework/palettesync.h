#pragma once

#include "param/enums/palettekind.h" // the kinds its callers pass

#include <QObject>
#include <QString>

#include <functional> // the walk's visitor

class DataViewParams;

namespace hmi {
namespace param {
class Leaf;
class Param;
} // namespace param
} // namespace hmi

// Keeps the palettes of the open files' 2-D views in step: gives one palette
// name to every view of a palette kind in one transaction, makes every view
// repaint its palette, and relays each change of a watched view's palette
// option. A view is applicable when its palette option is shown; the others
// are never watched and never written. Every operation runs in the
// interface thread.
class PaletteSync : public QObject
{
    Q_OBJECT

public:
    // The one instance, made on first use without a parent.
    static PaletteSync *instance();
    // Deletes the instance, if any; the program does so once its event loop
    // has returned.
    static void deleteInstance();

    // Relays the changes of the view's palette option (queued, never twice).
    void watchPalette(DataViewParams *view);
    // Writes the name into the palette option of every applicable view of
    // the kind, and of the view type when given, in one transaction whose
    // signals go out while no view is watched; then every applicable view is
    // watched again. A leaf held by another transaction keeps its value.
    void applyToViews(const QString &name, int kind);
    void applyToViewsOfType(const QString &name, int viewType, int kind);
    // Marks the palette option of every applicable view changed, so that the
    // views repaint their palettes, in one transaction of its own.
    void refreshAllPalettes();
    // The same for the applicable views that paint the palette of the name
    // (exact text), after the palette itself was edited.
    void refreshPalette(const QString &name);

signals:
    void viewPaletteChanged(hmi::param::Param *paletteLeaf, int kind);

public slots:
    void onPaletteLeafAffected();

private:
    PaletteSync() = default;
    // -1: any view type.
    void writeToViews(const QString &name, int viewType, int kind);
    // Null: every applicable view.
    void refreshViews(const QString *name);
};

// PaletteSync::watchPalette when the view's palette option is applicable;
// nothing otherwise.
void watchPaletteForSync(DataViewParams *view);
// Ends every relay of the view's palette option; harmless when there is none.
void unwatchPaletteForSync(DataViewParams *view);

// What the walks of the synchroniser and of whoever asks about palettes share;
// each runs under the parameter lock.
namespace palettesync {

// Every 2-D view of every open file: files in list order, views in child
// order.
void forEachDataView(const std::function<void(DataViewParams &)> &visit);
// The view's palette option, and whether it is shown at all.
hmi::param::Leaf *paletteLeaf(const DataViewParams &view);
bool isApplicable(const DataViewParams &view);
int paletteKindOf(const DataViewParams &view);
// Writes the name as a change of its own: new stamp, observers told. A leaf
// held by another transaction, or already holding the name, keeps its value.
void writeName(hmi::param::Leaf &leaf, const QString &name);

} // namespace palettesync
