#pragma once

#include "gui/actions/reaction.h" // base class

#include <QPointer>

#include <memory>

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

namespace hmi {
namespace gui {

class CursorPropertyActionBinder;

// "cursorprop_lock", "cursorprop_color" and "cursorprop_triggeredby": the
// action is bound to that property of the cursor with the focus (its lock,
// its colour, or the source that triggers a two-point cursor) and shows and
// writes it through a binder. A focus that moves to no cursor, a cursor that
// is not found, and a cursor kind without the property leave the action
// bound to nothing and disabled.
class CursorPropertyReaction : public Reaction
{
    Q_OBJECT

public:
    enum class Property {
        Lock,
        Color,
        TriggeredBy
    };

    CursorPropertyReaction(QAction *action, ActiveObjects &active, Property property);
    ~CursorPropertyReaction() override;

    // The property bound; null while none is.
    hmi::param::Param *boundProperty() const;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    // Binds the action to the property of the focused cursor, anew.
    void bindFocusedCursor();
    hmi::param::Param *findProperty() const;

    Property m_property;
    QPointer<hmi::param::Param> m_ptrProperty;
    std::unique_ptr<CursorPropertyActionBinder> m_binder;
};

} // namespace gui
} // namespace hmi
