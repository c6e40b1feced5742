// The line-buffer view base on the view tests' data file: the steps of its
// sampling record, which picture motion the layout mode and the display word add to the render list, the
// per-line buffer after the locked reset, and the view lock that the reset
// only deepens when its thread holds it already.
#include "../viewdatafile.h"
#include "views/framework/renderstagekind.h"

#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/renderstate.h"
#include "views/types/hviewfamilyfoxtrot.h"

#include "document/stages/ascanextractstage.h"
#include "document/stages/holdlateststage.h"

#include "param/core/paramlocker.h"

#include "common/loggederrors.h"

#include <memory>

namespace {

// The base as its derived types see it, with a reset operation that notes
// the view lock's depth it runs at.
class LineBufferView : public HViewFamilyFoxtrot
{
public:
    static constexpr int viewType = 16;

    LineBufferView(const QString &fileKey, const QString &scanKey)
        : HViewFamilyFoxtrot(viewType, fileKey, scanKey, false, Axis(SecondYAxisKind), Axis(MetalPathAxisKind),
                             QString(), stages())
    {
        // The cast turns a pointer to a derived member into the base's type. It is valid because
        // the operation is called on a LineBufferView.
        setResetOperation(static_cast<ResetOperation>(&LineBufferView::noteReset));
    }

    // The list holds addresses, so the stages are function statics: they are built once, shared by
    // the views and outlive them. They are declared before the list that points to them.
    static const StageList &stages()
    {
        static const HViewStage<AScanExtractStage, DecoderStageKind> decoder;
        static const HViewStage<HoldLatestStage, HeldStageKind> held;
        static const StageList list{&decoder, &held};
        return list;
    }

    using HViewFamilyFoxtrot::resizeContentHook;

    // A depth of 1 means that the reset took the lock itself, 2 that the caller held it already.
    void noteReset(int) { resetDepths.append(lockDepth()); }

    // Grows over the view's life and is never cleared, so its length also counts the resets.
    QList<int> resetDepths;
};

class LineBufferViewTest : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since the view is built from its file and scan keys.
        ViewDataFileTest::SetUp();
        view.reset(new LineBufferView(fileKey, scanKey));
    }

    void TearDown() override
    {
        // The view is destroyed while the data file's fixture is still up.
        view.reset();
        ViewDataFileTest::TearDown();
    }

    std::unique_ptr<LineBufferView> view;
};

// The step across lines is lines over pixels, 40 / 80 = 0.5. The step along samples is the last
// sample index over pixels, 1023 / 31. With the lines running down, width and height change
// places.
TEST_F(LineBufferViewTest, theSamplingRecordTakesTheStepsOfTheLayoutsExtents)
{
    ASSERT_EQ(view->geometry().scale, &view->samplingRecord()) << "the geometry reads the view's record";
    struct Case
    {
        const char *what;
        int mode;
        int width;
        int height;
        float linesPerPixel;
        float samplesPerPixel;
    };
    // 40 lines of 1024 samples.
    const Case cases[] = {
        {"lines across", 0, 80, 31, 0.5f, 1023.0f / 31},
        {"lines down", 2, 80, 31, 40.0f / 31, 1023.0f / 80},
        {"no pixels yet", 0, 0, 0, HViewFamilyFoxtrot::initialScale, HViewFamilyFoxtrot::initialScale},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PixelScale &scale = view->samplingRecord().pixelScale;
        // The record is shared by the cases. Without this, the case with no pixels would find the
        // steps of the case before it and could not show that the initial ones are kept.
        scale.linesPerPixel = scale.samplesPerPixel = HViewFamilyFoxtrot::initialScale;
        ASSERT_EQ(scale.sampleExtent, HViewFamilyFoxtrot::initialSampleExtent);
        // Set by hand, as nothing has been rendered that could supply the line count.
        scale.lineExtent = 40;
        view->applyLayoutMode(quint32(c.mode), true);
        view->geometry().width = c.width;
        view->geometry().height = c.height;
        view->resizeContentHook();
        EXPECT_FLOAT_EQ(scale.linesPerPixel, c.linesPerPixel);
        EXPECT_FLOAT_EQ(scale.samplesPerPixel, c.samplesPerPixel);
    }
}

TEST_F(LineBufferViewTest, theLayoutModeAndTheDisplayWordChooseThePictureMotion)
{
    struct Case
    {
        const char *what;
        int mode;
        int word;
        bool moves;
    };
    const Case cases[] = {
        {"scrolling across the width", 0, HViewFamilyFoxtrot::scrollPicture, true},
        {"shifting across the mirrored width", 1, HViewFamilyFoxtrot::shiftPicture, true},
        {"scrolling down", 2, HViewFamilyFoxtrot::scrollPicture, true},
        {"shifting down mirrored", 3, HViewFamilyFoxtrot::shiftPicture, true},
        {"a special layout", 4, HViewFamilyFoxtrot::scrollPicture, false},
        {"a higher special layout", 7, HViewFamilyFoxtrot::shiftPicture, false},
        {"an unknown display word", 0, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        view->applyLayoutMode(quint32(c.mode), true);
        view->geometry().displayOptionA = c.word;
        HViewLock lock(view.get());
        // Called under the view lock, once a case on the same view. The sizes expected below hold
        // only if each call starts the list afresh and does not append to the last one.
        view->renderPasses();
        // The coloured line and the grid, with the motion between them.
        EXPECT_EQ(view->renderList().size(), c.moves ? 3 : 2);
    }
}

TEST_F(LineBufferViewTest, theLockedResetLeavesOneZeroPerLineOfTheLayout)
{
    struct Case
    {
        const char *what;
        int mode;
        int width;
        int height;
        int lines;
    };
    // Modes 2 and 3 count rows, the others columns. The negative size before the first resize must
    // give an empty table.
    const Case cases[] = {
        {"lines across the width", 0, 30, 20, 30},
        {"lines down the height", 3, 30, 20, 20},
        {"a special layout counts columns", 5, 30, 20, 30},
        {"before the first resize", 0, -1, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        view->applyLayoutMode(quint32(c.mode), true);
        view->geometry().width = c.width;
        view->geometry().height = c.height;
        // Forty-five sevens are longer than any expected table and nowhere zero, so both a kept
        // length and a kept value would show.
        view->geometry().rowTable = QVector<qint32>(45, 7);
        view->resetViewBuffersLocked();
        EXPECT_EQ(view->geometry().rowTable, QVector<qint32>(c.lines, 0));
    }
    // One entry for each of the four cases, each at depth 1 because the test holds no view lock
    // itself.
    EXPECT_EQ(view->resetDepths, QList<int>({1, 1, 1, 1})) << "the reset operation runs once a reset, locked";
}

TEST_F(LineBufferViewTest, aResetUnderTheParameterLockLogsOnlyWhenItTakesTheViewLockFirst)
{
    {
        // The view lock is taken before the parameter lock, which is the required order. The reset
        // then goes to depth 2 and logs nothing.
        HViewLock outer(view.get());
        hmi::param::ParamLocker locker;
        view->resetViewBuffersLocked();
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "a nested view lock keeps the lock order";
    EXPECT_EQ(view->resetDepths, QList<int>({2}));
    // Back at 0, so the reset gave up its own level and the outer lock the other.
    EXPECT_EQ(view->lockDepth(), 0);
    {
        // Here the parameter lock is held alone, so the reset has to take the view lock second,
        // and that is logged.
        hmi::param::ParamLocker locker;
        view->resetViewBuffersLocked();
    }
    // The error, then the call stack.
    const QStringList errors = takeLoggedErrors();
    // Asserted, since first() on an empty list is not allowed.
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.first().contains(QStringLiteral("the view lock must come first"))) << qPrintable(errors.first());
}

} // namespace
