#pragma once

#include "gui/actions/reaction.h" // base class

#include <QPointer>

class AnnotationWidget;

// "export_annotation_csv": enabled while the window shows a file; a trigger
// asks for a file and writes the annotations dock's table into it.
class AnnotationExportReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    AnnotationExportReaction(QAction *action, hmi::gui::ActiveObjects &active, AnnotationWidget &dock);
    ~AnnotationExportReaction() override;

protected:
    bool allowsCommand() const override { return true; }
    void onTriggered() override;

private:
    QPointer<AnnotationWidget> m_ptrDock;
};
