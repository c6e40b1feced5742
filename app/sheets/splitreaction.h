#pragma once

#include "gui/actions/reaction.h" // base class

#include <QMetaObject>

class QWidget;
class Sheet;

// "layout_splitHor", "layout_splitVert" and "layout_deleteArea" on the
// window's active sheet: a split is offered below the sheet's maximum of
// panes and a delete while it has more than one; a trigger splits the
// active pane, or closes it as the user does. They live beside the sheets
// they act on, which the reactions of gui/ cannot see.
class SplitReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    enum class Command {
        SplitHorizontal,
        SplitVertical,
        DeleteArea,
    };

    SplitReaction(QAction *action, hmi::gui::ActiveObjects &active, Command command);
    ~SplitReaction() override;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    Sheet *activeSheet() const;
    // Follows the pane count of the sheet that became active.
    void followSheet(QWidget *sheet);

    Command m_command;
    QMetaObject::Connection m_panesChanged;
};
