#pragma once

#include "gui/actions/actions.h" // base class

namespace hmi {
namespace gui {

// The registry of one main window: every command of the window, its sheets,
// view containers and docks is an action registered here by name. Each
// window has its own, so the same name in two windows names two actions.
class ActionsQLN : public Actions
{
    Q_OBJECT

public:
    // The conditions under which an action may be enabled, as bits of its
    // flags; an action without any is always enabled.
    enum Flag : unsigned {
        NoFlags = 0,
        NeedsFile = 1,
        NeedsView = 2,
        NeedsCursor = 4
    };

    explicit ActionsQLN(QObject *parent = nullptr);
    ~ActionsQLN() override;
};

} // namespace gui
} // namespace hmi
