// The scan zoom bar in a real window, bound to the options of a 2D view of
// an open file and driven with mouse presses, moves and releases: the
// options' window is drawn at the pixels its frames map onto; a press picks
// what it moves by where it grabs the window; the window stops at either end
// without shrinking; every release announces the window; what a drag
// leaves is in the options, the first frame and the zoom that shows the
// window. A transaction that does not validate leaves the options as they
// were and the bar shows them. The bar of the active frame fills its
// window with the highlight colour. A view of no frames shows no window and
// takes no drag.
#include "gui/editors/scanzoombar.h"

#include "document/filelist.h"
#include "document/live/livedatasource.h"

#include "config/preferences.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/catalogue/dataviewoptionentries.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsysnotifier.h"
#include "param/core/xmlsnapshot.h"

#include "common/paramtreefixture.h"
#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

namespace keys = dataviewoptionkeys;
using hmi::param::ParamLocker;

// The bar's contents are this wide, inside a frame of one pixel.
constexpr int kContentsWidth = 200;
constexpr int kFrame = 1;
// A row of the contents through the middle of the window.
constexpr int kRow = 8;

class ScanZoomBarWindowTest : public RealWindows::Fixture<ParamTreeTest>
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (IsSkipped())
            return;
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        view = static_cast<DataViewParams *>(
            file->liveDataSource()->views()->createElement(QStringLiteral("view1"), DataViewParams::typeName()));
    }

    void TearDown() override
    {
        if (RealWindows::available()) {
            destroyFileList();
            destroyPreferences();
        }
        Fixture::TearDown();
    }

    Parameter::FrameStart *frameStart() const
    {
        return dynamic_cast<Parameter::FrameStart *>(view->options()->findChild(QString::fromLatin1(keys::frameStart)));
    }
    Parameter::Zoom *zoom() const
    {
        return dynamic_cast<Parameter::Zoom *>(view->options()->findChild(QString::fromLatin1(keys::zoom)));
    }
    int visibleFrames() const
    {
        ParamLocker locker;
        return qobject_cast<hmi::param::Leaf *>(
                   view->options()->findChild(QString::fromLatin1(keys::visibleFrameCount)))
            ->integerValue();
    }

    // The view's frames and its window, in a transaction of their own.
    void setWindow(unsigned frames, double zoomFactor, unsigned first) const
    {
        {
            ParamLocker locker;
            view->setFrameCount(frames);
            zoom()->setValue(zoomFactor * keys::zoomScale);
            frameStart()->setValue(first);
        }
        QCoreApplication::processEvents();
    }

    // A shown bar of the test's width bound to the view. It stands away from
    // the corner and the middle, where the windows of other tests open and
    // their pointer moves could reach it.
    static void show(ScanZoomBar &bar, const QString &viewKey = QStringLiteral("view1"))
    {
        bar.move(1100, 1000);
        bar.resize(kContentsWidth + 2 * kFrame, bar.height());
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        bar.bindToScan(fileId(), viewKey);
    }

    static QString fileId()
    {
        ParamLocker locker;
        return fileList()->childAt(0)->objectName();
    }

    // A drag in contents pixels, sent to the bar's window.
    static void drag(ScanZoomBar &bar, Qt::MouseButton button, int x, int dx)
    {
        QWindow *window = bar.windowHandle();
        QTest::mousePress(window, button, {}, QPoint(kFrame + x, kRow));
        if (dx != 0)
            QTest::mouseMove(window, QPoint(kFrame + x + dx, kRow));
        QTest::mouseRelease(window, button, {}, QPoint(kFrame + x + dx, kRow));
        QCoreApplication::processEvents();
    }

    static QImage pictureOf(ScanZoomBar &bar, const char *suffix)
    {
        const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
        Screenshots::keep(image, Screenshots::currentTestName() + QLatin1Char('-') + QLatin1String(suffix));
        return image;
    }

    static QColor at(const QImage &image, int contentsX) { return image.pixelColor(kFrame + contentsX, kRow); }

    FileNode *file = nullptr;
    DataViewParams *view = nullptr;
};

const QColor kWindowColour(Qt::gray);
const QColor kGripColour(Qt::black);

TEST_F(ScanZoomBarWindowTest, theWindowOfTheOptionsIsDrawnAtThePixelsItsFramesMapOntoAndFollowsThem)
{
    const struct
    {
        unsigned frames;
        double zoom;
        unsigned first;
        int last; // the first frame plus the visible frames
        int left; // contents pixels of the window
        int right;
    } cases[] = {
        {100, 5.0, 10, 30, 20, 59},
        {100, 2.0, 50, 100, 100, 199},
        {7, 3.0, 1, 3, 29, 85}, // 2 frames shown; 200 / 7 per frame, rounded
        {1000, 1.0, 0, 1000, 0, 199},
    };
    // One bar follows the options from case to case.
    ScanZoomBar bar;
    show(bar);
    for (const auto &c : cases) {
        setWindow(c.frames, c.zoom, c.first);
        const std::string name = std::to_string(c.frames) + "-frames-from-" + std::to_string(c.first);
        EXPECT_EQ(bar.count(), int(c.frames)) << name;
        EXPECT_EQ(bar.first(), int(c.first)) << name;
        EXPECT_EQ(bar.last(), c.last) << name;
        EXPECT_EQ(bar.last() - bar.first(), visibleFrames()) << name;
        EXPECT_EQ(bar.windowRect().left(), c.left) << name;
        EXPECT_EQ(bar.windowRect().right(), c.right) << name;

        // The pixels, from the options' own numbers.
        const int left = qRound(double(kContentsWidth) * c.first / c.frames);
        const int right = left + qRound(double(kContentsWidth) * visibleFrames() / c.frames) - 1;
        const QImage image = pictureOf(bar, name.c_str());
        for (int grip : {0, 2, 4, 6}) {
            EXPECT_EQ(at(image, left + grip), kGripColour) << name << " left grip " << grip;
            EXPECT_EQ(at(image, right - grip), kGripColour) << name << " right grip " << grip;
        }
        EXPECT_EQ(at(image, left + 1), kWindowColour) << name;
        EXPECT_EQ(at(image, right - 1), kWindowColour) << name;
        if (right - left > 14) {
            EXPECT_EQ(at(image, (left + right) / 2), kWindowColour) << name;
        }
        if (left > 0) {
            EXPECT_NE(at(image, left - 1), kWindowColour) << name << " before the window";
        }
        if (right < kContentsWidth - 1) {
            EXPECT_NE(at(image, right + 1), kWindowColour) << name << " after the window";
        }
    }

    // The bar of the active frame fills its window with the highlight.
    bar.setHighlighted(true);
    const QImage highlighted = pictureOf(bar, "highlighted");
    EXPECT_EQ(at(highlighted, 100), bar.palette().color(QPalette::Highlight));
    EXPECT_EQ(at(highlighted, 0), kGripColour);
}

TEST_F(ScanZoomBarWindowTest, aDragMovesWhatItGrabsAndLeavesItsWindowInTheOptions)
{
    // 100 frames, 20 of them shown from frame 10: contents pixels 20 to 59.
    const struct
    {
        const char *name;
        Qt::MouseButton button;
        int x;
        int dx;
        Qt::CursorShape hover; // what the cursor shows before the press
        int emissions;         // -1: one per applied step and the release
        int first;             // of the window the release announces
        int last;
        unsigned storedFirst;
        double storedZoom;
    } cases[] = {
        {"the left edge", Qt::LeftButton, 21, -10, Qt::SizeHorCursor, 2, 5, 30, 5, 4.0},
        {"the right edge", Qt::LeftButton, 58, 20, Qt::SizeHorCursor, 2, 10, 40, 10, 100.0 / 30.0},
        {"the right edge with the middle button", Qt::MiddleButton, 66, 20, Qt::SizeHorCursor, 2, 10, 40, 10,
         100.0 / 30.0},
        {"the inside", Qt::LeftButton, 40, 30, Qt::SizeAllCursor, 2, 25, 45, 25, 5.0},
        {"the inside past the left end", Qt::LeftButton, 40, -100, Qt::SizeAllCursor, 2, 0, 20, 0, 5.0},
        {"the inside past the right end", Qt::LeftButton, 40, 400, Qt::SizeAllCursor, 2, 80, 100, 80, 5.0},
        {"the right edge onto the left", Qt::LeftButton, 58, -300, Qt::SizeHorCursor, 2, 10, 30, 10, 5.0},
        // 5 frames would need a zoom of 20, beyond the 10 of 100 frames: the
        // window stays where it was, at the highest zoom.
        {"the left edge past the highest zoom", Qt::LeftButton, 21, 30, Qt::SizeHorCursor, 2, 10, 20, 10, 10.0},
        {"the inside without a move", Qt::LeftButton, 40, 0, Qt::SizeAllCursor, 1, 10, 30, 10, 5.0},
        {"outside the window", Qt::LeftButton, 150, -50, Qt::ArrowCursor, 1, 10, 30, 10, 5.0},
        {"between the edge and the inside", Qt::LeftButton, 28, 30, Qt::ArrowCursor, 1, 10, 30, 10, 5.0},
        {"the inside with the right button", Qt::RightButton, 40, 30, Qt::SizeAllCursor, 0, 0, 0, 10, 5.0},
    };
    for (const auto &c : cases) {
        setWindow(100, 5.0, 10);
        ScanZoomBar bar;
        show(bar);
        ASSERT_EQ(bar.windowRect(), QRect(20, 0, 40, bar.contentsRect().height())) << c.name;
        QTest::mouseMove(bar.windowHandle(), QPoint(kFrame + c.x, kRow));
        EXPECT_EQ(bar.cursor().shape(), c.hover) << c.name;

        QSignalSpy announced(&bar, &IndexRangeBar::rangeChanged);
        drag(bar, c.button, c.x, c.dx);
        EXPECT_EQ(bar.dragMode(), IndexRangeBar::NoDrag) << c.name;
        ASSERT_EQ(announced.count(), c.emissions) << c.name;
        if (c.emissions > 0) {
            EXPECT_EQ(announced.last().at(0).toInt(), c.first) << c.name;
            EXPECT_EQ(announced.last().at(1).toInt(), c.last) << c.name;
        }
        ParamLocker locker;
        EXPECT_EQ(frameStart()->value(), c.storedFirst) << c.name;
        EXPECT_NEAR(zoom()->value(), c.storedZoom * keys::zoomScale, 1e-9) << c.name;
        // The bar shows what the options hold.
        EXPECT_EQ(bar.first(), int(c.storedFirst)) << c.name;
        EXPECT_EQ(bar.last(), int(c.storedFirst) + visibleFrames()) << c.name;
    }
}

TEST_F(ScanZoomBarWindowTest, aTransactionThatDoesNotValidateLeavesTheOptionsAndTheBarShowsThem)
{
    {
        ParamLocker locker;
        // The state of a file being analysed: its changes are validated.
        file->setSecondEditState(hmi::param::Param::InheritValidation);
    }
    setWindow(100, 5.0, 10);
    ScanZoomBar bar;
    show(bar);
    auto *skips = dynamic_cast<Parameter::NbSkips *>(view->options()->findChild(QString::fromLatin1(keys::nbSkips)));
    ASSERT_NE(skips, nullptr);
    QSignalSpy refused(hmi::param::ParamSysNotifier::instance(), &hmi::param::ParamSysNotifier::validationFailed);
    {
        ParamLocker locker;
        const QByteArray before = hmi::param::XmlSnapshot(view->options()).bytes();
        // The drag joins a transaction that already holds a refused value.
        ASSERT_TRUE(skips->setValue(skips->maximum() + 1));
        drag(bar, Qt::LeftButton, 21, -10);
        EXPECT_GE(refused.count(), 1);
        EXPECT_EQ(frameStart()->value(), 10u);
        EXPECT_DOUBLE_EQ(zoom()->value(), 5.0 * keys::zoomScale);
        EXPECT_EQ(hmi::param::XmlSnapshot(view->options()).bytes(), before);
        EXPECT_EQ(skips->value(), 3u);
        EXPECT_EQ(bar.first(), 10);
        EXPECT_EQ(bar.last(), 30);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.windowRect(), QRect(20, 0, 40, bar.contentsRect().height()));
}

TEST_F(ScanZoomBarWindowTest, aViewOfNoFramesOrNoViewShowsNoWindowAndTakesNoDrag)
{
    for (const char *viewKey : {"view1", "noSuchView"}) {
        const QString key = QString::fromLatin1(viewKey);
        setWindow(0, 5.0, 10);
        ScanZoomBar bar;
        show(bar, key);
        EXPECT_FALSE(bar.hasWindow()) << viewKey;
        EXPECT_EQ(bar.count(), 0) << viewKey;
        const QImage image = pictureOf(bar, viewKey);
        for (int x = 0; x < kContentsWidth; ++x) {
            ASSERT_NE(at(image, x), kWindowColour) << viewKey << " at " << x;
            ASSERT_NE(at(image, x), kGripColour) << viewKey << " at " << x;
        }
        quint64 firstStamp = 0;
        quint64 zoomStamp = 0;
        {
            ParamLocker locker;
            firstStamp = frameStart()->modificationStamp();
            zoomStamp = zoom()->modificationStamp();
        }
        QSignalSpy announced(&bar, &IndexRangeBar::rangeChanged);
        for (int x : {0, 10, 40, 199})
            drag(bar, Qt::LeftButton, x, 30);
        bar.applyRange(0, 50);
        EXPECT_TRUE(announced.isEmpty()) << viewKey;
        ParamLocker locker;
        EXPECT_EQ(frameStart()->value(), 10u) << viewKey;
        EXPECT_EQ(frameStart()->modificationStamp(), firstStamp) << viewKey;
        EXPECT_DOUBLE_EQ(zoom()->value(), 5.0 * keys::zoomScale) << viewKey;
        EXPECT_EQ(zoom()->modificationStamp(), zoomStamp) << viewKey;
    }
}

} // namespace
