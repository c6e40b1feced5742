// The cursor actions that the 2D container offers on the scan-axis views,
// each made by its own view type from a layout record: none on the
// beam-profile view and the cursor projection, the hyperbolic cursor only
// on the scan over depth. Each view's frame lays the view out under the
// parameter lock, and no view takes its own lock after it.
#include "containerfixture.h"

#include "layout/viewframe/builtviewcreators.h"
#include "param/enums/viewtype.h"

#include "views/types/hviewecho.h"
#include "views/types/hviewfoxtrot.h"
#include "views/types/hviewhotel.h"
#include "views/types/hviewnovember.h"
#include "views/types/hviewpapa.h"
#include "views/types/hviewquebec.h"
#include "views/types/hviewromeo.h"
#include "views/types/hviewsierra.h"
#include "views/types/hviewvictor.h"

#include "common/loggederrors.h"

namespace {

using ExtractedViewActionsTest = ContainerTest;

TEST_F(ExtractedViewActionsTest, eachScanAxisViewOffersTheCursorActionsOfItsType)
{
    const QStringList cursorActions = {"cursor_cartesian",      "cursor_freehand",   "cursor_angular",
                                       "cursor_rectbox",        "cursor_gate",       "cursor_hyperbolic",
                                       "cursor_frameextractor", "annotation_rectbox"};
    const QStringList plain = {"cursor_cartesian", "cursor_freehand"};
    const QStringList annotated = plain + QStringList{"annotation_rectbox"};
    struct Case
    {
        const char *what;
        int viewType;
        QStringList enabled;
    };
    const Case cases[] = {
        {"the beam-profile view", HViewNovember::typeId, {}},
        {"the cursor projection", HViewVictor::typeId, {}},
        {"the C-scan", HViewEcho::typeId, annotated},
        {"the metal path", HViewFoxtrot::typeId, annotated},
        {"the end view", HViewHotel::typeId, annotated},
        {"the region's top", HViewQuebec::typeId, annotated},
        {"the region's end", HViewRomeo::typeId, plain},
        {"the fixed-scale depth", HViewPapa::typeId, plain},
        {"the scan over depth",
         HViewSierra::typeId,
         {"cursor_cartesian", "cursor_freehand", "cursor_hyperbolic", "annotation_rectbox"}},
    };
    registerBuiltViewType(BeamProfileExtractViewType);
    registerBuiltViewType(CursorProjectionTopViewType);
    registerBuiltViewType(CScanViewType);
    registerBuiltViewType(MetalPathViewType);
    registerBuiltViewType(EndViewType);
    registerBuiltViewType(RegionTopViewType);
    registerBuiltViewType(RegionEndViewType);
    registerBuiltViewType(FixedScaleDepthViewType);
    registerBuiltViewType(DepthScanViewType);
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
        // The fixture's scan has no beam profile and no master cursor: the
        // views say so, and nothing else.
        for (const QString &said : takeLoggedErrors()) {
            EXPECT_FALSE(said.contains(QLatin1String("view lock"))) << qPrintable(said);
        }
    }
}

} // namespace
