/*
 * Answers from a fixed table which extra actions a view type offers. The type id leads to a
 * catalogue row, that row names an action set, and the set selects the list of names to search.
 */
#include "gui/actions/viewtypeactions.h"

#include "param/enums/viewtype.h"

#include <QString>

#include <algorithm>
#include <initializer_list>

namespace hmi {
namespace gui {

namespace {

// The actions of each set that the view-type catalogue gives a type.
struct ViewTypeActions
{
    ViewActionSet set;
    // The list does not own its names' array; that array lives as long as the static table row it
    // initialises.
    std::initializer_list<const char *> actions;
};

// Each set has one row, because the lookup stops at the first match. Names are compared exactly,
// case included, so they must equal the names used by the callers.
const ViewTypeActions kViewTypeActions[] = {
    {SceneViewActions,
     {"cursor_freehand", "cursor_cartesian", "cursor_angular", "cursor_rectbox", "view_overlay", "view_nbSkips",
      "annotation_rectbox", "view_exportToCSV"}},
    {AScanViewActions,
     {"cursor_cartesian", "cursor_gate", "view_exportToCSV", "view_saveReferenceAScan", "view_saveEnvelopeToRefAScan"}},
    {BeamSectionViewActions, {"view_exportToCSV", "cursor_cartesian", "cursor_freehand"}},
    {ExportingViewActions, {"view_exportToCSV", "annotation_rectbox", "cursor_cartesian", "cursor_freehand"}},
    {AnnotatingViewActions, {"annotation_rectbox", "cursor_cartesian", "cursor_freehand"}},
    {PointingViewActions, {"cursor_cartesian", "cursor_freehand"}},
    {HyperbolicViewActions, {"cursor_freehand", "cursor_hyperbolic", "cursor_cartesian", "annotation_rectbox"}},
    {ContentSceneViewActions, {"cursor_cartesian", "cursor_angular"}},
};

} // namespace

bool viewTypeOffersAction(int viewTypeId, const QString &actionName)
{
    const ViewTypeRow *type = viewtypes::rowOf(viewTypeId);
    if (!type)
        return false;
    for (const ViewTypeActions &row : kViewTypeActions) {
        // For a type with BeamSectionViewActions, "cursor_freehand" gives true and "view_overlay"
        // false.
        if (row.set == type->actions)
            return std::any_of(row.actions.begin(), row.actions.end(),
                               [&](const char *name) { return actionName == QLatin1String(name); });
    }
    // A set without a row offers nothing extra.
    return false;
}

} // namespace gui
} // namespace hmi
