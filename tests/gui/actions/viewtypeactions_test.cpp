// The actions the sectorial view's two ids offer: the full view its cursors,
// overlay commands and CSV export, the content view its cartesian and
// angular cursors alone.
#include "gui/actions/viewtypeactions.h"

#include "param/enums/viewtype.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using hmi::gui::viewTypeOffersAction;

TEST(ViewTypeActionsTest, theSectorialViewsTwoIdsOfferTheirOwnCursorsAndCommands)
{
    const struct
    {
        const char *action;
        bool scene;
        bool contentScene;
    } cases[] = {
        {"cursor_freehand", true, false},    {"cursor_cartesian", true, true},    {"cursor_angular", true, true},
        {"cursor_rectbox", true, false},     {"annotation_rectbox", true, false}, {"view_overlay", true, false},
        {"view_nbSkips", true, false},       {"view_exportToCSV", true, false},   {"cursor_gate", false, false},
        {"cursor_hyperbolic", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(viewTypeOffersAction(SceneViewType, QLatin1String(c.action)), c.scene) << c.action;
        EXPECT_EQ(viewTypeOffersAction(ContentSceneViewType, QLatin1String(c.action)), c.contentScene) << c.action;
    }
}

} // namespace
