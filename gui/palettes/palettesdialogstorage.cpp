// The storage operations of the palettes dialog: the palette of the editor
// written to its file and entered in the palette table, under a name and a
// file name that no other palette has.
#include "gui/palettes/palettesdialog.h"

#include "gui/editors/palettescalewidget.h"
#include "gui/palettes/colorbutton.h"
#include "gui/palettes/palettesdialog_p.h"
#include "gui/settings/userfilespath.h"

#include "layout/xml/hxmldoc.h"
#include "layout/xml/palettefile.h"

#include "views/framework/paletterecord.h"
#include "views/framework/paletteregistry.h"

#include "support/hexception.h"
#include "support/widgets/messagebox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QRegularExpression>

namespace palettestorage {

// Translated, so the suffix that is added and the one withoutCopySuffix strips agree only within
// one language.
QString paletteCopyWord()
{
    return QCoreApplication::translate("PalettesDialog", "copy");
}

// " (copy)", " (copy 2)" and so on at the end of a name.
QString paletteCopyName(const QString &base, int n)
{
    if (n == 1)
        return QStringLiteral("%1 (%2)").arg(base, paletteCopyWord());
    return QStringLiteral("%1 (%2 %3)").arg(base, paletteCopyWord()).arg(n);
}

// Turns "Rainbow (copy 2)" into "Rainbow", so that a copy of a copy is counted on from the same
// base and suffixes do not pile up. The pattern is tied to the end of the name and takes off one
// suffix: "A (copy) (copy)" becomes "A (copy)". The copy word is escaped because a translation may
// contain characters with a meaning in a pattern.
QString withoutCopySuffix(QString name)
{
    const QRegularExpression suffix(
        QStringLiteral("\\s*\\(%1(\\s+\\d+)?\\)\\s*$").arg(QRegularExpression::escape(paletteCopyWord())));
    return name.remove(suffix);
}

// The name without what no file name on any platform may hold.
QString paletteFileBaseName(QString name)
{
    // "Depth: 0/50" becomes "Depth 050". A name made only of such characters and blanks ends up
    // empty and falls back to "palette"; several of those are told apart by the number
    // freeFilePath adds.
    name.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")));
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("palette") : name;
}

// False means that equality was not shown: it also covers a file that cannot be opened or exceeds
// the size limit. The sizes are compared first, so contents are read into memory only when they
// can match and are within the limit.
bool holdSameBytes(const QString &first, const QString &second)
{
    QFile a(first);
    QFile b(second);
    if (a.size() != b.size() || a.size() > HXmlDoc::kMaxFileBytes)
        return false;
    return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
}

// Compares the absolute paths as text, without opening anything, so neither path has to exist and
// symbolic links are not resolved.
bool namesSamePath(const QString &first, const QString &second)
{
    return QFileInfo(first).absoluteFilePath() == QFileInfo(second).absoluteFilePath();
}

} // namespace palettestorage

using namespace palettestorage;

QString PalettesDialog::userPaletteFolder()
{
    // Cleaned of doubled and trailing separators, because importPalette compares this folder with
    // a file's directory as text.
    const QString folder = myFilesSubfolder(QStringLiteral("db/palettes"));
    return folder.isEmpty() ? folder : QDir::cleanPath(folder);
}

QString PalettesDialog::paletteSuffix()
{
    return PaletteFile::fileSuffix();
}

QString PalettesDialog::uniquePaletteName(const QString &name) const
{
    if (!paletteRegistry().contains(name))
        return name;
    // With "Rainbow" and "Rainbow (copy)" in the table, asking for "Rainbow (copy)" strips it to
    // "Rainbow", finds the first copy name taken and gives "Rainbow (copy 2)".
    return uniquePaletteNameFrom(withoutCopySuffix(name), 1);
}

QString PalettesDialog::uniquePaletteNameFrom(const QString &base, int n) const
{
    // The table is finite: a free name comes within one more than its size.
    for (;; ++n) {
        const QString candidate = paletteCopyName(base, n);
        if (!paletteRegistry().contains(candidate))
            return candidate;
    }
}

QString PalettesDialog::freeFilePath(const QString &baseName) const
{
    const QString start = userPaletteFolder() + QDir::separator() + baseName;
    QString path = start + paletteSuffix();
    // Counts from 2, as the first file has no number. The path is only found here; the caller
    // creates the file.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = start + QString::number(n) + paletteSuffix();
    return path;
}

void PalettesDialog::showStatus(const QString &message)
{
    // The message disappears after 4000 milliseconds, or sooner when another one replaces it.
    d->statusBar->showMessage(message, 4000);
}

// Collects the editor's colours into a record and writes it to d->filePath, which the caller must
// have set. It does not touch the table, so storePalette can enter the record only after the write
// has succeeded, and exportPalette can leave the table out.
PaletteRecord PalettesDialog::buildAndWritePalette(const QString &name)
{
    PaletteRecord palette;
    palette.name = name;
    for (int k = 0; k < PalettesDialogPrivate::kSpecialColorCount; ++k)
        palette.namedColors.insert(PaletteRecord::specialColorName(PaletteRecord::SpecialColor(k)),
                                   d->specialColors[k]->color());
    // A palette is stored over the full scale, the half mode's mirror included.
    const bool half = d->modeList->currentIndex() == PalettesDialogPrivate::HalfScaleEntry;
    // The scale is switched to symmetric just long enough to read the mirrored points, then
    // switched back so the editor looks as before.
    if (half)
        d->scale->setSymmetric(true);
    palette.colorPoints = d->scale->colorTable();
    if (half)
        d->scale->setSymmetric(false);
    palette.filePath = d->filePath;
    palette.builtIn = false;
    try {
        HXmlDoc().saveFileFrom(palette, d->filePath);
    } catch (const HException &error) {
        // Reported before throwing, so callers may catch the exception without telling the user
        // again.
        showStatus(tr("The palette was not saved: %1").arg(error.message()));
        throw HException(tr("The palette %1 cannot be stored: %2").arg(name, error.message()), HException::FileFormat);
    }
    // Reached only after a successful write; maybeSaveChanges takes a flag that is still set as a
    // failed save.
    d->scale->setModified(false);
    showStatus(tr("The palette %1 is saved in %2.").arg(name, d->filePath));
    return palette;
}

void PalettesDialog::storePalette(const QString &name, bool keepFile)
{
    // Kept so that a failed write can put the editor back on the file it had.
    const QString previousPath = d->filePath;
    if (!keepFile) {
        QDir().mkpath(userPaletteFolder());
        // The file name comes from the name asked for, and the palette name is made unique
        // separately below, so the two may differ: a taken "Rainbow" can become "Rainbow (copy)"
        // in a file numbered 2.
        d->filePath = freeFilePath(paletteFileBaseName(name));
    }
    QString stored = name;
    if (!keepFile && paletteRegistry().contains(name)) {
        stored = uniquePaletteName(name);
        showStatus(tr("The palette is stored as %1.").arg(stored));
    }
    try {
        // Written before the table changes: if this throws, both the old entry and the shown name
        // stay as they were.
        const PaletteRecord palette = buildAndWritePalette(stored);
        // A rename leaves the old name; a save in place keeps it.
        if (keepFile && !d->shownName.isEmpty() && d->shownName != stored)
            paletteRegistry().remove(d->shownName);
        if (!palette.colorPoints.isEmpty()) {
            paletteRegistry().insert(palette);
            d->shownName = stored;
            d->shownBuiltIn = false;
            // Refilling leaves the list on the new palette entry, and the selection that follows
            // then runs onPaletteSelected, which loads the stored record. No question comes up on
            // the way, as the write has cleared the modified flag.
            refillPaletteList();
            selectPalette(stored);
        }
    } catch (const HException &) {
        // Reported in the status bar; the editor keeps the palette it shows.
        d->filePath = previousPath;
    }
    emit palettesChanged(name);
}

QString PalettesDialog::askName(const QString &title, const QString &proposal)
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("paletteNameDialog"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(tr("Palette name:"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(proposal);
    // Callers treat an empty text like a cancelled dialog, so confirming a blank field also
    // changes nothing.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

void PalettesDialog::savePalette()
{
    // The program's own palettes and a new one get a name and a file of
    // their own.
    if (d->shownName.isEmpty() || d->shownBuiltIn) {
        savePaletteAs();
        return;
    }
    storePalette(d->shownName, true);
}

void PalettesDialog::renamePalette()
{
    if (d->shownName.isEmpty() || d->shownBuiltIn)
        return;
    const QString name = askName(tr("Rename Palette"), d->shownName);
    if (name.isEmpty() || name == d->shownName)
        return;
    // Two palettes of one name would leave two files that claim it.
    if (paletteRegistry().contains(name)) {
        showStatus(tr("The palette keeps its name %1: a palette named %2 exists already.").arg(d->shownName, name));
        return;
    }
    // Keeping the file makes this a rename: the same file is written with the new name inside, and
    // storePalette then removes the old entry. Unsaved edits on the scale are written along with
    // it.
    storePalette(name, true);
}

void PalettesDialog::savePaletteAs()
{
    const QString current = d->shownName.isEmpty() ? tr("New Palette") : d->shownName;
    // The proposal is free, but the user may type a taken name over it; storePalette checks again
    // and makes it unique.
    const QString name = askName(tr("Save Palette As"), uniquePaletteName(current));
    if (!name.isEmpty())
        storePalette(name, false);
}

void PalettesDialog::exportPalette()
{
    QFileDialog dialog(this, tr("Export Palette"), userPaletteFolder(), tr("Palette files (*%1)").arg(paletteSuffix()));
    dialog.setObjectName(QStringLiteral("exportPaletteDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // value(0) gives an empty string for an empty selection, where indexing would be out of range.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().value(0).isEmpty())
        return;
    QString path = dialog.selectedFiles().value(0);
    // The typed name may lack the suffix: "depth" gets it appended, while one that ends in it in
    // any letter case is left alone.
    if (!path.endsWith(paletteSuffix(), Qt::CaseInsensitive))
        path += paletteSuffix();
    // buildAndWritePalette writes to d->filePath, so the export path is lent to it and the shown
    // palette's own path is put back below, after a failure too. The table and the shown name do
    // not change.
    const QString shownPath = d->filePath;
    d->filePath = path;
    try {
        // A new palette has no name yet, so the file name up to its last dot serves as one.
        buildAndWritePalette(d->shownName.isEmpty() ? QFileInfo(path).completeBaseName() : d->shownName);
    } catch (const HException &) {
        // Reported in the status bar.
    }
    d->filePath = shownPath;
}

void PalettesDialog::importPalette()
{
    if (!maybeSaveChanges())
        return;
    QFileDialog dialog(this, tr("Import Palette"), userPaletteFolder(), tr("Palette files (*%1)").arg(paletteSuffix()));
    dialog.setObjectName(QStringLiteral("importPaletteDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QString folder = userPaletteFolder();
    // Set only when this import creates a file. The clean-up after a failed load removes that
    // file, but not one that was in the folder before.
    QString copy;
    // A file chosen inside the palette folder is read in place; one from elsewhere is copied in
    // first, so that later saves go to the copy and leave the chosen file as it was.
    if (!namesSamePath(QFileInfo(path).absolutePath(), folder)) {
        QDir().mkpath(folder);
        QString target = folder + QDir::separator() + QFileInfo(path).fileName();
        // A file of that name in the folder is read when it holds the same
        // bytes; another content comes in under the next free number.
        if (!QFileInfo::exists(target) || !holdSameBytes(path, target)) {
            // QFile::copy does not overwrite, so a taken name needs a free one: Rainbow with other
            // contents is copied in as Rainbow2.
            if (QFileInfo::exists(target))
                target = freeFilePath(QFileInfo(path).completeBaseName());
            if (!QFile::copy(path, target)) {
                MessageBox box(QMessageBox::Critical, tr("Import Palette"),
                               tr("The palette file %1 cannot be copied to %2.").arg(path, target), QMessageBox::Ok);
                box.exec();
                return;
            }
            copy = target;
        }
        path = target;
    }
    PaletteRecord palette;
    try {
        HXmlDoc().loadFileInto(palette, path);
        // Thrown inside the try block so that a palette without points gets the same clean-up and
        // message as an unreadable file.
        if (palette.colorPoints.isEmpty())
            throw HException(tr("The palette file %1 holds no colour point.").arg(path), HException::FileFormat);
    } catch (const HException &error) {
        if (!copy.isEmpty())
            QFile::remove(copy);
        MessageBox box(QMessageBox::Critical, tr("Import Palette"),
                       tr("The palette file %1 cannot be imported.").arg(path), QMessageBox::Ok);
        box.setInformativeText(error.message());
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return;
    }
    // Set after loading, so that the imported palette can be saved and renamed as a user palette
    // whatever the loader left in these two fields.
    palette.builtIn = false;
    palette.filePath = path;
    // A file the table holds already is shown as it is listed: a second
    // entry would write one file under two names.
    for (const QString &name : paletteRegistry().names()) {
        const std::optional<PaletteRecord> listed = paletteRegistry().find(name);
        if (listed && !listed->builtIn && namesSamePath(listed->filePath, path)) {
            selectPalette(name);
            showStatus(tr("The palette %1 is listed already.").arg(name));
            return;
        }
    }
    // The name read from the file may belong to another palette in the table, in which case the
    // import is listed under a copy name.
    palette.name = uniquePaletteName(palette.name);
    loadPaletteIntoEditor(palette);
    paletteRegistry().insert(palette);
    // The record is in the table before the refill, as both the list and the selection handler
    // take it from there.
    refillPaletteList();
    selectPalette(palette.name);
    showStatus(tr("The palette %1 is imported from %2.").arg(palette.name, path));
}
