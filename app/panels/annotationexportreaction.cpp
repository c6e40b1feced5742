/*
 * Passes a trigger of the export action on to the annotations dock, held through a QPointer that
 * turns null once the dock is destroyed.
 */
#include "app/panels/annotationexportreaction.h"

#include "app/panels/annotationwidget.h"

AnnotationExportReaction::AnnotationExportReaction(QAction *action, hmi::gui::ActiveObjects &active,
                                                   AnnotationWidget &dock)
    : Reaction(action, active)
    , m_ptrDock(&dock)
{
    updateEnableState();
}

AnnotationExportReaction::~AnnotationExportReaction() = default;

void AnnotationExportReaction::onTriggered()
{
    if (m_ptrDock)
        m_ptrDock->exportAnnotCSV();
}
