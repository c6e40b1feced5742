/*
 * Keeps an action and one option of the active view in step. followOptions picks the option to
 * track whenever the active options change, refreshAction carries its state to the action, and
 * onTriggered carries the action's state back. They share m_ptrOption, which is used under the
 * parameter lock and only after a check that the option is not being destroyed.
 */
#include "gui/actions/viewoptionreaction.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"
#include "gui/actions/activeviewoptions.h"
#include "gui/actions/paramactionvalue.h"
#include "gui/actions/viewtypeactions.h"

#include "views/framework/hview.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"

#include <QAction>
#include <QVector>

namespace hmi {
namespace gui {

namespace {

namespace keys = dataviewoptionkeys;

// The option of the node; null when it has none.
hmi::param::Param *optionOf(DataViewOptions *options, const QString &key)
{
    return options && options->hasChild(key) ? options->child(key) : nullptr;
}

} // namespace

const QVector<ViewOptionReaction::Row> &ViewOptionReaction::rows()
{
    // Built on the first call and kept for the rest of the run, so references to it and to its
    // rows stay valid. An option may serve several actions, but each row binds its action to a
    // single option.
    static const QVector<Row> all = {
        {"view_rulertop", keys::rulerFlagA},
        {"view_rulerbottom", keys::rulerFlagB},
        {"view_rulerleft", keys::rulerFlagC},
        {"view_rulerright", keys::rulerFlagD},
        {"view_rulercircular", keys::circularRuler},
        {"view_gridvertical", keys::gridFlagA},
        {"view_griddots", keys::gridFlagC},
        {"view_gridhorizontal", keys::gridFlagB},
        {"view_tag", keys::viewTag},
        {"view_depthAmpl", keys::depthAmplitude},
        {"view_rotate", keys::orientation},
        {"view_overlay", keys::partOverlay},
        {"view_fixedaspectratio", keys::aspectRatioModeToggle},
        {"view_nbSkips", keys::nbSkips},
        {"view_palette", keys::palette},
        // Both palette actions show the one palette of the view.
        {"sync_palettes", keys::palette},
        {"view_paletteposition", keys::palettePos},
    };
    return all;
}

QStringList ViewOptionReaction::actionNames()
{
    QStringList names;
    for (const Row &row : rows())
        names << QLatin1String(row.action);
    return names;
}

ViewOptionReaction::ViewOptionReaction(QAction *action, ActiveObjects &active, ActiveViewOptions &options,
                                       const Row &row)
    // Written at once, the option and the action's state agree as soon as
    // the user's change is done.
    : Reaction(action, active, Qt::DirectConnection)
    , m_options(options)
    , m_name(QLatin1String(row.action))
    , m_key(QLatin1String(row.option))
{
    // This connection covers later changes only; the direct call below picks up the option that is
    // already active.
    connect(&options, &ActiveViewOptions::optionsChanged, this, &ViewOptionReaction::followOptions);
    followOptions();
}

ViewOptionReaction::~ViewOptionReaction() = default;

void ViewOptionReaction::followOptions()
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *option = optionOf(m_options.options(), m_key);
    // Reconnecting only when the option differs keeps repeated optionsChanged signals from
    // stacking connections, which would run refreshAction several times per change.
    if (option != m_ptrOption) {
        // A guarded pointer can still be non-null while its object is being torn down, hence the
        // second test here and in the other methods.
        if (m_ptrOption && !m_ptrOption->isBeingDestroyed()) {
            disconnect(m_ptrOption, SIGNAL(affected()), this, SLOT(refreshAction()));
            // Clears what the old option put on the action; with no new option, nothing else would
            // remove it.
            clearParamFromAction(*m_ptrOption, *action());
        }
        m_ptrOption = option;
        if (option)
            option->connectAffected(this, SLOT(refreshAction()));
    }
    // Needed even for an unchanged or null option, since the enabled state also depends on the
    // view. It takes the lock again inside this one, so ParamLocker must nest on one thread.
    refreshAction();
}

void ViewOptionReaction::refreshAction()
{
    {
        hmi::param::ParamLocker locker;
        if (m_ptrOption && !m_ptrOption->isBeingDestroyed())
            showParamOnAction(*m_ptrOption, *action());
    }
    updateEnableState();
}

bool ViewOptionReaction::allowsCommand() const
{
    {
        hmi::param::ParamLocker locker;
        if (!m_ptrOption || m_ptrOption->isBeingDestroyed())
            return false;
        // An enabled option settles it. A disabled one falls through to the view's type:
        // "view_nbSkips" stays enabled on a type with SceneViewActions, while "view_palette" is in
        // no set and follows its option alone.
        if (m_ptrOption->isEnabled())
            return true;
    }
    const HView *view = dataViewOf(activeObjects().activeView());
    return view && viewTypeOffersAction(view->viewTypeId(), m_name);
}

void ViewOptionReaction::onTriggered()
{
    hmi::param::ParamLocker locker;
    if (m_ptrOption && !m_ptrOption->isBeingDestroyed())
        writeActionToParam(*m_ptrOption, *action());
}

} // namespace gui
} // namespace hmi
