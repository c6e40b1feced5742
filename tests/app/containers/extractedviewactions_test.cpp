// The cursor actions that the 2D container offers on the views extracted
// from the cursors of another view, made by their own view types from a
// layout record: none on the beam-profile view, while the C-scan offers the
// cartesian and freehand cursors and the annotation box.
#include "containerfixture.h"

#include "layout/viewframe/beamprofileextractviewtype.h"
#include "layout/viewframe/cscanviewtype.h"

#include "views/types/hviewecho.h"
#include "views/types/hviewnovember.h"

#include "common/loggederrors.h"

namespace {

using ExtractedViewActionsTest = ContainerTest;

TEST_F(ExtractedViewActionsTest, theBeamProfileViewOffersNoCursorActionWhereTheCScanOffersItsOwn)
{
    const QStringList cursorActions = {"cursor_cartesian",      "cursor_freehand",   "cursor_angular",
                                       "cursor_rectbox",        "cursor_gate",       "cursor_hyperbolic",
                                       "cursor_frameextractor", "annotation_rectbox"};
    struct Case
    {
        const char *what;
        int viewType;
        QStringList enabled;
    };
    const Case cases[] = {
        {"the beam-profile view", HViewNovember::typeId, {}},
        {"the C-scan", HViewEcho::typeId, {"cursor_cartesian", "cursor_freehand", "annotation_rectbox"}},
    };
    registerBeamProfileExtractViewType();
    registerCScanViewType();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HViewFrame *frame = hostFrame(c.viewType);
        ASSERT_NE(frame->view(), nullptr);
        ASSERT_EQ(testView(frame), nullptr) << "the view type's own class";
        EXPECT_EQ(frame->view()->viewTypeId(), c.viewType);
        container->setActive(true);
        QStringList enabled;
        for (const QString &name : cursorActions) {
            if (action(name.toLatin1().constData())->isEnabled())
                enabled << name;
        }
        EXPECT_EQ(enabled, c.enabled);
        container->setActive(false);
        // The fixture's scan has no beam profile: the view says so, and
        // says nothing else.
        for (const QString &said : takeLoggedErrors())
            EXPECT_TRUE(said.contains(QLatin1String("beam"))) << qPrintable(said);
    }
}

} // namespace
