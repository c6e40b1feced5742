#pragma once

#include "gui/actions/reaction.h" // base class

#include <QPointer>

class QWidget;

// "edit_annotpreference": always enabled; a trigger runs the annotation
// column preferences modally over the given widget (the window) and
// deletes the dialog once it is closed.
class AnnotationPreferencesReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    // The object name of the dialog.
    static const char *const dialogName;

    AnnotationPreferencesReaction(QAction *action, hmi::gui::ActiveObjects &active, QWidget *dialogParent);
    ~AnnotationPreferencesReaction() override;

protected:
    bool allowsCommand() const override { return true; }
    void onTriggered() override;

private:
    QPointer<QWidget> m_ptrDialogParent;
};
