/*
 * Runs the palettes dialog modally and then has the active view take up its palette again. The
 * name to start with is read under the parameter lock, which is released before the dialog runs
 * its event loop and taken anew afterwards. Editing a palette can leave the view's chosen name as
 * it was, so the option is marked changed and committed explicitly.
 */
#include "gui/actions/palettesdialogreaction.h"

#include "gui/actions/activeviewoptions.h"
#include "gui/palettes/palettesdialog.h"

#include "views/framework/palettesync.h"

#include "config/preferencesbase.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <QWidget>

namespace hmi {
namespace gui {

namespace palettesdialogreaction {

// Under the lock: the active 2D view's palette option; null without one.
hmi::param::Leaf *activePalette(const ActiveViewOptions &options)
{
    DataViewOptions *group = options.options();
    const QString key = QLatin1String(dataviewoptionkeys::palette);
    return group && group->hasChild(key) ? qobject_cast<hmi::param::Leaf *>(group->child(key)) : nullptr;
}

} // namespace palettesdialogreaction

PalettesDialogReaction::PalettesDialogReaction(QAction *action, ActiveObjects &active, ActiveViewOptions &options,
                                               QWidget &window)
    : Reaction(action, active)
    , m_options(options)
    , m_window(window)
{
    updateEnableState();
}

PalettesDialogReaction::~PalettesDialogReaction() = default;

bool PalettesDialogReaction::allowsCommand() const
{
    // The base still checks the conditions of the action's registry flags beside this answer.
    return true;
}

void PalettesDialogReaction::onTriggered()
{
    using palettesdialogreaction::activePalette;
    QString name;
    {
        hmi::param::ParamLocker locker;
        hmi::param::Param *root = hmi::param::ParamSys::rootNode();
        // The default palette is only the fallback: the palette of an active view overwrites the
        // name below. With neither, the name stays empty.
        if (const auto *prefs = root ? dynamic_cast<PreferencesBase *>(root->child(QStringLiteral("prefs"))) : nullptr)
            name = prefs->defaultPalette()->valueText();
        if (const hmi::param::Leaf *palette = activePalette(m_options))
            name = palette->valueText();
    }
    PalettesDialog dialog(&m_window, QStringLiteral("palettesDialog"));
    dialog.selectPalette(name);
    connect(&dialog, &PalettesDialog::palettesChanged, this, &PalettesDialogReaction::palettesChanged);
    dialog.exec();
    hmi::param::ParamLocker locker;
    // Looked up again, as the active view may have changed while the dialog was open.
    hmi::param::Leaf *palette = activePalette(m_options);
    if (!palette)
        return;
    // The view repaints; unwatched meanwhile, its unchanged choice asks
    // nobody whether it should spread.
    auto *view = dynamic_cast<DataViewParams *>(palette->parentParam()->parentParam());
    unwatchPaletteForSync(view);
    palette->markChanged();
    // Committed here, while the view is unwatched; left to the release of the lock, the commit
    // would come after watchPaletteForSync.
    hmi::param::ParamSys::commitOrRejectPending();
    watchPaletteForSync(view);
}

} // namespace gui
} // namespace hmi
