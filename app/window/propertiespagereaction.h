#pragma once

#include "gui/actions/reaction.h" // base class

class PropertiesDock;

// "view_viewproperties" and "view_cursorproperties": show the properties
// dock with its view tab, respectively its cursor tab, current and focused.
// Enabled while a view of the file is active, the cursor tab also while a
// cursor has the focus.
class PropertiesPageReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    enum class Page {
        View,
        Cursor
    };

    PropertiesPageReaction(QAction *action, hmi::gui::ActiveObjects &active, PropertiesDock &dock, Page page);
    ~PropertiesPageReaction() override;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    PropertiesDock &m_dock;
    Page m_page;
};
