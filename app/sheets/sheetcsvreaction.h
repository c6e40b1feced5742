#pragma once

#include "gui/actions/reaction.h" // base class

class Sheet;

// "export_generate": while the window shows a file on its active sheet, the
// sheet's CSV export of that file.
class SheetCsvReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    SheetCsvReaction(QAction *action, hmi::gui::ActiveObjects &active);
    ~SheetCsvReaction() override;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    Sheet *activeSheet() const;
};
