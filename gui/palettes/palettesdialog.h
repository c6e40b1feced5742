#pragma once

#include <QDialog> // base class
#include <QScopedPointer>
#include <QString>

class PalettesDialogPrivate;
struct PaletteRecord;

// The editor of the colour palettes: it lists every palette of the palette
// table, shows the chosen one on a colour scale with its special colours,
// and makes, saves, renames, copies, exports and imports palettes. A user
// palette lives in its own file in the user palette folder; the program's
// own palettes are read-only and are never written. The dialog writes the
// shown palette only under its own name and into its own file, or under a
// new name into a new file.
class PalettesDialog : public QDialog
{
    Q_OBJECT

public:
    PalettesDialog(QWidget *parent, const QString &objectName);
    ~PalettesDialog() override;

    // Selects the entry of the palette of the name, if listed; the editor
    // follows a change of the selection.
    void selectPalette(const QString &name);
    // The unsaved-changes question: true when the edits were saved or are
    // to be dropped, or when there were none.
    bool maybeSaveChanges();
    // The two ways the editor gets its state: a palette of the table, or a
    // new palette of default colours.
    void loadPaletteIntoEditor(const PaletteRecord &palette);
    void resetToNewPalette();

    // Stores the shown palette under the name: into its own file (keepFile)
    // or into a new file of the user palette folder, under a name made
    // unique. A failed write is reported in the status bar and changes no
    // entry of the table. palettesChanged follows in every case.
    void storePalette(const QString &name, bool keepFile);
    // The palette of the editor under the name, written to the shown
    // palette's file; HException code 4 when it cannot be written.
    PaletteRecord buildAndWritePalette(const QString &name);
    // The name itself while no palette has it, else the first free copy
    // name of its base.
    QString uniquePaletteName(const QString &name) const;
    // The first free copy name of the base from the number on (1: without
    // number).
    QString uniquePaletteNameFrom(const QString &base, int n) const;
    void refillPaletteList();

    // The folder of the user's palette files; empty before the user files
    // folder is known.
    static QString userPaletteFolder();
    // The suffix of palette files, with its dot.
    static QString paletteSuffix();

signals:
    void palettesChanged(const QString &paletteName);

public slots:
    void newPalette();
    void importPalette();
    void exportPalette();
    void savePalette();
    void renamePalette();
    void savePaletteAs();
    void onPaletteSelected(int index);
    void onModeChanged(int index);
    void chooseSpecialColor();
    void updateWindowTitle();

    // Escape as the close button: the unsaved-changes question first.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The first path of the user palette folder that names no file: the
    // base, then the base with 2, 3 and so on, before the suffix.
    QString freeFilePath(const QString &baseName) const;
    // Asks for a name as save-as does; empty when cancelled.
    QString askName(const QString &title, const QString &proposal);
    void showStatus(const QString &message);

    QScopedPointer<PalettesDialogPrivate> d;
};
