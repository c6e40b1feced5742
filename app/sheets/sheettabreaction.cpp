/*
 * Ties one action to one command of the tab widget. The command given at construction decides both
 * when the action is allowed and which slot a trigger runs. A change in the number of sheets makes
 * the state be worked out again.
 */
#include "app/sheets/sheettabreaction.h"

#include "app/sheets/maintabwidget.h"

#include "gui/actions/activeobjects.h"

#include <QAction>

SheetTabReaction::SheetTabReaction(QAction *action, hmi::gui::ActiveObjects &active, MainTabWidget &tabs,
                                   Command command)
    : Reaction(action, active)
    , m_ptrTabs(&tabs)
    , m_command(command)
{
    connect(&tabs, &MainTabWidget::signalSheetCountChanged, this, &SheetTabReaction::updateEnableState);
    updateEnableState();
}

SheetTabReaction::~SheetTabReaction() = default;

bool SheetTabReaction::allowsCommand() const
{
    // The pointer clears itself when the tab widget is destroyed; the count is then 0 and every
    // command is refused.
    const int sheets = m_ptrTabs ? m_ptrTabs->count() : 0;
    switch (m_command) {
    case Command::Add:
    case Command::Copy:
    case Command::Clear:
        return m_ptrTabs && sheets < MainTabWidget::maxSheets;
    case Command::Remove:
        return sheets > 1;
    case Command::Rename:
        return m_ptrTabs;
    case Command::Save:
        return m_ptrTabs && !activeObjects().activeFileId().isEmpty();
    }
    // Reached only by a value outside the enumeration, as each command returns above.
    return false;
}

void SheetTabReaction::onTriggered()
{
    if (!m_ptrTabs)
        return;
    switch (m_command) {
    case Command::Add:
        m_ptrTabs->slotAddTab();
        break;
    case Command::Copy:
        m_ptrTabs->slotCopyTab();
        break;
    case Command::Clear:
        m_ptrTabs->slotClearSheet();
        break;
    case Command::Remove:
        m_ptrTabs->slotDeleteSheet();
        break;
    case Command::Rename:
        m_ptrTabs->slotRenameSheet();
        break;
    case Command::Save:
        m_ptrTabs->slotSaveSheet();
        break;
    }
}
