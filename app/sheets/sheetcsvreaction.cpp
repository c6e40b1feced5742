/*
 * Offers the sheet's CSV export while the window's active sheet is a Sheet, and looks that sheet
 * up again on each trigger.
 */
#include "app/sheets/sheetcsvreaction.h"

#include "app/sheets/sheet.h"

#include "gui/actions/activeobjects.h"

SheetCsvReaction::SheetCsvReaction(QAction *action, hmi::gui::ActiveObjects &active)
    : Reaction(action, active)
{
    connect(&active, &hmi::gui::ActiveObjects::sheetChanged, this, &SheetCsvReaction::updateEnableState);
    // The signal tells later changes only; this sets the state for the sheet already active.
    updateEnableState();
}

SheetCsvReaction::~SheetCsvReaction() = default;

Sheet *SheetCsvReaction::activeSheet() const
{
    return qobject_cast<Sheet *>(activeObjects().activeSheet());
}

bool SheetCsvReaction::allowsCommand() const
{
    return activeSheet() != nullptr;
}

void SheetCsvReaction::onTriggered()
{
    if (Sheet *sheet = activeSheet())
        sheet->slotCreateCSV();
}
