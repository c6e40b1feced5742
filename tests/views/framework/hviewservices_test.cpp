// The base view's services on a real view of a real open file: painting and
// resizing with the file mode, the theme and the layout mode, the file mode
// itself, the sizing of the line buffer with its limit, mirroring, the axes
// shown and their units, and the throttled content descriptor.
#include "../cursors/testcursor.h"

#include "views/framework/drawingcanvas.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/preferencesbase.h"
#include "config/scan/scanlist.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/values/boolleaf.h"

#include "support/productprofile.h"

#include "common/loggederrors.h"
#include "common/temporaryprofilefolder.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include <memory>

using hmi::param::ParamLocker;

namespace {

constexpr QRgb opaqueBlack = 0xFF000000;
constexpr QRgb opaqueWhite = 0xFFFFFFFF;

// A view that notes its hooks in the journal it shares with its cursors.
class ServiceView : public HView
{
public:
    ServiceView(const QString &fileKey, const QString &scanKey, QStringList *journal, int firstKind = 0,
                int secondKind = 2, int viewType = TestView::testViewType)
        : HView(viewType, fileKey, scanKey, new ViewContentDescriptor(true), false, Axis(firstKind), Axis(secondKind),
                QString(), TestView::stages())
        , m_ptrJournal(journal)
    {
    }
    ~ServiceView() override { shutdown(); }

    using HView::setFileMode;

protected:
    void beforePaint() override { m_ptrJournal->append(QStringLiteral("beforePaint")); }
    void paintOverlay(QPainter *) override { m_ptrJournal->append(QStringLiteral("overlay")); }
    void afterResize() override { m_ptrJournal->append(QStringLiteral("afterResize")); }
    void afterLayout() override { m_ptrJournal->append(QStringLiteral("afterLayout")); }
    void updateView() override { m_ptrJournal->append(QStringLiteral("update")); }
    void panHorizontal(double pixels) override { m_ptrJournal->append(QStringLiteral("pan x %1").arg(pixels)); }
    void panVertical(double pixels) override { m_ptrJournal->append(QStringLiteral("pan y %1").arg(pixels)); }

private:
    QStringList *m_ptrJournal;
};

class HViewServicesTest : public OpenFileTest
{
protected:
    static constexpr int cursorKind = 1;

    void SetUp() override
    {
        // Only a file of a known product enters analysis.
        ASSERT_TRUE(profiles.write(currentProductId()));
        OpenFileTest::SetUp();
        {
            ParamLocker locker;
            scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        }
        view = makeView();
        QStringList *journal = &this->journal;
        HViewCursorManager::registerKind(cursorKind, [journal](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, cursorKind, true, false, journal);
        });
    }

    void TearDown() override
    {
        view.reset();
        HViewCursorManager::registerKind(cursorKind, nullptr);
        OpenFileTest::TearDown();
    }

    std::unique_ptr<ServiceView> makeView(int firstKind = 0, int secondKind = 2)
    {
        return std::make_unique<ServiceView>(fileKey, scanKey, &journal, firstKind, secondKind);
    }

    void setTheme(int theme)
    {
        ParamLocker locker;
        static_cast<PreferencesBase *>(root()->child(QStringLiteral("prefs")))
            ->uiPalette()
            ->setValue(TwoWayChoiceQ(theme));
    }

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
    QWidget widget;
    std::unique_ptr<ServiceView> view;
};

TEST_F(HViewServicesTest, aResizeWaitsInFileMode0AndThenMakesTheCanvasInTheThemesColour)
{
    view->resize(40, 30, &widget);
    EXPECT_EQ(view->pixelSize(), QSize(40, 30));
    EXPECT_EQ(view->geometry().canvas, nullptr) << "file mode 0";
    EXPECT_TRUE(view->isLayoutPending());

    view->setFileMode(1);
    view->attachWidget(&widget);
    journal.clear();
    view->reapplyResize();
    ASSERT_NE(view->geometry().canvas, nullptr);
    EXPECT_EQ(view->geometry().width, 40);
    EXPECT_EQ(view->geometry().height, 30);
    EXPECT_FALSE(view->isLayoutPending());
    EXPECT_EQ(canvasPixel(39, 29), opaqueBlack) << "the light theme draws in black";
    EXPECT_EQ(journal, QStringList{QStringLiteral("afterResize")}) << "no data, not mode 2: no update";

    setTheme(1);
    view->resize(20, 10, nullptr);
    EXPECT_EQ(canvasPixel(19, 9), opaqueWhite) << "the dark theme draws in white";
    view->resize(1, 50, nullptr);
    EXPECT_EQ(view->pixelSize(), QSize(1, 50));
    EXPECT_EQ(view->geometry().width, 20) << "too small to apply";
    view->reapplyResize();
    EXPECT_EQ(view->geometry().width, 20);

    widget.setUpdatesEnabled(false);
    view->resize(60, 50, nullptr);
    EXPECT_TRUE(view->isLayoutPending()) << "a widget without updates postpones";
    EXPECT_EQ(view->geometry().width, 20);
    widget.setUpdatesEnabled(true);
    journal.clear();
    view->setFileMode(2);
    EXPECT_EQ(journal, QStringList{QStringLiteral("update")}) << "file mode 2 asks for an update";
    journal.clear();
    view->reapplyResize();
    EXPECT_EQ(view->geometry().width, 60);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("afterResize"), QStringLiteral("update")}));
    view->setUpdatesSuppressed(true);
    journal.clear();
    view->resize(70, 50, nullptr);
    EXPECT_EQ(journal, QStringList{QStringLiteral("afterResize")}) << "updates suppressed";
}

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
        view->geometry().layoutMode = c.layoutMode;
        view->resize(100, 50, &widget);
        DrawingCanvas *canvas = view->geometry().canvas;
        ASSERT_NE(canvas, nullptr);
        if (c.layoutMode < 4) {
            EXPECT_EQ(canvas->horizontalMirror(), c.mirrorX);
            EXPECT_EQ(canvas->verticalMirror(), c.mirrorY);
        }
        int x = 10;
        int y = 20;
        EXPECT_EQ(view->mirrorPixel(x, y), c.mirrorY);
        EXPECT_EQ(x, c.mirrorX ? 90 : 10);
        EXPECT_EQ(y, c.mirrorY ? 30 : 20);
        EXPECT_EQ(view->horizontalAxisFallback().kind(), c.horizontalKind);
        EXPECT_EQ(view->verticalAxisFallback().kind(), c.verticalKind);
    }
    EXPECT_FALSE(view->geometry().canvas->horizontalMirror()) << "mode 4 keeps the flags of mode 3";
    EXPECT_TRUE(view->geometry().canvas->verticalMirror());
}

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
        view->dataMapping().globalDisplayOption = c.globalOption;
        view->dataMapping().scanDisplayOption = c.scanOption;
        view->dataMapping().encodedAxisCount = c.encodedAxes;
        EXPECT_EQ(view->axisUnit(Axis(c.kind)), c.unit);
    }
    const Axis amplitude(5);
    EXPECT_EQ(view->axisUnit(amplitude), amplitude.unit()) << "other kinds keep their own unit";
}

TEST_F(HViewServicesTest, paintingDrawsNothingInFileMode0ThenCanvasCursorsAndOverlayInOrder)
{
    ASSERT_FALSE(view->cursorManager().addCursor(cursorKind, -1).isEmpty());
    ASSERT_FALSE(view->cursorManager().addCursor(cursorKind, -1).isEmpty());
    const QString first = view->cursorManager().cursorAt(0)->id();
    const QString second = view->cursorManager().cursorAt(1)->id();
    view->cursorManager().selectCursorAt(0);
    QImage target(8, 6, QImage::Format_RGB32);
    target.fill(Qt::red);
    journal.clear();
    {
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
}

TEST_F(HViewServicesTest, theFileModeTakesEffectWhenItChangesAndAnUnknownModeIsLoggedAndKept)
{
    struct Recorder
    {
        static void call(void *context, int, int code) { static_cast<QList<int> *>(context)->append(code); }
    };
    QList<int> codes;
    view->setChangeCallback(&Recorder::call, &codes);
    {
        ParamLocker locker;
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(1));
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

TEST_F(HViewServicesTest, theLineBufferIsSizedByItsRowAndRefusedBeyondTheLimit)
{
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
        const int entries = c.entries < 0 ? 3 : c.entries;
        EXPECT_EQ(palette.buffer.size(), entries);
        EXPECT_EQ(palette.bufferCount, entries);
        EXPECT_EQ(palette.buffer.value(0), c.entries < 0 ? QRgb(0x123456) : c.fill);
        EXPECT_EQ(journal.contains(QStringLiteral("afterLayout")), c.afterLayout);
    }
}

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
        view->geometry().palette.buffer = QVector<QRgb>(3, 0x123456);
        view->dataMapping().sampleCount = c.samples;
        view->dataMapping().frameCount = c.frames;
        view->dataMapping().beamCount = 0;
        journal.clear();
        EXPECT_FALSE(view->sizeLineBuffer(c.sizing));
        EXPECT_TRUE(tookLoggedError(QStringLiteral("beyond the limit")));
        EXPECT_TRUE(view->geometry().palette.buffer.isEmpty());
        EXPECT_EQ(view->geometry().palette.bufferCount, 0);
        EXPECT_EQ(view->lineBufferWords(), 0);
        EXPECT_TRUE(journal.isEmpty()) << "nothing to lay out";
    }
}

TEST_F(HViewServicesTest, thePartValuesAreCachedAndTheirChangeFlagLowered)
{
    auto flag = [this](int index) {
        ParamLocker locker;
        return static_cast<hmi::param::BoolLeaf *>(view->changeFlag(index))->value();
    };
    {
        ParamLocker locker;
        static_cast<hmi::param::BoolLeaf *>(view->changeFlag(HView::partValuesFlag))->setValue(true);
        file->configRoot()->part()->thickness()->setValueFromVariant(12.5);
    }
    ASSERT_TRUE(flag(HView::partValuesFlag));
    view->cacheFileValues();
    EXPECT_DOUBLE_EQ(view->cachedThickness(), 12.5);
    EXPECT_DOUBLE_EQ(view->cachedOuterRadius(), 50.0) << "half the default diameter";
    EXPECT_FALSE(flag(HView::partValuesFlag));
    EXPECT_FALSE(flag(HView::layoutFlag));
    view->raiseLayoutFlag();
    EXPECT_TRUE(flag(HView::layoutFlag));
}

TEST_F(HViewServicesTest, theMouseHoldsACursorDragsTheViewOrDoesNothingByWhereAndHowItIsPressed)
{
    ASSERT_FALSE(view->cursorManager().addCursor(cursorKind, -1).isEmpty());
    auto *cursor = static_cast<TestCursor *>(view->cursorManager().cursorAt(0));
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
        journal.clear();
        QMouseEvent move(QEvent::MouseMove, QPoint(32, 42), Qt::NoButton, c.button, Qt::NoModifier);
        view->mouseMoved(&widget, &move);
        EXPECT_EQ(journal.contains(QStringLiteral("to 32 42") + id), c.movesCursor);
        QMouseEvent release(QEvent::MouseButtonRelease, QPoint(32, 42), c.button, Qt::NoButton, Qt::NoModifier);
        view->mouseReleased(&widget, &release);
        EXPECT_EQ(view->interactionMode(), HView::idle);
        EXPECT_EQ(view->dragStart(), none);
    }
    journal.clear();
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPoint(7, 8), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    view->mouseDoubleClicked(&widget, &twice);
    EXPECT_EQ(journal, QStringList{QStringLiteral("place 7 8") + id});
}

TEST_F(HViewServicesTest, arrowKeysMoveTheSelectedCursorOrPanTheZoomedView)
{
    ASSERT_FALSE(view->cursorManager().addCursor(cursorKind, -1).isEmpty());
    const QString id = QLatin1Char(' ') + view->cursorManager().cursorAt(0)->id();
    journal.clear();
    view->stepMove(-1, 2);
    ASSERT_EQ(journal.size(), 1);
    EXPECT_TRUE(journal.first().startsWith(QStringLiteral("step -1 2"))) << qPrintable(journal.first());
    view->geometry().zoomMode = true;
    journal.clear();
    view->stepMove(2, 1);
    view->stepMove(-1, 2);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("pan x 10"), QStringLiteral("pan y -5")}));
}

TEST(ThrottledContentDescriptorTest, letsContentThroughOncePerInterval)
{
    constexpr int intervalMs = 40;
    ThrottledContentDescriptor descriptor(intervalMs);
    EXPECT_TRUE(descriptor.value());
    descriptor.limitTo(false);
    EXPECT_TRUE(descriptor.value()) << "narrowing does not change it";
    QThread::msleep(intervalMs + 20);
    EXPECT_FALSE(descriptor.value()) << "the interval passed: the clock starts again";
    EXPECT_TRUE(descriptor.value());
}

} // namespace
