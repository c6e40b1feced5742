#pragma once

#include "gui/actions/reaction.h" // base class

#include <QPointer>

class MainTabWidget;

// The sheet commands of a window's tab widget: add, copy and clear are
// offered below the widget's maximum of sheets, delete while it has more
// than one, save while the window shows a file, rename always; a trigger
// runs the widget's command on its current sheet. They live beside the tab
// widget they act on, which the reactions of gui/ cannot see.
class SheetTabReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    enum class Command {
        Add,
        Copy,
        Clear,
        Remove,
        Rename,
        Save,
    };

    SheetTabReaction(QAction *action, hmi::gui::ActiveObjects &active, MainTabWidget &tabs, Command command);
    ~SheetTabReaction() override;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    QPointer<MainTabWidget> m_ptrTabs;
    Command m_command;
};
