/*
 * Spreads the active view's palette to the other views after a confirmation. A trigger reads the
 * palette's name under the parameter lock, asks the user with the lock released, then reads the
 * depth/amplitude kind under a second lock and passes both to the prompter.
 */
#include "gui/actions/syncpalettesreaction.h"

#include "gui/actions/activeviewoptions.h"
#include "gui/palettes/palettesyncprompter.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/usermessages.h"

#include <QCoreApplication>

namespace hmi {
namespace gui {

namespace syncpalettes {

// Under the lock: the option of the active view; null without one.
hmi::param::Leaf *activeOption(const ActiveViewOptions &options, const char *key)
{
    // hasChild is asked before child, and the cast also gives null for an option that is not a
    // leaf, so callers have a single null case to handle.
    DataViewOptions *group = options.options();
    return group && group->hasChild(QLatin1String(key))
        ? qobject_cast<hmi::param::Leaf *>(group->child(QLatin1String(key)))
        : nullptr;
}

} // namespace syncpalettes

SyncPalettesReaction::SyncPalettesReaction(QAction *action, ActiveObjects &active, ActiveViewOptions &options,
                                           const Row &row, PaletteSyncPrompter &prompter)
    : ViewOptionReaction(action, active, options, row)
    , m_viewOptions(options)
    , m_prompter(prompter)
{
}

SyncPalettesReaction::~SyncPalettesReaction() = default;

void SyncPalettesReaction::onTriggered()
{
    using syncpalettes::activeOption;
    namespace keys = dataviewoptionkeys;
    QString name;
    {
        // This scope ends before the question opens; otherwise the lock would stay held for as
        // long as the user takes to answer. Only the copied name leaves it.
        hmi::param::ParamLocker locker;
        const hmi::param::Leaf *palette = activeOption(m_viewOptions, keys::palette);
        if (!palette)
            return;
        name = palette->valueText();
    }
    const QString text = QCoreApplication::translate("QuillonMainWindow",
                                                     "You are about to apply palette %1 to all the views in the "
                                                     "application. Do you want to continue?")
                             .arg(name);
    // Any answer other than Yes ends the command with nothing changed.
    if (askYesNoQuestion(text, QCoreApplication::translate("QuillonMainWindow", "Palettes synchronization."),
                         UserMessage::No)
        != UserMessage::Yes)
        return;
    int kind = 0;
    {
        hmi::param::ParamLocker locker;
        // The option is looked up afresh, since a pointer from the first scope need not outlive
        // its lock: the view may have closed during the question, which ends the command here.
        const hmi::param::Leaf *kindOption = activeOption(m_viewOptions, keys::depthAmplitude);
        if (!kindOption)
            return;
        kind = kindOption->integerValue();
    }
    m_prompter.applyPaletteToAllViews(name, kind);
}

} // namespace gui
} // namespace hmi
