// The base view's services on a real view of a real open file: painting and
// resizing with the file mode, the theme and the layout mode, the file mode
// itself, the sizing of the line buffer with its limit, mirroring, the axes
// shown and their units, and the throttled content descriptor.
#include "../cursors/testcursor.h"
#include "views/framework/renderstagekind.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/hviewworker.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewlayoutmode.h"

#include "document/files/documentpropertykeys.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/ascansettings.h"
#include "document/stages/frameselection.h"
#include "document/stages/holdlateststage.h"
#include "document/store/framestore.h"

#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/configroot.h"
#include "config/layers/sourcescan.h"
#include "config/part/partconfig.h"
#include "config/preferencesbase.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/leaf.h"
#include "param/enums/analysisstate.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/boolleaf.h"

#include "support/productprofile.h"

#include "common/loggederrors.h"
#include "common/temporaryprofilefolder.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>
#include <memory>

using hmi::param::ParamLocker;

namespace {

// A QRgb is laid out as 0xAARRGGBB, so both colours carry a full alpha byte. Comparing a pixel
// with plain 0 would look for transparent black instead.
constexpr QRgb opaqueBlack = 0xFF000000;
constexpr QRgb opaqueWhite = 0xFFFFFFFF;

// A view that notes its hooks in the journal it shares with its cursors.
class ServiceView : public HView
{
public:
    // The journal is borrowed, not owned, and has to outlive the view. The default kinds 0 and 2
    // put x on side 1 and z on side 2, which the mirroring cases count on.
    ServiceView(const QString &fileKey, const QString &scanKey, QStringList *journal, int firstKind = 0,
                int secondKind = 2, int viewType = TestView::testViewType, const StageList &stages = TestView::stages())
        : HView(viewType, fileKey, scanKey, new ViewContentDescriptor(true), false, Axis(TenWayChoice(firstKind)),
                Axis(TenWayChoice(secondKind)), QString(), stages)
        , m_ptrJournal(journal)
    {
    }
    // The shutdown runs while this class is still whole. Once this body has ended, a virtual call
    // made from the base destructor no longer reaches the overrides below.
    ~ServiceView() override { shutdown(); }

    using HView::fillFrameSource;
    using HView::setFileMode;
    using HView::setZoomModeCapable;

    // Like the other overrides that only note a line, it does not call the base, so an entry
    // proves that the hook was reached and nothing more happens.
    void refresh() override { m_ptrJournal->append(QStringLiteral("refresh")); }
    void wheelZoom(QWidget *widget, QWheelEvent *event) override
    {
        // The last field is 1 when the widget handed in is the view's own and 0 otherwise. A wheel
        // step forward at (4, 3) thus reads "wheelZoom 4 3 120 1".
        m_ptrJournal->append(QStringLiteral("wheelZoom %1 %2 %3 %4")
                                 .arg(event->position().x())
                                 .arg(event->position().y())
                                 .arg(event->angleDelta().y())
                                 .arg(widget == this->widget()));
    }

protected:
    // Passes 0, 3, 4 and 8 stay at their default.
    void renderPass1(RenderState *state) override { addPass(state, 1); }
    // The pass numbers are names, not the order of running: pass 7 comes before pass 5 when it is
    // on.
    void renderPass2(RenderState *state) override { addPass(state, 2); }
    void renderPass5(RenderState *state) override { addPass(state, 5); }
    void renderPass6(RenderState *state) override { addPass(state, 6); }
    void renderPass7(RenderState *state) override { addPass(state, 7); }
    void resizeContentHook() override { m_ptrJournal->append(QStringLiteral("resizeContentHook")); }
    void afterContentResizeA() override { m_ptrJournal->append(QStringLiteral("afterContentResizeA")); }
    void afterContentResizeB() override { m_ptrJournal->append(QStringLiteral("afterContentResizeB")); }
    void postConstructHook() override { m_ptrJournal->append(QStringLiteral("postConstructHook")); }
    void postConstructSlot1() override { m_ptrJournal->append(QStringLiteral("slot 1")); }
    void postConstructSlot3() override { m_ptrJournal->append(QStringLiteral("slot 3")); }
    // Replacing slot 4 without calling the base means that a ServiceView does not take the display
    // settings when it is made. The display settings test therefore ends with a plain TestView.
    void postConstructSlot4() override { m_ptrJournal->append(QStringLiteral("slot 4")); }
    void postConstructSlot5() override { m_ptrJournal->append(QStringLiteral("slot 5")); }
    void postConstructSlot9() override { m_ptrJournal->append(QStringLiteral("slot 9")); }
    void overlayModeChanged() override { m_ptrJournal->append(QStringLiteral("overlayModeChanged")); }
    void paintZoomOverlay(QPainter *) override { m_ptrJournal->append(QStringLiteral("zoomOverlay")); }
    void beforePaint() override { m_ptrJournal->append(QStringLiteral("beforePaint")); }
    void paintOverlay(QPainter *) override { m_ptrJournal->append(QStringLiteral("overlay")); }
    void afterResize() override { m_ptrJournal->append(QStringLiteral("afterResize")); }
    void afterLayout() override { m_ptrJournal->append(QStringLiteral("afterLayout")); }
    // Stands in for the repaint, so "update" counts how often an update was asked for, even where
    // no widget is attached.
    void updateView() override { m_ptrJournal->append(QStringLiteral("update")); }
    void panHorizontal(double pixels) override { m_ptrJournal->append(QStringLiteral("pan x %1").arg(pixels)); }
    void panVertical(double pixels) override { m_ptrJournal->append(QStringLiteral("pan y %1").arg(pixels)); }
    void optionalHookA() override { m_ptrJournal->append(QStringLiteral("hook A")); }
    void optionalHookB() override { m_ptrJournal->append(QStringLiteral("hook B")); }

private:
    // Each pass leaves two traces: a line in the journal, which shows the order, and an empty
    // stage in the render list, which shows the size. The stage is needed because an empty list
    // counts as not yet built and would be built again.
    void addPass(RenderState *state, int pass)
    {
        m_ptrJournal->append(QStringLiteral("pass %1").arg(pass));
        state->renderList.append([](DataMapping &, ViewGeometry &, const RenderInput &) {});
    }

    QStringList *m_ptrJournal;
};

// Notes what the change callback is told.
struct CallbackRecorder
{
    // The context comes back as a bare pointer, and the cast is unchecked: whoever sets this
    // callback must pass a QList of int pairs. The first int is ignored, and the pair holds the
    // code and then the value.
    static void call(void *context, int, int code, int value)
    {
        static_cast<QList<QPair<int, int>> *>(context)->append(qMakePair(code, value));
    }
};

// The tests share a file opened for each of them, a view on its first scan, and one journal that
// view and cursors write to. Each test clears the journal just before the step it looks at, so
// entries from the setup do not count.
class HViewServicesTest : public OpenFileTest
{
protected:
    // The cartesian cursor in the cursor operations test has this kind too, and gets its class
    // from the creator registered in SetUp.
    static constexpr int cursorKind = 1;

    void SetUp() override
    {
        // Only a file of a known product enters analysis.
        ASSERT_TRUE(profiles.write(currentProductId()));
        // Has to follow the profile above and precede the lines below, which read the file it
        // opens. If an assertion fails here, the test body is skipped but TearDown still runs, so
        // TearDown must cope with a null view.
        OpenFileTest::SetUp();
        {
            ParamLocker locker;
            // The parameter tree is read under the lock, and the name is copied out, so the key
            // can be used after the lock is given back.
            scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        }
        view = makeView();
        // A lambda cannot capture a member by name, so a local pointer to the journal is captured
        // by value.
        QStringList *journal = &this->journal;
        // The registry is static and outlasts the fixture, while the creator points into this
        // fixture's journal. That is why TearDown has to take it out again.
        HViewCursorManager::registerKind(cursorKind, [journal](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, cursorKind, true, false, journal);
        });
    }

    void TearDown() override
    {
        // The view goes first, because it stands on the file that the base's TearDown deals with.
        // As a plain member it would otherwise live until the fixture itself is destroyed.
        view.reset();
        // A null creator withdraws the kind, so that no later test makes a cursor that writes to a
        // journal already gone.
        HViewCursorManager::registerKind(cursorKind, nullptr);
        OpenFileTest::TearDown();
    }

    // All views made here write to the same journal, so a test with two of them has to clear it
    // before telling their entries apart.
    std::unique_ptr<ServiceView> makeView(int firstKind = 0, int secondKind = 2, int viewType = TestView::testViewType)
    {
        return std::make_unique<ServiceView>(fileKey, scanKey, &journal, firstKind, secondKind, viewType);
    }

    // A drawing area of 9 x 6 in file mode 1, shown by the widget.
    void showView()
    {
        // The mode comes before the resize, because in file mode 0 a resize is merely remembered
        // and makes no canvas. The odd width matters to the zoom test, which expects the wheel at
        // the middle, 9 / 2 = 4 and 6 / 2 = 3.
        view->setFileMode(1);
        view->attachWidget(&widget);
        view->resize(9, 6, nullptr);
        journal.clear();
    }

    void setTheme(int theme)
    {
        // The lock lasts to the end of the function, so it is free again when the caller resizes
        // the view. The new colour shows with the next resize: theme 0 gives black, theme 1 white.
        ParamLocker locker;
        static_cast<PreferencesBase *>(root()->child(QStringLiteral("prefs")))
            ->uiPalette()
            ->setValue(TwoWayChoiceQ(theme));
    }

    // Needs a canvas, so a resize must have been applied before. The pixel is copied while the
    // canvas is locked, and the copy is returned after the unlock.
    QRgb canvasPixel(int x, int y)
    {
        DrawingCanvas *canvas = view->geometry().canvas;
        canvas->lock();
        const QRgb pixel = canvas->image()->pixel(x, y);
        canvas->unlock();
        return pixel;
    }

    TemporaryProfileFolder profiles;
    QString scanKey;
    QStringList journal;
    HViewWidget widget;
    // Declared last and therefore destroyed first, before the widget it may be attached to and the
    // journal it writes to.
    std::unique_ptr<ServiceView> view;
};

// One view goes through all the steps, and each step leans on the size the last one left: 40 x 30
// waits and is then applied, 20 x 10 is applied, 1 x 50 is turned down, and 60 x 50 is postponed
// until the file mode changes.
TEST_F(HViewServicesTest, aResizeWaitsInFileMode0AndThenMakesTheCanvasInTheThemesColour)
{
    // The size asked for and the size applied are kept apart: pixelSize() takes the new value at
    // once, while the geometry and its canvas wait.
    view->resize(40, 30, &widget);
    EXPECT_EQ(view->pixelSize(), QSize(40, 30));
    EXPECT_EQ(view->geometry().canvas, nullptr) << "file mode 0";
    EXPECT_TRUE(view->isLayoutPending());

    view->setFileMode(1);
    view->attachWidget(&widget);
    journal.clear();
    // Takes no size of its own but applies the one remembered from the resize in file mode 0.
    view->reapplyResize();
    ASSERT_NE(view->geometry().canvas, nullptr);
    EXPECT_EQ(view->geometry().width, 40);
    EXPECT_EQ(view->geometry().height, 30);
    EXPECT_FALSE(view->isLayoutPending());
    // The pixel at (39, 29) is the last one of a 40 x 30 canvas, so it shows that the colour
    // reaches the far corner and that the canvas has the full size.
    EXPECT_EQ(canvasPixel(39, 29), opaqueBlack) << "the light theme draws in black";
    EXPECT_EQ(journal, QStringList{QStringLiteral("afterResize")}) << "no data, not mode 2: no update";

    setTheme(1);
    view->resize(20, 10, nullptr);
    EXPECT_EQ(canvasPixel(19, 9), opaqueWhite) << "the dark theme draws in white";
    // A width of 1 is remembered but not applied. The reapply below does not force it through
    // either, so the geometry stays at 20.
    view->resize(1, 50, nullptr);
    EXPECT_EQ(view->pixelSize(), QSize(1, 50));
    EXPECT_EQ(view->geometry().width, 20) << "too small to apply";
    view->reapplyResize();
    EXPECT_EQ(view->geometry().width, 20);

    widget.setUpdatesEnabled(false);
    view->resize(60, 50, nullptr);
    EXPECT_TRUE(view->isLayoutPending()) << "a widget without updates postpones";
    EXPECT_EQ(view->geometry().width, 20);
    // Letting the widget update again applies nothing by itself here; the change of file mode
    // below does that.
    widget.setUpdatesEnabled(true);
    journal.clear();
    view->setFileMode(2);
    EXPECT_EQ(view->geometry().width, 60) << "the new mode applies the postponed size";
    EXPECT_FALSE(view->isLayoutPending());
    EXPECT_EQ(journal, (QStringList{QStringLiteral("update"), QStringLiteral("afterResize"), QStringLiteral("update")}))
        << "file mode 2 asks for an update, and so does the resize in it";
    journal.clear();
    view->reapplyResize();
    EXPECT_EQ(journal, QStringList()) << "nothing is pending";
    // Set before the journal is cleared, so that the resize alone accounts for what is noted.
    // Suppression leaves out the update, not the resize: afterResize still runs.
    view->setUpdatesSuppressed(true);
    journal.clear();
    view->resize(70, 50, nullptr);
    EXPECT_EQ(journal, QStringList{QStringLiteral("afterResize")}) << "updates suppressed";
}

// Modes 1 and 3 mirror, modes 2 and 3 exchange the two axes. On a 100 x 50 view the pixel (10, 20)
// becomes (100 - 10, 20) = (90, 20) in mode 1 and (10, 50 - 20) = (10, 30) in mode 3.
TEST_F(HViewServicesTest, theLayoutModeMirrorsTheCanvasThePixelsAndTheAxesShown)
{
    struct Case
    {
        int layoutMode;
        bool mirrorX;
        bool mirrorY;
        int horizontalKind;
        int verticalKind;
    };
    // The view shows x on side 1 and z on side 2.
    const Case cases[] = {
        {0, false, false, 0, 2}, {1, true, false, 0, 2},  {2, false, false, 2, 0},
        {3, false, true, 2, 0},  {4, false, false, 0, 2},
    };
    view->setFileMode(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layoutMode);
        // The layout mode is set before the resize, since the canvas takes its mirror flags from
        // the mode as the size is applied.
        view->geometry().layoutMode = c.layoutMode;
        view->resize(100, 50, &widget);
        DrawingCanvas *canvas = view->geometry().canvas;
        ASSERT_NE(canvas, nullptr);
        // Mode 4 is left out here because its canvas flags do not follow the row; they are checked
        // after the loop.
        if (c.layoutMode <= VerticalMirroredLayout) {
            EXPECT_EQ(canvas->horizontalMirror(), c.mirrorX);
            EXPECT_EQ(canvas->verticalMirror(), c.mirrorY);
        }
        int x = 10;
        int y = 20;
        // The return value tells about the vertical direction alone: in mode 1 it is false
        // although x has been changed. Both coordinates are changed in place.
        EXPECT_EQ(view->mirrorPixel(x, y), c.mirrorY);
        EXPECT_EQ(x, c.mirrorX ? 90 : 10);
        EXPECT_EQ(y, c.mirrorY ? 30 : 20);
        EXPECT_EQ(view->horizontalAxisFallback().kind(), c.horizontalKind);
        EXPECT_EQ(view->verticalAxisFallback().kind(), c.verticalKind);
    }
    // Relies on the order of the rows, with mode 3 directly before mode 4. The last row's mirrorY
    // of false describes mirrorPixel(), while the canvas still has its vertical flag up.
    EXPECT_FALSE(view->geometry().canvas->horizontalMirror()) << "mode 4 keeps the flags of mode 3";
    EXPECT_TRUE(view->geometry().canvas->verticalMirror());
}

// Kind 6 on side 1 is shown as kind 8 when two things hold together: no encoded axis and an
// ordinary layout. With layout mode 4, or with one encoded axis, it stays 6.
TEST_F(HViewServicesTest, aSecondYAxisShowsAsAPlainAxisWithoutEncodedAxes)
{
    auto second = makeView(6, 2);
    second->dataMapping().encodedAxisCount = 0;
    EXPECT_EQ(second->horizontalAxisFallback().kind(), 8);
    second->geometry().layoutMode = 4;
    EXPECT_EQ(second->horizontalAxisFallback().kind(), 6) << "special layouts show it as it is";
    second->geometry().layoutMode = 0;
    second->dataMapping().encodedAxisCount = 1;
    EXPECT_EQ(second->horizontalAxisFallback().kind(), 6);
}

// Of the units expected, 2 is millimetres, 8 inches and 21 microseconds. Kinds 0, 1 and 7 follow
// the global option, with 0 giving 2 and 1 giving 8. Kind 6 does so once there are encoded axes.
// Kind 4 turns to 21 for the scan options 2 and 3 and follows the global option otherwise.
TEST_F(HViewServicesTest, theAxisUnitFollowsTheKindAndTheDisplayOptions)
{
    struct Case
    {
        int kind;
        int globalOption;
        int scanOption;
        unsigned encodedAxes;
        int unit;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 2},  {1, 1, 0, 1, 8},  {7, 1, 0, 1, 8}, {6, 0, 0, 0, 44}, {6, 1, 0, 2, 8},
        {4, 0, 2, 1, 21}, {4, 0, 3, 1, 21}, {4, 1, 0, 1, 8}, {4, 0, 1, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " options " << c.globalOption << ", " << c.scanOption
                                        << ", axes " << c.encodedAxes);
        // The options are written straight into the mapping, which leaves the file's settings out
        // of it and makes each row independent of the last.
        view->dataMapping().globalDisplayOption = c.globalOption;
        view->dataMapping().scanDisplayOption = c.scanOption;
        view->dataMapping().encodedAxisCount = c.encodedAxes;
        EXPECT_EQ(view->axisUnit(Axis(TenWayChoice(c.kind))), c.unit);
    }
    const Axis amplitude(AmplitudeAxisKind);
    // Compared with the axis's own answer and not with a number, so the check is that the view
    // passes the unit through.
    EXPECT_EQ(view->axisUnit(amplitude), amplitude.unit()) << "other kinds keep their own unit";
}

// The selected cursor is drawn last, above the others. With the first of two cursors selected, the
// journal shows the second drawn, then the first, then the overlay.
TEST_F(HViewServicesTest, paintingDrawsNothingInFileMode0ThenCanvasCursorsAndOverlayInOrder)
{
    ASSERT_FALSE(view->cursorManager().addCursor(cursorKind, -1).isEmpty());
    ASSERT_FALSE(view->cursorManager().addCursor(cursorKind, -1).isEmpty());
    const QString first = view->cursorManager().cursorAt(0)->id();
    const QString second = view->cursorManager().cursorAt(1)->id();
    view->cursorManager().selectCursorAt(0);
    QImage target(8, 6, QImage::Format_RGB32);
    // Red is neither of the canvas colours, so the black found later at (7, 5) can only have come
    // from painting.
    target.fill(Qt::red);
    journal.clear();
    {
        // The painter lives in a block of its own so that it has ended before the image is read or
        // painted on again.
        QPainter painter(&target);
        view->paint(&painter);
    }
    EXPECT_TRUE(journal.isEmpty()) << "file mode 0";

    view->setFileMode(1);
    view->attachWidget(&widget);
    view->resize(8, 6, nullptr);
    view->geometry().overlayEnabled = true;
    journal.clear();
    {
        QPainter painter(&target);
        view->paint(&painter);
    }
    EXPECT_EQ(journal,
              (QStringList{QStringLiteral("beforePaint"), QStringLiteral("draw ") + second,
                           QStringLiteral("draw ") + first, QStringLiteral("overlay")}));
    EXPECT_EQ(target.pixel(7, 5), opaqueBlack) << "the canvas copied";

    // In zoom mode the zoom overlay comes last.
    view->geometry().zoomMode = true;
    journal.clear();
    {
        QPainter painter(&target);
        view->paint(&painter);
    }
    // Guards the next line, since last() must not be called on an empty list.
    ASSERT_FALSE(journal.isEmpty());
    EXPECT_EQ(journal.last(), QStringLiteral("zoomOverlay"));
    // Counts whole entries that equal "overlay", so "zoomOverlay" is not among them. The ordinary
    // overlay is still painted, once, in zoom mode.
    EXPECT_EQ(journal.count(QStringLiteral("overlay")), 1);
}

// The mode reaches the view in two ways: readFileMode() takes it from the file's analysis state,
// and setFileMode() is given it directly. The callback is told when the mode really changes, so a
// second read of the same state adds no code.
TEST_F(HViewServicesTest, theFileModeTakesEffectWhenItChangesAndAnUnknownModeIsLoggedAndKept)
{
    struct Recorder
    {
        static void call(void *context, int, int code, int) { static_cast<QList<int> *>(context)->append(code); }
    };
    QList<int> codes;
    view->setChangeCallback(&Recorder::call, &codes);
    {
        ParamLocker locker;
        // Changes the file's state alone; the view keeps its old mode until readFileMode() is
        // called.
        file->configRoot()->analysisState()->setValue(AcquiringAnalysisState);
    }
    view->readFileMode();
    EXPECT_EQ(view->fileMode(), 1);
    EXPECT_EQ(codes, QList<int>{HView::analysisModeEntered});
    view->readFileMode();
    EXPECT_EQ(codes.size(), 1) << "an unchanged mode does nothing";
    view->setFileMode(7);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("unknown file mode 7")));
    EXPECT_EQ(view->fileMode(), 7);
}

// A line takes two words per colour, and the sizing decides what counts as a line. With 10 samples
// and 3 beams the buffer has 10 x 3 = 30 entries: byBeams gives 2 x 10 = 20 words,
// byBeamsFullWords 2 x 30 = 60. Dimensions a sizing does not use are 0, so reading the wrong one
// would show as an empty buffer.
TEST_F(HViewServicesTest, theLineBufferIsSizedByItsRowAndRefusedBeyondTheLimit)
{
    // The dark theme makes the fill of the palette sizing white, which tells it apart from the 0
    // the other sizings fill with.
    setTheme(1);
    struct Case
    {
        const char *what;
        HView::LineBufferSizing sizing;
        quint32 samples, beams, frames, cells;
        int words;
        int entries; // -1 leaves the buffer
        QRgb fill;
        bool afterLayout;
    };
    using S = HView::LineBufferSizing;
    const Case cases[] = {
        {"by beams", S::byBeams, 10, 3, 0, 0, 20, 30, 0, true},
        {"by beams, full words", S::byBeamsFullWords, 10, 3, 0, 0, 60, 30, 0, true},
        {"by frames", S::byFrames, 10, 0, 7, 0, 140, 70, 0, true},
        {"by index cells", S::byIndexCells, 10, 0, 0, 5, 100, 50, 0, true},
        {"by index cells, row words", S::byIndexCellsRowWords, 10, 0, 0, 5, 20, 50, 0, true},
        {"palette by frames", S::paletteByFrames, 4, 0, 6, 0, 8, 24, opaqueWhite, true},
        {"beam by index", S::beamByIndex, 0, 3, 0, 4, 24, 12, 0, false},
        {"beam by frame", S::beamByFrame, 0, 3, 5, 0, 30, 15, 0, false},
        {"beam words only", S::beamWordsOnly, 0, 9, 0, 0, 18, -1, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The buffer starts with three entries of a colour no sizing fills with. A sizing that
        // leaves the buffer alone keeps them, and one that resized it without filling it would be
        // found out.
        view->geometry().palette.buffer = QVector<QRgb>(3, 0x123456);
        view->geometry().palette.bufferCount = 3;
        DataMapping &mapping = view->dataMapping();
        mapping.sampleCount = c.samples;
        mapping.beamCount = c.beams;
        mapping.frameCount = c.frames;
        mapping.indexAxisCount = c.cells;
        journal.clear();
        EXPECT_TRUE(view->sizeLineBuffer(c.sizing));
        EXPECT_EQ(view->lineBufferWords(), c.words);
        const ViewPaletteState &palette = view->geometry().palette;
        // The row marked -1 expects the three entries from above, with 18 words for its 9 beams
        // all the same.
        const int entries = c.entries < 0 ? 3 : c.entries;
        EXPECT_EQ(palette.buffer.size(), entries);
        EXPECT_EQ(palette.bufferCount, entries);
        // value(0) gives a default for an empty buffer where an index would assert, so a wrong
        // size is reported as a failed check.
        EXPECT_EQ(palette.buffer.value(0), c.entries < 0 ? QRgb(0x123456) : c.fill);
        EXPECT_EQ(journal.contains(QStringLiteral("afterLayout")), c.afterLayout);
    }
}

// The first product is 2^10 x 2^19 = 2^29 colours of 4 bytes, or 2 GiB. The second is 2^32 +
// 65536, which 32 bits would cut down to a harmless 65536. In the third there are no beams, so the
// buffer itself would be empty, but the line needs 2 x 2^31 = 2^32 words, which would wrap to 0.
TEST_F(HViewServicesTest, aLineBufferBeyondTheLimitIsRefusedWithAnEmptyBuffer)
{
    struct Case
    {
        const char *what;
        HView::LineBufferSizing sizing;
        quint32 samples, frames;
    };
    using S = HView::LineBufferSizing;
    // 2 GiB of colours; and a product that wraps in 32 bits to a small count.
    const Case cases[] = {
        {"1024 samples x 524288 frames", S::byFrames, 1024, 524288},
        {"a product past 32 bits", S::paletteByFrames, 65536, 65537},
        {"the words of one line past the limit", S::byBeams, 0x80000000u, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with a filled buffer, so the checks below show that a refusal empties it and does
        // not keep the old colours.
        view->geometry().palette.buffer = QVector<QRgb>(3, 0x123456);
        view->dataMapping().sampleCount = c.samples;
        view->dataMapping().frameCount = c.frames;
        view->dataMapping().beamCount = 0;
        journal.clear();
        EXPECT_FALSE(view->sizeLineBuffer(c.sizing));
        // Each row logs its line although no sizing has succeeded since the row before: another
        // set of dimensions counts as another cause. Taking the errors also empties the log, so
        // the second look below sees the repeated call alone.
        EXPECT_EQ(takeLoggedErrors().filter(QStringLiteral("beyond the limit")).size(), 1);
        EXPECT_TRUE(view->geometry().palette.buffer.isEmpty());
        EXPECT_EQ(view->geometry().palette.bufferCount, 0);
        EXPECT_EQ(view->lineBufferWords(), 0);
        EXPECT_TRUE(journal.isEmpty()) << "nothing to lay out";
        // The same cause again, as each layout and resize meets it: no
        // second line.
        EXPECT_FALSE(view->sizeLineBuffer(c.sizing));
        EXPECT_TRUE(takeLoggedErrors().isEmpty());
    }
    // Once sized within the limit, the cause is new again.
    view->dataMapping().sampleCount = 4;
    view->dataMapping().frameCount = 4;
    // 4 x 4 = 16 entries are well within the limit. This success makes the view forget the last
    // cause, so the first case below is logged again.
    EXPECT_TRUE(view->sizeLineBuffer(S::byFrames));
    view->dataMapping().sampleCount = cases[0].samples;
    view->dataMapping().frameCount = cases[0].frames;
    EXPECT_FALSE(view->sizeLineBuffer(cases[0].sizing));
    EXPECT_EQ(takeLoggedErrors().filter(QStringLiteral("beyond the limit")).size(), 1);
}

TEST_F(HViewServicesTest, thePartValuesAreCachedAndTheirChangeFlagLowered)
{
    // Takes the lock itself for every read, so it is called outside the locked blocks, and looks
    // the flag up anew each time.
    auto flag = [this](int index) {
        ParamLocker locker;
        return static_cast<hmi::param::BoolLeaf *>(view->changeFlag(index))->value();
    };
    {
        ParamLocker locker;
        // Raised by hand, so that the lowering seen later is the work of cacheFileValues()
        // whatever state the flag was in before.
        static_cast<hmi::param::BoolLeaf *>(view->changeFlag(HView::partValuesFlag))->setValue(true);
        file->configRoot()->part()->thickness()->setValueFromVariant(12.5);
    }
    ASSERT_TRUE(flag(HView::partValuesFlag));
    view->cacheFileValues();
    EXPECT_DOUBLE_EQ(view->cachedThickness(), 12.5);
    EXPECT_DOUBLE_EQ(view->cachedOuterRadius(), 50.0) << "half the default diameter";
    EXPECT_FALSE(flag(HView::partValuesFlag));
    // Caching the part values leaves the layout flag down, so a new layout has to be asked for
    // separately with raiseLayoutFlag().
    EXPECT_FALSE(flag(HView::layoutFlag));
    view->raiseLayoutFlag();
    EXPECT_TRUE(flag(HView::layoutFlag));
}

// The press decides the mode, the move acts on it, and the release returns to idle with the drag
// start back at (-1, -1). The next row therefore starts from a clean state on the same view.
TEST_F(HViewServicesTest, theMouseHoldsACursorDragsTheViewOrDoesNothingByWhereAndHowItIsPressed)
{
    ASSERT_FALSE(view->cursorManager().addCursor(cursorKind, -1).isEmpty());
    auto *cursor = static_cast<TestCursor *>(view->cursorManager().cursorAt(0));
    // The hit area begins at (25, 35) and is 11 pixels on a side. The press at (30, 40) falls
    // inside it, those at (5, 5) and (5, 6) well outside.
    cursor->setHitAreas({{3, QPolygon(QRect(25, 35, 11, 11)), 0}});
    const QString id = QLatin1Char(' ') + cursor->id();
    struct Case
    {
        const char *what;
        int fileMode;
        Qt::MouseButton button;
        QPoint press;
        int mode;
        QPoint dragStart;
        bool movesCursor;
    };
    const QPoint none(-1, -1);
    const Case cases[] = {
        {"right beside the cursor", 1, Qt::RightButton, QPoint(5, 5), HView::idle, none, false},
        {"left beside the cursor", 1, Qt::LeftButton, QPoint(5, 6), HView::viewDrag, QPoint(5, 6), false},
        {"left on the cursor", 1, Qt::LeftButton, QPoint(30, 40), HView::cursorHold, none, true},
        {"left on the cursor in file mode 0", 0, Qt::LeftButton, QPoint(30, 40), HView::cursorHold, none, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        view->setFileMode(c.fileMode);
        QMouseEvent press(QEvent::MouseButtonPress, c.press, c.button, c.button, Qt::NoModifier);
        view->mousePressed(&widget, &press);
        EXPECT_EQ(view->interactionMode(), c.mode);
        EXPECT_EQ(view->dragStart(), c.dragStart);
        // Cleared between press and move, so that an entry from the press cannot pass for a
        // movement.
        journal.clear();
        // Follows Qt's convention for moves: no button caused the event, while the one held down
        // is listed among the buttons.
        QMouseEvent move(QEvent::MouseMove, QPoint(32, 42), Qt::NoButton, c.button, Qt::NoModifier);
        view->mouseMoved(&widget, &move);
        EXPECT_EQ(journal.contains(QStringLiteral("to 32 42") + id), c.movesCursor);
        QMouseEvent release(QEvent::MouseButtonRelease, QPoint(32, 42), c.button, Qt::NoButton, Qt::NoModifier);
        view->mouseReleased(&widget, &release);
        EXPECT_EQ(view->interactionMode(), HView::idle);
        EXPECT_EQ(view->dragStart(), none);
    }
    journal.clear();
    // The view is still in file mode 0 from the last row, and the double click places the selected
    // cursor even so.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPoint(7, 8), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    view->mouseDoubleClicked(&widget, &twice);
    EXPECT_EQ(journal, QStringList{QStringLiteral("place 7 8") + id});
}

// The first argument is the number of steps with its sign, the second the direction. In zoom mode
// a step is 5 pixels: (2, 1) pans x by 2 x 5 = 10, and (-1, 2) pans y by -5.
TEST_F(HViewServicesTest, arrowKeysMoveTheSelectedCursorOrPanTheZoomedView)
{
    ASSERT_FALSE(view->cursorManager().addCursor(cursorKind, -1).isEmpty());
    const QString id = QLatin1Char(' ') + view->cursorManager().cursorAt(0)->id();
    journal.clear();
    view->stepMove(-1, 2);
    // An assertion, because first() on an empty list below must not be reached.
    ASSERT_EQ(journal.size(), 1);
    EXPECT_TRUE(journal.first().startsWith(QStringLiteral("step -1 2"))) << qPrintable(journal.first());
    view->geometry().zoomMode = true;
    journal.clear();
    view->stepMove(2, 1);
    view->stepMove(-1, 2);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("pan x 10"), QStringLiteral("pan y -5")}));
}

// Pass 7 goes before pass 5 and pass 6 at the very end, so switching both on gives 1, 2, 7, 5, 6.
// A stage drawn in pass 7 thus lies ahead of pass 5 in the list, whatever the numbers suggest.
TEST_F(HViewServicesTest, theRenderPassesBuildTheListInTheirOrderWithTheOptionalPassesAndHooks)
{
    struct Case
    {
        bool passA;
        bool passB;
        QStringList passes;
        QStringList hooks;
    };
    const Case cases[] = {
        {false, false, {"pass 1", "pass 2", "pass 5"}, {}},
        {true, false, {"pass 1", "pass 2", "pass 5", "pass 6"}, {"hook A"}},
        {false, true, {"pass 1", "pass 2", "pass 7", "pass 5"}, {"hook B"}},
        {true, true, {"pass 1", "pass 2", "pass 7", "pass 5", "pass 6"}, {"hook A", "hook B"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.passes.join(", ").toStdString());
        view->geometry().optionalPassA = c.passA;
        view->geometry().optionalPassB = c.passB;
        journal.clear();
        // Twice: the list is built anew, not added to.
        view->renderPasses();
        view->renderPasses();
        // Both builds are in the journal, while the list below has the stages of one build alone:
        // the second build replaced the first.
        EXPECT_EQ(journal, c.passes + c.passes);
        EXPECT_EQ(view->renderList().size(), c.passes.size());
        journal.clear();
        view->callOptionalHookA();
        view->callOptionalHookB();
        EXPECT_EQ(journal, c.hooks) << "each hook only while its pass is on";
    }
    journal.clear();
    EXPECT_EQ(view->ensureRenderState(), view->renderState());
    EXPECT_TRUE(journal.isEmpty()) << "the list is there";
    view->renderList().clear();
    view->ensureRenderState();
    // The last row left both optional passes on, so the rebuilt list has 1, 2, 7, 5 and 6.
    EXPECT_EQ(view->renderList().size(), 5) << "an empty list is built";
}

// The same rows run on a view without recorded data and on one with it. Kinds 11 and 16 need
// recorded data; the others are added either way, apart from the gate, for which no class is
// registered.
TEST_F(HViewServicesTest, theCursorOperationsAddTheirKindsThroughTheManagerUnderTheKindsRules)
{
    // Every kind but the gate's has a class here.
    const QList<int> kinds{2, 3, 4, 6, 10, HViewCursorManager::fixedCursorKind, HViewCursorManager::hoverCursorKind};
    for (const int kind : kinds) {
        // The kind is captured by value, since the creator is called long after this turn of the
        // loop. The cursors get no journal: kind and count are enough here.
        HViewCursorManager::registerKind(kind, [kind](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, kind, true, false, nullptr);
        });
    }
    constexpr int boxKind = HView::rectangleBoxCursorKind;
    constexpr HViewCursorManager::Form annotationForm = HViewCursorManager::Form::annotation;
    // Kind 6 is registered a second time under the annotation form, next to the ordinary creator
    // from the loop. Which of the two makes the cursor depends on the flag passed to
    // addRectangleBoxCursor().
    HViewCursorManager::registerKind(
        boxKind,
        [](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, boxKind, true, true, nullptr);
        },
        annotationForm);
    struct Case
    {
        const char *what;
        std::function<QString(HView &)> add;
        // 0: refused.
        int kind;
        int kindWithoutData;
        // Tells two refusals apart: a kind without a class is an error and is logged, while a kind
        // the rules do not admit gets no error check here.
        bool errorLine;
        bool annotation = false;
    };
    const Case cases[] = {
        {"cartesian", [](HView &v) { return v.addCartesianCursor(-1); }, 1, 1, false},
        {"kind 2", [](HView &v) { return v.addKind2Cursor(-1); }, 2, 2, false},
        {"angular", [](HView &v) { return v.addAngularCursor(-1); }, 3, 3, false},
        {"freehand", [](HView &v) { return v.addFreehandCursor(-1); }, 4, 4, false},
        {"gate, without a class", [](HView &v) { return v.addGateCursor(-1); }, 0, 0, true},
        {"rectangle box", [](HView &v) { return v.addRectangleBoxCursor(-1, false); }, 6, 6, false},
        {"annotation rectangle", [](HView &v) { return v.addRectangleBoxCursor(-1, true); }, 6, 6, false, true},
        {"frame extractor", [](HView &v) { return v.addFrameExtractorCursor(-1); }, 10, 10, false},
        {"kind 11", [](HView &v) { return v.addSingleKind11Cursor(-1); }, 11, 0, false},
        {"a second kind 11", [](HView &v) { return v.addSingleKind11Cursor(-1); }, 0, 0, false},
        {"hover",
         [](HView &v) {
             // The call returns no id, so the id of the newest cursor is read from the manager, or
             // an empty one if there is none. In a run without recorded data that may be another
             // cursor's id, which is not compared as no cursor is expected.
             v.ensureKind16Cursor();
             return v.cursorManager().count() ? v.cursorManager().cursorAt(v.cursorManager().count() - 1)->id()
                                              : QString();
         },
         16, 0, false},
    };
    for (const bool recordedData : {false, true}) {
        SCOPED_TRACE(recordedData ? "recorded data" : "no recorded data");
        {
            ParamLocker locker;
            file->configRoot()->acquisitionDataFlag()->setValue(recordedData);
        }
        // A new view starts without cursors, so the counts of the second round are not mixed with
        // those of the first.
        view = makeView();
        ASSERT_EQ(view->hasAcquisitionData(), recordedData);
        HViewCursorManager &manager = view->cursorManager();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            const int expected = recordedData ? c.kind : c.kindWithoutData;
            // New cursors go to the end, so the count before the call is also the index of the
            // cursor it adds.
            const int before = manager.count();
            const QString id = c.add(*view);
            ASSERT_EQ(manager.count(), before + (expected ? 1 : 0));
            if (expected) {
                EXPECT_EQ(id, manager.cursorAt(before)->id());
                EXPECT_EQ(manager.cursorAt(before)->kind(), expected);
                EXPECT_EQ(manager.cursorAt(before)->isAnnotation(), c.annotation);
            } else if (c.errorLine) {
                EXPECT_TRUE(id.isEmpty());
                EXPECT_TRUE(tookLoggedError(QStringLiteral("no cursor class makes it")));
            }
        }
        view->ensureKind16Cursor();
        // With recorded data the kinds 1, 2, 3, 4, 6, 6, 10, 11 and 16 make nine; without it 11
        // and 16 fall away and leave seven. The repeated call must not add another.
        EXPECT_EQ(manager.count(), recordedData ? 9 : 7) << "one hover cursor at most";

        // A null cursor stands for the selected one.
        manager.selectCursorAt(1);
        HViewCursor *first = manager.cursorAt(0);
        HViewCursor *third = manager.cursorAt(2);
        view->deleteCursor(nullptr);
        ASSERT_EQ(manager.cursorAt(1), third);
        view->deleteCursor(first);
        EXPECT_EQ(manager.cursorAt(0), third);
        EXPECT_EQ(manager.count(), recordedData ? 7 : 5);
    }
    // Each form has a creator of its own.
    HViewCursorManager::registerKind(boxKind, nullptr, annotationForm);
    EXPECT_TRUE(view->addRectangleBoxCursor(-1, true).isEmpty());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("cannot add an annotation of kind 6: no annotation class makes it")));
    EXPECT_FALSE(view->addRectangleBoxCursor(-1, false).isEmpty());
    // The registry is static, so these creators would otherwise be found by the tests that run
    // later. The annotation form is already gone by now.
    for (const int kind : kinds)
        HViewCursorManager::registerKind(kind, nullptr);
}

// The version has three sources in turn: a closed store leaves the 7 given to the selection, an
// open store whose file states none gives 1, and a stated 11 is taken over. The rows keep this
// order so that the version is stated last.
TEST_F(HViewServicesTest, theFrameSourceIsTheFilesStoreWithTheFormatVersionItsFileStates)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QVector<quint32> keys{4, 2};
    struct Case
    {
        const char *what;
        bool open;
        QVariant version;
        quint32 expected;
    };
    const Case cases[] = {
        {"a store that is not open", false, QVariant(), 7},
        {"a version the file does not state", true, QVariant(), 1},
        {"a stated version", true, QVariant(qint64(11)), 11},
    };
    FrameStore *store = nullptr;
    {
        ParamLocker locker;
        store = file->frameStore();
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.open) {
            store->open(folder.filePath(QStringLiteral("source.utdata")), FrameStore::OpenTruncated);
            if (c.version.isValid())
                store->setProperty(DocumentPropertyKeys::formatVersion(), c.version);
        }
        // The selection starts with a null store, which shows that the call below fills it in. The
        // keys are the caller's and must come back unchanged.
        FrameSelection selection(nullptr, keys, 7);
        view->fillFrameSource(selection);
        EXPECT_EQ(selection.store, store);
        EXPECT_EQ(selection.version, c.expected);
        EXPECT_EQ(selection.keys, keys) << "the keys stay";
        if (c.open)
            store->close(false);
    }
}

TEST_F(HViewServicesTest, theContentResizeLaysOutOnlyADrawingAreaAndThenStartsTheThread)
{
    // A chain that takes the file's pushed frames, for the thread to run.
    static const HViewStage<AScanExtractStage, DecoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, HeldStageKind> image;
    view = std::make_unique<ServiceView>(fileKey, scanKey, &journal, 0, 2, TestView::testViewType,
                                         HView::StageList{&decoder, &image});
    QList<QPair<int, int>> calls;
    view->setChangeCallback(&CallbackRecorder::call, &calls);
    // One side at a time is zero, so each side alone must be enough to stop the layout. Writing
    // the geometry directly keeps a resize, with its own hooks, out of the journal.
    for (const QSize size : {QSize(0, 6), QSize(9, 0)}) {
        view->geometry().width = size.width();
        view->geometry().height = size.height();
        view->resizeContent();
    }
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(view->acceptsFrames());
    EXPECT_FALSE(view->renderThread()->isRunning());

    view->geometry().width = 9;
    view->geometry().height = 6;
    view->resizeContent();
    // The render list is built between the content hook and the two hooks that follow it, and the
    // update comes last, when all of it is in place.
    EXPECT_EQ(journal,
              (QStringList{"resizeContentHook", "pass 1", "pass 2", "pass 5", "afterContentResizeA",
                           "afterContentResizeB", "update"}));
    EXPECT_EQ(calls, (QList<QPair<int, int>>{{HView::changed, 0}}));
    EXPECT_TRUE(view->acceptsFrames());
    EXPECT_TRUE(view->renderThread()->isRunning());
}

// All rows act on the same view, so a value set in one row is what the next "unchanged" row
// repeats. Changing the order of the rows changes what they check.
TEST_F(HViewServicesTest, theDisplaySettersApplyTheSizeAgainAndTheOptionalPassesRebuildTheList)
{
    showView();
    const QStringList resized{"afterResize"};
    struct Case
    {
        const char *what;
        std::function<void(HView &)> set;
        bool suppressed;
        QStringList calls;
    };
    const Case cases[] = {
        {"option A unchanged", [](HView &v) { v.setDisplayOptionA(0); }, false, {}},
        {"option A changed", [](HView &v) { v.setDisplayOptionA(2); }, false, resized},
        {"option A unchanged, suppressed", [](HView &v) { v.setDisplayOptionA(2); }, true, resized},
        {"option B changed", [](HView &v) { v.setDisplayOptionB(1); }, false, resized},
        {"option B unchanged", [](HView &v) { v.setDisplayOptionB(1); }, false, {}},
        {"absolute scale", [](HView &v) { v.setAbsoluteScale(1); }, false, resized},
        {"absolute scale unchanged", [](HView &v) { v.setAbsoluteScale(1); }, false, {}},
        {"relative scale", [](HView &v) { v.setAbsoluteScale(3); }, false, resized},
        {"pass A on",
         [](HView &v) { v.setOptionalPassA(true); },
         false,
         {"pass 1", "pass 2", "pass 5", "pass 6", "update"}},
        {"pass A unchanged", [](HView &v) { v.setOptionalPassA(true); }, false, {}},
        {"pass B on, suppressed",
         [](HView &v) { v.setOptionalPassB(true); },
         true,
         {"pass 1", "pass 2", "pass 7", "pass 5", "pass 6"}},
        {"pass A off",
         [](HView &v) { v.setOptionalPassA(false); },
         false,
         {"pass 1", "pass 2", "pass 7", "pass 5", "update"}},
        {"overlay mode", [](HView &v) { v.setOverlayMode(2); }, false, {"overlayModeChanged"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Comes before the clearing, so that nothing the switch itself might note counts for the
        // row.
        view->setUpdatesSuppressed(c.suppressed);
        journal.clear();
        c.set(*view);
        EXPECT_EQ(journal, c.calls);
    }
    EXPECT_EQ(view->displayOptionA(), 2);
    EXPECT_FALSE(view->isDefaultScale());
    EXPECT_FALSE(view->geometry().absoluteScale);
    EXPECT_EQ(view->renderState()->overlayMode, 2);
    EXPECT_TRUE(view->geometry().overlayActive);
    view->setOverlayMode(0);
    EXPECT_FALSE(view->geometry().overlayActive);

    QList<QPair<int, int>> calls;
    view->setChangeCallback(&CallbackRecorder::call, &calls);
    // The second argument is handed to the callback as its value. The suppressed call below is not
    // reported, but its step of 0.5 is stored all the same.
    view->setLineStep(0.25, 42);
    view->setUpdatesSuppressed(true);
    view->setLineStep(0.5, 43);
    EXPECT_EQ(calls, (QList<QPair<int, int>>{{HView::changed, 42}})) << "the value passed through, not suppressed";
    EXPECT_EQ(view->geometry().lineStep, 0.5);
}

// In zoom mode a step is turned into a wheel event at the middle of the view. Forward is 120 and
// backward -120, the angle Qt gives for one notch. Outside zoom mode the same calls go to the
// selected cursor as its wheel movement.
TEST_F(HViewServicesTest, zoomStepsZoomTheViewInZoomModeAndElseStepTheSelectedCursor)
{
    showView();
    ASSERT_FALSE(view->cursorManager().addCursor(cursorKind, -1).isEmpty());
    const QString wheel = QStringLiteral("wheel ") + view->cursorManager().cursorAt(0)->id();
    struct Case
    {
        const char *what;
        bool capable;
        bool zoomBefore;
        std::function<void(HView &)> act;
        bool zoomAfter;
        QStringList calls;
    };
    QWidget *shown = &widget;
    const Case cases[] = {
        {"zoom mode on an incapable view", false, false, [](HView &v) { v.setZoomMode(true); }, false, {}},
        {"zoom mode on", true, false, [](HView &v) { v.setZoomMode(true); }, true, {"refresh"}},
        {"toggled off", true, true, [](HView &v) { v.toggleZoomMode(); }, false, {"refresh"}},
        {"wheel in outside zoom mode", true, false, [](HView &v) { v.zoomByWheel(true); }, false, {wheel}},
        {"step out outside zoom mode", true, false, [](HView &v) { v.stepZoom(0); }, false, {wheel}},
        {"wheel in in zoom mode", true, true, [](HView &v) { v.zoomByWheel(true); }, true, {"wheelZoom 4 3 120 1"}},
        {"step out in zoom mode", true, true, [](HView &v) { v.stepZoom(0); }, true, {"wheelZoom 4 3 -120 1"}},
        {"a press leaves zoom mode",
         true,
         true,
         [shown](HView &v) {
             QMouseEvent press(QEvent::MouseButtonPress, QPoint(1, 1), Qt::RightButton, Qt::RightButton,
                               Qt::NoModifier);
             v.mousePressed(shown, &press);
         },
         false,
         {"refresh"}},
        {"so does a release",
         true,
         true,
         [shown](HView &v) {
             QMouseEvent release(QEvent::MouseButtonRelease, QPoint(1, 1), Qt::RightButton, Qt::NoButton,
                                 Qt::NoModifier);
             v.mouseReleased(shown, &release);
         },
         false,
         {"refresh"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Capability and mode are set afresh for each row, so the rows do not build on each other.
        // The mode is written directly to avoid the refresh that setZoomMode() brings.
        view->setZoomModeCapable(c.capable);
        view->geometry().zoomMode = c.zoomBefore;
        journal.clear();
        c.act(*view);
        EXPECT_EQ(view->zoomMode(), c.zoomAfter);
        // Presses and releases may note other things too, so the comparison keeps the entries that
        // begin with "refresh" or "wheel". The second also lets "wheelZoom" through.
        EXPECT_EQ(journal.filter(QRegExp("^(refresh|wheel)")), c.calls);
    }
}

// The content hook runs between slots 3 and 4, so slot 4 and those after it find the content
// already resized.
TEST_F(HViewServicesTest, postConstructionRunsTheHookAndSlotsInOrderAndMarksTheTypesSilentInFileMode2)
{
    journal.clear();
    view->postConstruct();
    EXPECT_EQ(
        journal,
        (QStringList{"postConstructHook", "slot 1", "slot 3", "resizeContentHook", "slot 4", "slot 5", "slot 9"}));
    {
        // A view made for a file already in a mode sees no change of it.
        ParamLocker locker;
        file->configRoot()->analysisState()->setValue(AcquiringAnalysisState);
    }
    std::unique_ptr<ServiceView> late = makeView();
    // Construction alone does not read the file's state: the view still has the stopped mode
    // although the file is acquiring. postConstruct() is what brings it up to date.
    EXPECT_EQ(late->fileMode(), StoppedAnalysisState);
    late->postConstruct();
    EXPECT_EQ(late->fileMode(), AcquiringAnalysisState) << "the file's mode is read as the view is made";
    const QList<int> silent{4, 5, 6, 11, 13, 14, 15, 17, 19, 21, 22};
    for (int type = 0; type <= 32; ++type) {
        SCOPED_TRACE(type);
        std::unique_ptr<ServiceView> typed = makeView(0, 2, type);
        // The flag is checked before the call as well, so a 1 afterwards is the work of
        // postConstruct(). Type 4, for example, goes from 0 to 1, while type 7 stays at 0.
        EXPECT_EQ(typed->postConstructFlag(), 0);
        typed->postConstruct();
        EXPECT_EQ(typed->postConstructFlag(), silent.contains(type) ? 1 : 0);
    }
}

// Suppression wins over the mode: file mode 2 updates in the third row and does not in the last.
// The busy flag is lowered in all rows, whether or not an update follows.
TEST_F(HViewServicesTest, theEndOfARenderBusyPeriodUpdatesUnlessTheFileIsInMode1Or3OrUpdatesAreSuppressed)
{
    struct Case
    {
        int fileMode;
        bool suppressed;
        bool updates;
    };
    const Case cases[] = {{0, false, true}, {1, false, false}, {2, false, true}, {3, false, false}, {2, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1, suppressed %2").arg(c.fileMode).arg(c.suppressed).toStdString());
        view->setFileMode(c.fileMode);
        view->setUpdatesSuppressed(c.suppressed);
        view->beginRenderBusy();
        EXPECT_TRUE(view->renderState()->renderBusy);
        // Cleared inside the busy period, because setting file mode 2 asks for an update of its
        // own, which must not be counted.
        journal.clear();
        view->endRenderBusy();
        EXPECT_FALSE(view->renderState()->renderBusy);
        EXPECT_EQ(journal.contains(QStringLiteral("update")), c.updates);
    }
}

// A new unit system refreshes and lays out again, a new display unit refreshes only, and a new
// velocity lays out again without a refresh. In the last row unit system and display unit change
// together, which makes two refreshes and one pending layout.
TEST_F(HViewServicesTest, theDisplaySettingsBringTheUnitSystemTheScansDisplayUnitAndItsVelocityToTheView)
{
    constexpr int millimetres = 2;
    constexpr int inches = 8;
    constexpr int microseconds = 21;
    const Axis metalPath(MetalPathAxisKind);
    const Axis x(XAxisKind);
    // One view through all rows: each row's settings against the last's.
    struct Row
    {
        const char *what;
        int unitSystem;
        int displayUnit;
        int waveMode;
        // A count and not a flag, because two settings that change at once each bring a refresh.
        int refreshes;
        bool laidOutAgain;
        int metalPathUnit;
        int xUnit;
    };
    const Row rows[] = {
        {"the first refresh: the scan's unit and velocity are new", 0, 1, 0, 1, true, millimetres, millimetres},
        {"nothing new", 0, 1, 0, 0, false, millimetres, millimetres},
        {"imperial units", 1, 1, 0, 1, true, inches, inches},
        {"the time there and back", 1, 2, 0, 1, false, microseconds, inches},
        {"the time one way", 1, 3, 0, 1, false, microseconds, inches},
        {"the velocity of the other wave", 1, 3, 1, 0, true, microseconds, inches},
        {"metric units and the length at once", 0, 0, 1, 2, true, millimetres, millimetres},
    };
    QList<QPair<int, int>> told;
    view->setChangeCallback(&CallbackRecorder::call, &told);
    // The view needs an applied size in file mode 1, since a size still waiting would make a
    // layout look pending from the start.
    showView();
    KindTaggedNode *scan = nullptr;
    {
        ParamLocker locker;
        scan = file->configRoot()->scans()->typedChild(scanKey);
    }
    int waveModeBefore = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        double velocity = 0.0;
        {
            ParamLocker locker;
            // The choices take their index as an unsigned number.
            hmi::param::unitSystemLeaf()->setValueFromVariant(uint(row.unitSystem));
            const SourceScan source(*scan);
            source.modeSetting()->setValueFromVariant(uint(row.displayUnit));
            hmi::param::Param *waveMode = scan->child(QStringLiteral("waveMode"));
            waveMode->setValueFromVariant(uint(row.waveMode));
            // The assertions make sure that the settings took the values, so that a variant of the
            // wrong type fails here and not as a puzzling result of the view.
            ASSERT_EQ(hmi::param::unitSystemValue(), row.unitSystem);
            ASSERT_EQ(source.modeSetting()->integerValue(), row.displayUnit);
            ASSERT_EQ(waveMode->variantValue().toInt(), row.waveMode);
            // A new wave mode places the point of the data source anew, on a
            // blank scan without beams.
            if (row.waveMode != waveModeBefore) {
                EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
            }
            waveModeBefore = row.waveMode;
            velocity = source.mirroredValue()->variantValue().toDouble();
            // The flag is raised by hand for every row, including the one with nothing new, so
            // that the later check can see it lowered.
            static_cast<hmi::param::BoolLeaf *>(view->changeFlag(HView::displaySettingsFlag))->setValue(true);
        }
        journal.clear();
        told.clear();
        // Called after the lock is given back. The change is reported once per call, even in the
        // row where no setting differs.
        view->refreshDisplaySettings();
        EXPECT_EQ(journal.count(QStringLiteral("refresh")), row.refreshes);
        EXPECT_EQ(view->isLayoutPending(), row.laidOutAgain);
        EXPECT_EQ(told, (QList<QPair<int, int>>{{HView::changed, 0}}));
        EXPECT_EQ(view->dataMapping().globalDisplayOption, row.unitSystem);
        EXPECT_EQ(view->dataMapping().scanDisplayOption, row.displayUnit);
        // An exact comparison of doubles is right here, as the velocity is passed on without any
        // arithmetic.
        EXPECT_EQ(view->dataMapping().indexAxisDivisor, velocity);
        EXPECT_EQ(view->axisUnit(metalPath), row.metalPathUnit);
        EXPECT_EQ(view->axisUnit(x), row.xUnit);
        {
            ParamLocker locker;
            EXPECT_FALSE(view->changeFlag(HView::displaySettingsFlag)->variantValue().toBool());
        }
        // The pending layout is applied, so that the next row starts without.
        view->reapplyResize();
    }
    // The list belongs to this body while the view lives until TearDown, so its address is
    // withdrawn.
    view->setChangeCallback(nullptr, nullptr);

    // A view type that keeps the base's fourth post-construction slot takes
    // the settings when it is made: here the last row's length display.
    TestView made(fileKey, scanKey);
    // Makes the check after postConstruct() mean something: had the reset value been the same, it
    // would pass without the settings being taken.
    ASSERT_NE(made.dataMapping().scanDisplayOption, rows[6].displayUnit) << "the display reset's";
    made.postConstruct();
    EXPECT_EQ(made.dataMapping().scanDisplayOption, rows[6].displayUnit);
    EXPECT_EQ(made.dataMapping().indexAxisDivisor, view->dataMapping().indexAxisDivisor);
}

// Mode 0 keeps both signs, so the range is -32752 to 32752; modes 1 to 3 have no negative side and
// start at 0. Mode 4 leaves the 11 and -11 put in beforehand. The frame window takes the position
// count of 7 in all five rows.
TEST_F(HViewServicesTest, theLevelRangeFollowsTheRectificationAndTheCountTheScanAxis)
{
    struct Case
    {
        int rectified;
        int highest;
        int lowest;
    };
    // The record's own bounds stay for modes beyond 3.
    const Case cases[] = {{0, 32752, -32752}, {1, 32752, 0}, {2, 32752, 0}, {3, 32752, 0}, {4, 11, -11}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rectified);
        view->dataMapping().rectified = c.rectified;
        view->dataMapping().positionCount = 7;
        AScanSettings request;
        request.maxSample = 11;
        request.minSample = -11;
        view->fillLevelRange(request);
        EXPECT_EQ(request.maxSample, c.highest);
        EXPECT_EQ(request.minSample, c.lowest);
        EXPECT_EQ(request.frameWindow, 7);
    }
}

TEST_F(HViewServicesTest, theWallPathFollowsTheAngleThePartAndTheViewType)
{
    constexpr double thickness = 10.0;
    constexpr double radius = 100.0;
    const double degree = M_PI / 180.0;
    // From the outer wall, inwards at angle a to the radius: the inner
    // wall of radius d lies where L^2 - 2RL cos a + R^2 - d^2 = 0.
    const auto toInnerWall = [&](double a) {
        const double d = radius - thickness;
        // The smaller root is the first crossing with the inner wall. At 30 degrees it is 86.60 -
        // sqrt(8100 - 2500) = 86.60 - 74.83 = 11.77, a little more than the 10 / cos 30 = 11.55 of
        // a flat part. The root is real only while 100 sin a stays below 90.
        return radius * std::cos(a) - std::sqrt(d * d - radius * radius * std::sin(a) * std::sin(a));
    };
    struct Case
    {
        const char *what;
        int viewType;
        bool curved;
        double angle;
        double length;
    };
    const Case cases[] = {
        {"flat, straight", 9, false, 0.0, thickness},
        {"flat, slanted", 9, false, 60 * degree, 2 * thickness},
        {"curved, straight", 9, true, 0.0, thickness},
        {"curved, within the tolerance", 9, true, 1e-7, thickness / std::cos(1e-7)},
        {"curved, to the inner wall", 9, true, 30 * degree, toInnerWall(30 * degree)},
        {"curved, tilted the other way", 9, true, -30 * degree, toInnerWall(30 * degree)},
        {"curved, missing the inner wall", 9, true, 70 * degree, 2 * radius * std::cos(70 * degree)},
        {"curved, missing it the other way", 9, true, -70 * degree, 2 * radius * std::cos(70 * degree)},
        {"view type 10", 10, true, 30 * degree, thickness},
        {"view type 13", 13, false, 60 * degree, thickness},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(HView::wallPath(c.viewType, c.curved, thickness, radius, c.angle), c.length, 1e-9);
    }

    // On the file: a flat part of its thickness, the data source's point at
    // angle 0, and one skip line more than the view's option.
    double thicknessOfFile = 0.0;
    {
        ParamLocker locker;
        thicknessOfFile = file->configRoot()->part()->thickness()->variantValue().toDouble();
        // One more than the option is expected, so 5 here must come back as 6.
        view->viewParams()->options()->child(QStringLiteral("nbSkips"))->setValueFromVariant(5);
    }
    double length = 0.0;
    int count = 0;
    // Both results come back through the arguments. The angle is 0 and the part flat, so the
    // length is the thickness itself, 10 / cos 0 in the terms of the table.
    view->wallPathLength(length, count);
    EXPECT_DOUBLE_EQ(length, thicknessOfFile);
    EXPECT_EQ(count, 6);
}

// Reading has an effect: the first read after the interval gives the limited value and restarts
// the clock, and the read right after it gives true again. Callers that read twice therefore do
// not get the same answer.
TEST(ThrottledContentDescriptorTest, letsContentThroughOncePerInterval)
{
    constexpr int intervalMs = 40;
    ThrottledContentDescriptor descriptor(intervalMs);
    EXPECT_TRUE(descriptor.value());
    descriptor.limitTo(false);
    EXPECT_TRUE(descriptor.value()) << "narrowing does not change it";
    // Sleeps 60 ms against an interval of 40, so a coarse clock does not leave the interval just
    // short of its end.
    QThread::msleep(intervalMs + 20);
    EXPECT_FALSE(descriptor.value()) << "the interval passed: the clock starts again";
    EXPECT_TRUE(descriptor.value());
}

} // namespace
