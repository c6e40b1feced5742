#include "app/window/actionsqln.h"

namespace hmi {
namespace gui {

ActionsQLN::ActionsQLN(QObject *parent)
    : Actions(parent)
{
}

ActionsQLN::~ActionsQLN() = default;

} // namespace gui
} // namespace hmi
