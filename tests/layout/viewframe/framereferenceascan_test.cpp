// The reference A-scan that a frame's option names reaches the A-scan the
// frame shows: its samples become the view's reference curve and its
// second render pass draws it.
#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"
#include "param/enums/viewtype.h"

#include "views/framework/hviewlock.h"
#include "views/types/hviewalpha.h"

#include "config/configroot.h"
#include "config/referenceascanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "../../views/cursors/testcursor.h"
#include "../../views/viewdatafile.h"

#include "common/loggederrors.h"

#include <QCoreApplication>

#include <memory>

namespace {

using hmi::param::ParamLocker;

// Fixture for a frame that builds a real A-scan view from the test file. SetUp fills the static
// registries the frame draws on, with the built A-scan creator and a test cursor for the fixed and
// the hover kind, and TearDown empties them again. In between, the test changes the view's
// reference option, lets the event loop run and reads the outcome from the view's geometry.
class FrameReferenceAScanTest : public ViewDataFileTest
{
protected:
    static constexpr int kCursorKinds[] = {HViewCursorManager::fixedCursorKind, HViewCursorManager::hoverCursorKind};

    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        registerBuiltViewType(AScanViewType);
        // The frame asks for the view's fixed and hover cursors.
        for (int kind : kCursorKinds)
            HViewCursorManager::registerKind(kind, [kind](HView *on, int layerId, const AxisPair &axes) {
                // The kind is captured by value because the creator is called long after its loop
                // turn has ended.
                return new TestCursor(on, layerId, axes, kind, false, false, nullptr);
            });
    }

    void TearDown() override
    {
        // Clears the whole id range, so a creator added by a test needs no clean-up of its own.
        for (int id = ViewTypeRegistry::firstId; id <= ViewTypeRegistry::lastId; ++id)
            ViewTypeRegistry::registerCreator(id, ViewTypeRegistry::Creator());
        for (int kind : kCursorKinds)
            HViewCursorManager::registerKind(kind, nullptr);
        // A null receiver drops the posted events of every object in this thread, so none is left
        // for a later test's event loop.
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }
};

// Before C++17 the range loops over this array need an out-of-class definition, since they bind a
// reference to it.
constexpr int FrameReferenceAScanTest::kCursorKinds[];

TEST_F(FrameReferenceAScanTest, theNamedReferenceAScanBecomesTheAScansReferenceCurve)
{
    ASSERT_TRUE(enterAnalysisMode());
    // The curves differ in length and in values, so a curve left from the step before cannot pass
    // for the new one.
    const QVector<qint16> rootSamples{4, -2, 9, 12};
    const QVector<qint16> capSamples{-7, 3};
    QString root;
    QString cap;
    {
        ParamLocker locker;
        root = addReferenceAScan(file->configRoot()->referenceAScans(), QStringLiteral("weld root"), rootSamples);
        cap = addReferenceAScan(file->configRoot()->referenceAScans(), QStringLiteral("weld cap"), capSamples);
    }
    LayoutDocItem item;
    item.itemType = HViewFrame::typeName();
    item.fileKey = fileKey;
    item.subtype = HViewAlpha::typeId;
    auto frame = std::make_unique<HViewFrame>();
    frame->applyLayoutElement(item, StLayoutContext(), false);
    auto *view = dynamic_cast<HViewAlpha *>(frame->view());
    ASSERT_NE(view, nullptr);
    QCoreApplication::processEvents();

    // Each name in turn; no reference leaves the last curve but draws none.
    const struct
    {
        QString name;
        QVector<qint16> curve;
        bool drawn;
    } steps[] = {
        {root, rootSamples, true},
        {cap, capSamples, true},
        {DataViewOptions::noReferenceText(), capSamples, false},
        {root, rootSamples, true},
    };
    // The last step names the first reference again: drawing must come back after it was off, and
    // the curve must change from the second to the first.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name.toStdString());
        {
            // The inner scope releases the parameters before the event loop runs.
            ParamLocker locker;
            view->viewParams()
                ->options()
                ->child(QLatin1String(dataviewoptionkeys::referenceAScan))
                ->setValueFromVariant(step.name);
        }
        QCoreApplication::processEvents();
        HViewLock lock(view);
        // In the step without a reference the old samples remain and only the flag is false, so a
        // curve that is present does not mean a curve that is drawn.
        EXPECT_EQ(view->geometry().referenceCurve, step.curve);
        EXPECT_EQ(view->geometry().optionalPassB, step.drawn);
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

} // namespace
