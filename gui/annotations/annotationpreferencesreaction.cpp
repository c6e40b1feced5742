/*
 * Runs the annotation column dialog on each trigger, blocking in exec() until the user closes it.
 */
#include "gui/annotations/annotationpreferencesreaction.h"

#include "gui/annotations/annotationpreferencesdialog.h"

const char *const AnnotationPreferencesReaction::dialogName = "annotpreferenceDialog";

AnnotationPreferencesReaction::AnnotationPreferencesReaction(QAction *action, hmi::gui::ActiveObjects &active,
                                                             QWidget *dialogParent)
    : Reaction(action, active)
    , m_ptrDialogParent(dialogParent)
{
    // This class's overrides are not in effect while the base constructor runs, so the state is
    // updated here.
    updateEnableState();
}

AnnotationPreferencesReaction::~AnnotationPreferencesReaction() = default;

void AnnotationPreferencesReaction::onTriggered()
{
    // If the parent widget is gone, the QPointer gives null and the dialog opens without a parent.
    AnnotationPreferencesDialog dialog(m_ptrDialogParent, QLatin1String(dialogName));
    dialog.exec();
}
