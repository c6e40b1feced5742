/*
 * Asks the dock source anew at each trigger instead of keeping a dock pointer; an empty source or
 * a null dock makes the trigger do nothing.
 */
#include "app/panels/defectzonereaction.h"

#include <QDockWidget>

DefectZoneReaction::DefectZoneReaction(QAction *action, hmi::gui::ActiveObjects &active, DockSource dock)
    : Reaction(action, active)
    , m_dock(std::move(dock))
{
    updateEnableState();
}

DefectZoneReaction::~DefectZoneReaction() = default;

void DefectZoneReaction::onTriggered()
{
    QDockWidget *dock = m_dock ? m_dock() : nullptr;
    if (!dock)
        return;
    dock->show();
    dock->raise();
}
