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
    explicit ActionsQLN(QObject *parent = nullptr);
    ~ActionsQLN() override;
};

} // namespace gui
} // namespace hmi
