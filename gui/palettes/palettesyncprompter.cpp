/*
 * Asks whether a palette choice should spread to other views or into the preferences, and carries
 * out the answer through PaletteSync. A changed view option or a chosen palette leads first to the
 * question about all views, and to the one about the default only when no such view is found and
 * the name differs from the default. Once watchPreferences has connected them, changed defaults
 * lead to the question whether the views should take them. The parameter tree is read under a
 * ParamLocker, and the slots open their questions after releasing it.
 */
#include "gui/palettes/palettesyncprompter.h"

#include "views/framework/palettesync.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/live/livedatasource.h"

#include "config/preferencesbase.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/enumvalue.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/widgets/messagebox.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QPushButton>

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace palettesyncprompter {

// These free functions have no tr() of their own, so their texts are looked up under this context
// by name.
const char *const kPromptContext = "PaletteSyncPrompter";

QString promptText(const char *text)
{
    return QCoreApplication::translate(kPromptContext, text);
}

QString questionTitle()
{
    return promptText("Palette Synchronisation");
}

// Null while the tree has no preferences.
PreferencesBase *promptPreferences()
{
    Param *root = hmi::param::ParamSys::rootNode();
    // The cast also gives null when the child is missing or of another type, so callers need just
    // one check.
    return root ? dynamic_cast<PreferencesBase *>(root->child(QStringLiteral("prefs"))) : nullptr;
}

// The preference that holds the default of the kind; every kind but the
// ordinary one takes the depth palette's.
Leaf *defaultPaletteLeaf(const PreferencesBase &prefs, int kind)
{
    if (kind == AmplitudePaletteKind)
        return prefs.defaultPalette();
    return prefs.defaultDepthPalette();
}

// The view whose options hold the palette option; null, logged, for an
// option outside every view.
DataViewParams *viewOfPaletteLeaf(Param *paletteLeaf)
{
    // Walks up two levels, from the palette option to its group and from there to the view. A null
    // option, or one without a parent, gives null without a log entry.
    Param *options = paletteLeaf ? paletteLeaf->parentParam() : nullptr;
    auto *view = options ? dynamic_cast<DataViewParams *>(options->parentParam()) : nullptr;
    if (!view && options) {
        logError(QStringLiteral("%1: the palette option's group %2 belongs to no 2-D view; no other view is looked for")
                     .arg(options->pathText(), options->objectName()));
    }
    return view;
}

bool showsPaletteOfKind(const DataViewParams &view, int kind)
{
    // Both tests are needed: the kind must match, and the view must be one to which a palette
    // applies at all.
    return palettesync::paletteKindOf(view) == kind && palettesync::isApplicable(view);
}

} // namespace palettesyncprompter

using namespace palettesyncprompter;

PaletteSyncPrompter::PaletteSyncPrompter() = default;

PaletteSyncPrompter::~PaletteSyncPrompter() = default;

QString PaletteSyncPrompter::kindLabel(int kind)
{
    const hmi::param::EnumValue value{kind, qMetaTypeId<TwoWayChoiceF>()};
    if (value.isValid())
        return value.translatedLabel();
    // A number outside the enumeration still gets a readable label: an invalid 7 would read as
    // TwoWayChoiceF(7).
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(QMetaType::typeName(value.typeId))).arg(kind);
}

void PaletteSyncPrompter::applyDefaultDepthPalette()
{
    // Held over both steps, so the default that is read is the one the views receive.
    ParamLocker locker;
    if (const PreferencesBase *prefs = promptPreferences())
        PaletteSync::instance()->applyToViews(prefs->defaultDepthPalette()->valueText(), DepthPaletteKind);
}

void PaletteSyncPrompter::applyDefaultPalette()
{
    ParamLocker locker;
    if (const PreferencesBase *prefs = promptPreferences())
        PaletteSync::instance()->applyToViews(prefs->defaultPalette()->valueText(), AmplitudePaletteKind);
}

// The constructor connects nothing, so questions about changed defaults start only with this call.
// unwatchPreferences undoes it and must name the same two slots.
void PaletteSyncPrompter::watchPreferences()
{
    ParamLocker locker;
    if (const PreferencesBase *prefs = promptPreferences()) {
        prefs->defaultPalette()->connectAffected(this, SLOT(onDefaultPaletteChanged()));
        prefs->defaultDepthPalette()->connectAffected(this, SLOT(onDefaultDepthPaletteChanged()));
    }
}

void PaletteSyncPrompter::unwatchPreferences()
{
    ParamLocker locker;
    if (const PreferencesBase *prefs = promptPreferences()) {
        // String-based connections are matched by signature, so the slot names must agree with
        // those in watchPreferences.
        disconnect(prefs->defaultPalette(), SIGNAL(affected()), this, SLOT(onDefaultPaletteChanged()));
        disconnect(prefs->defaultDepthPalette(), SIGNAL(affected()), this, SLOT(onDefaultDepthPaletteChanged()));
    }
}

bool PaletteSyncPrompter::differsFromDefault(const QString &name, int kind) const
{
    ParamLocker locker;
    const PreferencesBase *prefs = promptPreferences();
    // Without preferences there is no default to differ from, and the false result keeps the
    // question from being asked.
    return prefs && defaultPaletteLeaf(*prefs, kind)->valueText() != name;
}

// Tells whether the file of the changed view has a second view that could take the same palette.
// It looks only at that file, unlike hasPaletteViewOfKind, which goes through the data views that
// forEachDataView visits.
bool PaletteSyncPrompter::hasOtherPaletteViewInFile(Param *paletteLeaf, int kind)
{
    ParamLocker locker;
    DataViewParams *view = viewOfPaletteLeaf(paletteLeaf);
    if (!view)
        return false;
    // A slot must not throw: a view outside every file has no other views.
    FileNode *file = nullptr;
    try {
        file = findFileNode(view);
    } catch (const HException &error) {
        logError(QStringLiteral("%1: the view belongs to no open file: %2").arg(view->pathText(), error.message()));
        return false;
    }
    for (Param *child : file->liveDataSource()->views()->children()) {
        auto *other = dynamic_cast<DataViewParams *>(child);
        // The changed view itself is left out, or it would count as its own neighbour and the
        // question would come up for a single view.
        if (other && other != view && other->structureKind() == DataViewStructure && showsPaletteOfKind(*other, kind))
            return true;
    }
    return false;
}

bool PaletteSyncPrompter::hasPaletteViewOfKind(int kind)
{
    ParamLocker locker;
    bool found = false;
    palettesync::forEachDataView(
        [&found, kind](DataViewParams &view) { found = found || showsPaletteOfKind(view, kind); });
    return found;
}

void PaletteSyncPrompter::applyPaletteToAllViews(const QString &name, int kind)
{
    ParamLocker locker;
    PaletteSync::instance()->applyToViews(name, kind);
}

void PaletteSyncPrompter::applyPaletteToViewsOfType(const QString &name, int viewType, int kind)
{
    PaletteSync::instance()->applyToViewsOfType(name, viewType, kind);
}

void PaletteSyncPrompter::refreshAllPalettes()
{
    ParamLocker locker;
    PaletteSync::instance()->refreshAllPalettes();
}

void PaletteSyncPrompter::onViewPaletteChanged(Param *paletteLeaf, int kind)
{
    QString name;
    {
        // The lock covers only the reading of the name. It is released before the questions, so
        // that no modal dialog runs while it is held.
        ParamLocker locker;
        auto *leaf = qobject_cast<Leaf *>(paletteLeaf);
        if (!leaf)
            return;
        name = leaf->valueText();
    }
    // At most one question is asked. With another view of the kind in the file it is the one about
    // all views; for a lone view it is the one about the default, and nothing is asked if the name
    // is the default already.
    if (hasOtherPaletteViewInFile(paletteLeaf, kind))
        askApplyToAllViews(name, kind);
    else if (differsFromDefault(name, kind))
        askMakeDefault(name, kind);
}

// No view is given here, so any view of the kind counts, where onViewPaletteChanged looks for a
// second one in the same file.
void PaletteSyncPrompter::onPaletteChosen(const QString &name, int kind)
{
    if (hasPaletteViewOfKind(kind))
        askApplyToAllViews(name, kind);
    else if (differsFromDefault(name, kind))
        askMakeDefault(name, kind);
}

void PaletteSyncPrompter::onDefaultDepthPaletteChanged()
{
    // The default is read again after the answer, so the views get the value it has then, not the
    // one that raised the question.
    if (askApplyNewDefault(DepthPaletteKind) == QMessageBox::YesRole)
        applyDefaultDepthPalette();
}

void PaletteSyncPrompter::onDefaultPaletteChanged()
{
    if (askApplyNewDefault(AmplitudePaletteKind) == QMessageBox::YesRole)
        applyDefaultPalette();
}

void PaletteSyncPrompter::askApplyToAllViews(const QString &name, int kind)
{
    MessageBox box(QMessageBox::Question, questionTitle(),
                   promptText("Apply the palette \"%1\" to every view with a palette of the kind \"%2\"?")
                       .arg(name, kindLabel(kind)));
    QPushButton *all = box.addButton(promptText("Apply to All Views"), QMessageBox::AcceptRole);
    box.addButton(promptText("Only This View"), QMessageBox::YesRole);
    box.setDefaultButton(all);
    box.exec();
    // Only this button has an effect; with any other outcome the views keep their palettes.
    if (box.clickedButton() == all)
        applyPaletteToAllViews(name, kind);
}

void PaletteSyncPrompter::askMakeDefault(const QString &name, int kind)
{
    MessageBox box(
        QMessageBox::Question, questionTitle(),
        promptText("Make the palette \"%1\" the default palette of the kind \"%2\"?").arg(name, kindLabel(kind)));
    QPushButton *apply = box.addButton(promptText("Make Default"), QMessageBox::ApplyRole);
    // No is the default button, so pressing Enter by habit does not change the preferences.
    box.setDefaultButton(box.addButton(QMessageBox::No));
    box.exec();
    if (box.clickedButton() != apply)
        return;
    // Taken after the dialog has closed and held to the end. The two watch methods lock again
    // inside it, so ParamLocker has to allow nesting in one thread.
    ParamLocker locker;
    PaletteSync::instance()->applyToViews(name, kind);
    PreferencesBase *prefs = promptPreferences();
    if (!prefs)
        return;
    // Written while unwatched, the default changes without its own question.
    unwatchPreferences();
    palettesync::writeName(*defaultPaletteLeaf(*prefs, kind), name);
    // The pending write is settled before the slots are connected again; in the reverse order the
    // commit could raise the question about a new default.
    hmi::param::ParamSys::commitOrRejectPending();
    watchPreferences();
}

QMessageBox::ButtonRole PaletteSyncPrompter::askApplyNewDefault(int kind)
{
    // With no view to change, the question is skipped and the result reads as a refusal.
    if (!hasPaletteViewOfKind(kind))
        return QMessageBox::NoRole;
    MessageBox box(QMessageBox::Question, questionTitle(),
                   promptText("Apply the new default palette of the kind \"%1\" to every view with such a palette?")
                       .arg(kindLabel(kind)),
                   QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.exec();
    // The role is returned instead of the button, as the button belongs to the box and is
    // destroyed with it.
    return box.clickedButton() ? box.buttonRole(box.clickedButton()) : QMessageBox::NoRole;
}
