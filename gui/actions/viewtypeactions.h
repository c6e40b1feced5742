#pragma once

class QString;

namespace hmi {
namespace gui {

// Whether a view of the type offers the action beyond the actions every 2D
// view has: the cursors it can take, its CSV export and its own commands,
// from the action set of its row in the view-type catalogue. False for an
// id without a row.
bool viewTypeOffersAction(int viewTypeId, const QString &actionName);

} // namespace gui
} // namespace hmi
