#pragma once

#include <QMessageBox> // the role askApplyNewDefault returns
#include <QObject>     // base class
#include <QString>

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The questions of one main window that decide whether a palette given to
// one view goes to every view of its kind, or becomes the default of that
// kind, and whether a new default goes to the views; it carries out the
// answers through PaletteSync. It keeps no state: every answer is read from
// the parameter tree. Questions are never asked while the parameter lock is
// held.
class PaletteSyncPrompter : public QObject
{
    Q_OBJECT

public:
    PaletteSyncPrompter();
    ~PaletteSyncPrompter() override;

    // Under the lock, the default of the kind given to every view of that kind.
    virtual void applyDefaultDepthPalette();
    virtual void applyDefaultPalette();

    // Relays the changes of "defaultPalette" and "defaultDepthPalette" to the
    // default-changed questions, or stops relaying them.
    void watchPreferences();
    void unwatchPreferences();
    // Whether the name differs (exactly) from "defaultPalette" for kind 0,
    // from "defaultDepthPalette" for every other kind.
    bool differsFromDefault(const QString &name, int kind) const;

    // The three questions. Make default writes the default without asking
    // its own default-changed question. The last asks only when a view of
    // the kind shows a palette, and answers the role of the button taken
    // (NoRole without a box).
    void askApplyToAllViews(const QString &name, int kind);
    void askMakeDefault(const QString &name, int kind);
    QMessageBox::ButtonRole askApplyNewDefault(int kind);

    // The label of the palette kind, as the questions name it.
    static QString kindLabel(int kind);

public slots:
    // Whether another 2-D view of the file that holds the palette option
    // shows a palette of the kind. An option outside every view is logged
    // and answers false.
    virtual bool hasOtherPaletteViewInFile(hmi::param::Param *paletteLeaf, int kind);
    // Whether a 2-D view of any open file shows a palette of the kind.
    virtual bool hasPaletteViewOfKind(int kind);
    virtual void applyPaletteToAllViews(const QString &name, int kind);
    virtual void applyPaletteToViewsOfType(const QString &name, int viewType, int kind);
    virtual void refreshAllPalettes();

    // A view got the palette of its option: asks to give it to the other
    // views of its file's kind, else to make it the default.
    void onViewPaletteChanged(hmi::param::Param *paletteLeaf, int kind);
    // The user chose the palette for the kind: asks to give it to every view
    // that shows one, else to make it the default.
    void onPaletteChosen(const QString &name, int kind);
    void onDefaultDepthPaletteChanged();
    void onDefaultPaletteChanged();
};
