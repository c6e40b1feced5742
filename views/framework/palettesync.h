#pragma once

#include "param/enums/palettekind.h" // the kinds its callers pass

#include <QObject>
#include <QString>

class DataViewParams;

namespace hmi {
namespace param {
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
