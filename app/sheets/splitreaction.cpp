/*
 * Ties one action to a split or the closing of a pane on the window's active sheet. It also
 * follows the pane count of that sheet, through one connection that moves from sheet to sheet.
 */
#include "app/sheets/splitreaction.h"

#include "app/sheets/sheet.h"

#include "gui/actions/activeobjects.h"

#include <QAction>

SplitReaction::SplitReaction(QAction *action, hmi::gui::ActiveObjects &active, Command command)
    : Reaction(action, active)
    , m_command(command)
{
    connect(&active, &hmi::gui::ActiveObjects::sheetChanged, this, &SplitReaction::followSheet);
    followSheet(active.activeSheet());
}

SplitReaction::~SplitReaction() = default;

Sheet *SplitReaction::activeSheet() const
{
    return qobject_cast<Sheet *>(activeObjects().activeSheet());
}

void SplitReaction::followSheet(QWidget *sheet)
{
    // Without this, the sheet followed before would still report its changes, and coming back to
    // it would connect it twice. On the first call the handle is empty and nothing happens.
    disconnect(m_panesChanged);
    if (auto *shown = qobject_cast<Sheet *>(sheet))
        m_panesChanged = connect(shown, &Sheet::signalPanesChanged, this, &SplitReaction::updateEnableState);
    updateEnableState();
}

bool SplitReaction::allowsCommand() const
{
    const Sheet *sheet = activeSheet();
    const int panes = sheet ? sheet->leafCount() : 0;
    // Without a sheet the count is 0 and both answers are no. One pane refuses the delete; 23
    // panes still allow a split, 24 do not.
    return m_command == Command::DeleteArea ? panes > 1 : sheet && panes < Sheet::maxAreas;
}

void SplitReaction::onTriggered()
{
    Sheet *sheet = activeSheet();
    if (!sheet)
        return;
    // The horizontal splitter stands between panes side by side: the sheet
    // calls that a vertical split.
    switch (m_command) {
    case Command::SplitHorizontal:
        sheet->slotVerticalSplitter();
        break;
    case Command::SplitVertical:
        sheet->slotHorizontalSplitter();
        break;
    case Command::DeleteArea:
        sheet->slotDeleteSplitter();
        break;
    }
}
