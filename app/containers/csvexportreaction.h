#pragma once

#include "gui/actions/reaction.h" // base class

// "view_exportToCSV": enabled while the active view shows a 2D view of a
// type with a CSV export, unless the exporter that the view asks for is not
// installed; a trigger asks for the file, proposing the last
// folder of an export, and the view exports its data there. An export that
// writes nothing, and a view type without one, is told to the user with
// the file. It lives beside the containers, whose file dialog it shares.
class CsvExportReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    CsvExportReaction(QAction *action, hmi::gui::ActiveObjects &active);
    ~CsvExportReaction() override;

    // Whether a view of the type offers the export.
    static bool viewTypeExports(int viewTypeId);

protected:
    bool allowsCommand() const override;
    void onTriggered() override;
};
