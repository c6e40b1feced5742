/*
 * Builds the palette editor window and moves its state between the palette table, the colour scale
 * and the special colour buttons. The editor is filled in two ways, by resetToNewPalette or by
 * loadPaletteIntoEditor, and both also set the shown name, file and built-in flag in the private
 * object, which the save paths later read to choose between writing in place and asking for a
 * name. A change of the list's selection arrives in onPaletteSelected, which settles unsaved edits
 * through maybeSaveChanges before it loads anything. Code that moves the list blocks its signals
 * where that handler must not run.
 */
#include "gui/palettes/palettesdialog.h"

#include "gui/editors/palettescalewidget.h"
#include "gui/palettes/colorbutton.h"
#include "gui/palettes/palettesdialog_p.h"

#include "views/framework/paletterecord.h"
#include "views/framework/paletteregistry.h"

#include "support/widgets/messagebox.h"

#include <QAction>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace palettesdialog {

// The positions of the scale: its start, first quarter, centre, third
// quarter and end.
constexpr double kScaleStart = 0.0;
constexpr double kScaleQuarter = 0.25;
constexpr double kScaleCentre = 0.5;
constexpr double kScaleThreeQuarters = 0.75;
constexpr double kScaleEnd = 1.0;

// The list's entry of a new palette; the separator follows it.
constexpr int kNewPaletteEntry = 0;

// The translation context under which refillPaletteList looks up palette names.
const char *const kPaletteNameContext = "PaletteName";

const QString kLockedIcon = QStringLiteral(":/icons/palettes/locked.png");

// Shown as it stands: Qt would hide "[*]" of a title.
QString paletteModifiedMarker()
{
    return QStringLiteral(" *");
}

} // namespace palettesdialog

using namespace palettesdialog;

// The widgets come first, then the first fill, then the connections: resetToNewPalette writes to
// the list, the buttons, the scale and the mode, so all of them must exist before it is called.
PalettesDialog::PalettesDialog(QWidget *parent, const QString &objectName)
    : QDialog(parent)
    , d(new PalettesDialogPrivate)
{
    setObjectName(objectName);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);

    // The menu.
    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("paletteMenuBar"));
    QMenu *menu = menuBar->addMenu(tr("&File"));
    // One row per menu entry, in menu order. The texts are only marked for translation here and
    // translated in the loop. The slots are SLOT() strings, so a misspelt one shows up at run
    // time, not when compiling.
    const struct
    {
        const char *name;
        const char *icon;
        const char *text;
        QKeySequence::StandardKey key;
        const char *slot;
    } entries[] = {
        {"palette_new", ":/icons/menus/file/new.png", QT_TR_NOOP("&New Palette"), QKeySequence::New,
         SLOT(newPalette())},
        {"palette_import", ":/icons/menus/file/open.png", QT_TR_NOOP("&Import Palette..."), QKeySequence::Open,
         SLOT(importPalette())},
        {"palette_export", ":/icons/menus/file/saveas.png", QT_TR_NOOP("&Export Palette..."), QKeySequence::Save,
         SLOT(exportPalette())},
        {"palette_close", ":/icons/menus/file/close.png", QT_TR_NOOP("&Close"), QKeySequence::Quit, SLOT(close())},
    };
    for (const auto &entry : entries) {
        const QString name = QLatin1String(entry.name);
        d->actions.createAction(name, QLatin1String(entry.icon), tr(entry.text), QKeySequence(entry.key), QString(),
                                hmi::gui::Actions::NoFlags, true, false, false);
        QAction *action = d->actions.action(name);
        action->setObjectName(name);
        // Queued, so the slot runs from the event loop after triggered() has returned; several of
        // these slots open modal dialogs.
        connect(action, SIGNAL(triggered()), this, entry.slot, Qt::QueuedConnection);
        // The separators stand after the new palette and after the export.
        menu->addAction(action);
        if (name == QLatin1String("palette_new") || name == QLatin1String("palette_export"))
            menu->addSeparator();
    }
    layout->setMenuBar(menuBar);

    // The palette and the mode.
    auto *chooser = new QHBoxLayout;
    chooser->setSpacing(5);
    chooser->addWidget(new QLabel(tr("Palette:"), this));
    d->paletteList = new QComboBox(this);
    d->paletteList->setObjectName(QStringLiteral("paletteList"));
    d->paletteList->setEditable(false);
    d->paletteList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    chooser->addWidget(d->paletteList);
    d->renameButton = new QPushButton(tr("Rename..."), this);
    d->renameButton->setObjectName(QStringLiteral("renameButton"));
    chooser->addWidget(d->renameButton);
    chooser->addStretch();
    chooser->addWidget(new QLabel(tr("Mode:"), this));
    d->modeList = new QComboBox(this);
    d->modeList->setObjectName(QStringLiteral("modeList"));
    // The two items must stand in the order of ScaleEntry, since the code compares the current
    // index with its values. The first item becomes current by itself, so the dialog opens in half
    // scale.
    d->modeList->addItem(QIcon(QStringLiteral(":/icons/palettes/halfscale.png")), tr("Half scale"));
    d->modeList->addItem(QIcon(QStringLiteral(":/icons/palettes/fullscale.png")), tr("Full scale"));
    chooser->addWidget(d->modeList);
    layout->addLayout(chooser);

    // The special colours and the scale.
    auto *editor = new QHBoxLayout;
    editor->setSpacing(2);
    editor->setContentsMargins(2, 2, 2, 2);
    auto *colours = new QGroupBox(this);
    auto *grid = new QGridLayout(colours);
    // A label's row is also the index of its button, and that index is cast to
    // PaletteRecord::SpecialColor on loading and saving. Reordering the labels alone would put
    // them beside the wrong colours.
    const char *const labels[] = {QT_TR_NOOP("No data:"), QT_TR_NOOP("Not covered:"), QT_TR_NOOP("No detection:")};
    for (int k = 0; k < PalettesDialogPrivate::kSpecialColorCount; ++k) {
        d->specialColors[k] = new ColorButton(this);
        d->specialColors[k]->setObjectName(QStringLiteral("specialColor%1").arg(k + 1));
    }
    // The fourth colour has no button on screen: it is kept for the file.
    d->specialColors[3]->hide();
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(tr(labels[row]), colours), row, 0);
        grid->addWidget(d->specialColors[row], row, 1);
    }
    editor->addWidget(colours);
    d->scale = new PaletteScaleWidget(this, PaletteScaleWidget::kLoadedMaximum, 0.0);
    d->scale->setObjectName(QStringLiteral("paletteScale"));
    editor->addWidget(d->scale);
    layout->addLayout(editor);
    layout->addStretch();

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    buttons->addStretch();
    d->saveButton = new QPushButton(tr("Save"), this);
    d->saveButton->setObjectName(QStringLiteral("saveButton"));
    d->saveAsButton = new QPushButton(tr("Save As..."), this);
    d->saveAsButton->setObjectName(QStringLiteral("saveAsButton"));
    d->closeButton = new QPushButton(tr("Close"), this);
    d->closeButton->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton *button : {d->saveButton, d->saveAsButton, d->closeButton}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one of these.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    d->statusBar = new QStatusBar(this);
    d->statusBar->setObjectName(QStringLiteral("paletteStatusBar"));
    layout->addWidget(d->statusBar);

    // The list is filled before the reset, which selects its first entry, and the title comes last
    // because it reads the modified state of the scale.
    refillPaletteList();
    resetToNewPalette();
    updateWindowTitle();

    // Connected last, so that no handler runs while the dialog is built.
    connect(d->paletteList, qOverload<int>(&QComboBox::currentIndexChanged), this, &PalettesDialog::onPaletteSelected);
    connect(d->modeList, qOverload<int>(&QComboBox::currentIndexChanged), this, &PalettesDialog::onModeChanged);
    connect(d->renameButton, &QPushButton::clicked, this, &PalettesDialog::renamePalette);
    connect(d->saveButton, &QPushButton::clicked, this, &PalettesDialog::savePalette);
    connect(d->saveAsButton, &QPushButton::clicked, this, &PalettesDialog::savePaletteAs);
    connect(d->closeButton, &QPushButton::clicked, this, &QDialog::close);
    // All four buttons share one slot, which finds the clicked one through sender().
    for (ColorButton *button : d->specialColors)
        connect(button, &QPushButton::clicked, this, &PalettesDialog::chooseSpecialColor);
    connect(d->scale, &PaletteScaleWidget::modifiedChanged, this, &PalettesDialog::updateWindowTitle);
}

PalettesDialog::~PalettesDialog() = default;

// Builds the list again from the table. The shown text is translated, while the item data keeps
// the palette's own name, by which the other methods look entries up. Afterwards the new palette
// entry is current, so a caller that wants another one must select it.
void PalettesDialog::refillPaletteList()
{
    // Clearing the list and adding the first item both change the current index; unblocked, each
    // change would run onPaletteSelected in the middle of the fill.
    const bool wasBlocked = d->paletteList->blockSignals(true);
    d->paletteList->clear();
    d->paletteList->addItem(QStringLiteral("-- ") + tr("New Palette") + QStringLiteral(" --"), QString());
    // The separator takes index 1, so the palettes of the table start at index 2.
    d->paletteList->insertSeparator(1);
    for (const QString &name : paletteRegistry().names()) {
        const std::optional<PaletteRecord> palette = paletteRegistry().find(name);
        // Translated from the name's own text: a name of any script stays as
        // it is when no translation exists.
        const QString text = QCoreApplication::translate(kPaletteNameContext, name.toUtf8().constData());
        if (palette && palette->builtIn)
            d->paletteList->addItem(QIcon(kLockedIcon), text, name);
        else
            d->paletteList->addItem(text, name);
    }
    d->paletteList->blockSignals(wasBlocked);
}

void PalettesDialog::selectPalette(const QString &name)
{
    const int index = d->paletteList->findData(name);
    // An unknown name gives -1 and an empty one finds the new palette entry at 0, so both leave
    // the selection alone.
    if (index > kNewPaletteEntry)
        d->paletteList->setCurrentIndex(index);
}

void PalettesDialog::resetToNewPalette()
{
    // A new palette has no name and no file to save into; Save As stays enabled for it.
    d->saveButton->setEnabled(false);
    d->renameButton->setEnabled(false);
    d->renameButton->setVisible(false);
    d->modeList->setEnabled(true);
    {
        // Blocked because onPaletteSelected calls this method for the same entry.
        const bool wasBlocked = d->paletteList->blockSignals(true);
        d->paletteList->setCurrentIndex(kNewPaletteEntry);
        d->paletteList->blockSignals(wasBlocked);
    }
    // The mode the user has chosen is kept, and only the default colours depend on it: the full
    // scale mirrors them about the centre as red, yellow, green, yellow, red.
    const bool full = d->modeList->currentIndex() == PalettesDialogPrivate::FullScaleEntry;
    const QGradientStops stops = full
        ? QGradientStops{{kScaleStart, Qt::red},
                         {kScaleQuarter, Qt::yellow},
                         {kScaleCentre, Qt::green},
                         {kScaleThreeQuarters, Qt::yellow},
                         {kScaleEnd, Qt::red}}
        : QGradientStops{{kScaleStart, Qt::green}, {kScaleCentre, Qt::yellow}, {kScaleEnd, Qt::red}};
    d->scale->setPoints(stops, full);
    const QColor colours[PalettesDialogPrivate::kSpecialColorCount] = {Qt::white, Qt::gray, Qt::black, Qt::white};
    for (int k = 0; k < PalettesDialogPrivate::kSpecialColorCount; ++k)
        d->specialColors[k]->setColor(colours[k]);
    // An empty shown name is what makes savePalette and maybeSaveChanges ask for a name.
    d->filePath.clear();
    d->shownName.clear();
    d->shownBuiltIn = false;
}

void PalettesDialog::loadPaletteIntoEditor(const PaletteRecord &palette)
{
    QGradientStops stops;
    for (const PalettePoint &point : palette.colorPoints)
        stops.append(point);
    const int count = stops.size();
    // Compares colours from both ends inwards; positions take no part. Red, yellow, green, yellow,
    // red has five points, so the pairs 0 and 4, then 1 and 3, are compared and match. Exactly two
    // points count as not symmetric, while none or one count as symmetric without a comparison.
    bool symmetric = count != 2;
    for (int i = 0; symmetric && i < count / 2; ++i)
        symmetric = stops.at(i).second == stops.at(count - 1 - i).second;
    {
        // The mode follows the palette; the scale is set just below.
        const bool wasBlocked = d->modeList->blockSignals(true);
        // Only an asymmetric palette forces the full scale; a symmetric one is shown in whichever
        // mode is current.
        if (!symmetric)
            d->modeList->setCurrentIndex(PalettesDialogPrivate::FullScaleEntry);
        d->modeList->blockSignals(wasBlocked);
    }
    // The half scale shows one side and mirrors it on saving, which would lose the other side of
    // an asymmetric palette, so the mode is locked for one.
    d->modeList->setEnabled(symmetric);
    const bool full = d->modeList->currentIndex() == PalettesDialogPrivate::FullScaleEntry;
    if (!full) {
        // Keeps the centre and what lies above it: of the positions 0, 0.25, 0.5, 0.75 and 1, the
        // last three remain. buildAndWritePalette has the scale mirror them again before storing.
        stops.erase(std::remove_if(stops.begin(), stops.end(),
                                   [](const QGradientStop &stop) { return stop.first < kScaleCentre; }),
                    stops.end());
    }
    d->scale->setPoints(stops, full);
    for (int k = 0; k < PalettesDialogPrivate::kSpecialColorCount; ++k)
        d->specialColors[k]->setColor(
            palette.namedColors.value(PaletteRecord::specialColorName(PaletteRecord::SpecialColor(k))));
    d->saveButton->setEnabled(!palette.builtIn);
    d->renameButton->setEnabled(!palette.builtIn);
    d->renameButton->setVisible(!palette.builtIn);
    // From here on a save in place goes to this file and name, so these must change together with
    // the colours shown.
    d->filePath = palette.filePath;
    d->shownName = palette.name;
    d->shownBuiltIn = palette.builtIn;
}

// Runs for a choice by the user and also for the selection that storePalette and importPalette
// make, which is how a stored palette gets back into the editor.
void PalettesDialog::onPaletteSelected(int index)
{
    // A combo box reports -1 when it has no current entry.
    if (index < 0)
        return;
    // Read before the question, because a save inside it refills the list, after which the index
    // may stand for another palette.
    const QString name = d->paletteList->itemData(index).toString();
    // Also read before the question, since a successful save clears the flag.
    const bool wasModified = d->scale->isModified();
    if (!maybeSaveChanges())
        return;
    if (index == kNewPaletteEntry) {
        resetToNewPalette();
        return;
    }
    if (wasModified) {
        // Discarding leaves the flag set; it is cleared here so that the dropped edits are not
        // asked about again.
        d->scale->setModified(false);
        // A save may have filled the list again.
        const bool wasBlocked = d->paletteList->blockSignals(true);
        // After a save the list stands on the saved palette, so the entry the user picked is
        // selected again, silently, as it is loaded just below.
        selectPalette(name);
        d->paletteList->blockSignals(wasBlocked);
    }
    if (const std::optional<PaletteRecord> palette = paletteRegistry().find(name))
        loadPaletteIntoEditor(*palette);
}

void PalettesDialog::onModeChanged(int index)
{
    d->scale->setSymmetric(index == PalettesDialogPrivate::FullScaleEntry);
}

void PalettesDialog::chooseSpecialColor()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot does
    // nothing.
    auto *button = qobject_cast<ColorButton *>(sender());
    if (!button)
        return;
    // A cancelled colour dialog returns an invalid colour, and the button then keeps its own.
    const QColor chosen = QColorDialog::getColor(button->color(), this);
    if (chosen.isValid())
        button->setColor(chosen);
}

void PalettesDialog::updateWindowTitle()
{
    setWindowTitle(tr("Palettes") + (d->scale->isModified() ? paletteModifiedMarker() : QString()));
}

// The gate before the shown palette is replaced or the dialog closes. Callers go on only when it
// returns true.
bool PalettesDialog::maybeSaveChanges()
{
    if (!d->scale->isModified())
        return true;
    MessageBox box(QMessageBox::Question, tr("Palettes"), tr("The palette has been modified."));
    box.setInformativeText(tr("Do you want to save your changes?"));
    QPushButton *discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton *save = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    box.setDefaultButton(save);
    box.exec();
    // The scale stays marked as modified here; dropping the edits is left to the caller.
    if (box.clickedButton() == discard)
        return true;
    if (box.clickedButton() != save)
        return false;
    // The shown palette is saved under its own name into its own file; a new
    // palette, or one of the program's own, asks for a name first.
    if (d->shownName.isEmpty() || d->shownBuiltIn) {
        // The proposal is a free name: for a built-in palette Rainbow it is "Rainbow (copy)", as
        // the table holds Rainbow already.
        const QString name = askName(tr("Save Palette As"),
                                     uniquePaletteName(d->shownName.isEmpty() ? tr("New Palette") : d->shownName));
        if (name.isEmpty())
            return false;
        storePalette(name, false);
    } else {
        storePalette(d->shownName, true);
    }
    // A failed write leaves the scale modified, so the result is false and the caller does not
    // throw the edits away.
    return !d->scale->isModified();
}

void PalettesDialog::newPalette()
{
    if (maybeSaveChanges())
        resetToNewPalette();
}

void PalettesDialog::reject()
{
    if (maybeSaveChanges())
        QDialog::reject();
}

// Does not pass the event to QDialog, whose own handler calls reject() and would ask the question
// a second time after Discard.
void PalettesDialog::closeEvent(QCloseEvent *event)
{
    if (maybeSaveChanges())
        event->accept();
    else
        event->ignore();
}
