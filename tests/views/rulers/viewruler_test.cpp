// The palette bar: its scale and gradient from a view's palette settings,
// the palette window that its edges may not cross, the drag's tool tip, the
// window's slots, and the context menu's calls of the main window by name.
#include "rulerfixture.h"
#include "views/rulers/rulermode.h"

#include "views/rulers/viewruler.h"

#include "views/framework/paletteregistry.h"
#include "views/framework/palettesettings.h"

#include "common/offscreenwarnings.h"

#include "support/mappalettetowindow.h"
#include "support/unitname.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>

namespace {

const QString kRampName = QStringLiteral("Black to white");

// The main window's side of the bar's context menu.
class PaletteMenuWindow : public QWidget
{
    Q_OBJECT

public:
    int palettesDialogs = 0;
    int displayProperties = 0;

public slots:
    // The menu finds these slots by name at run time, so a renamed slot still compiles and shows
    // only as a counter that stays at 0.
    void slotShowPalettesDialog() { ++palettesDialogs; }
    void slotViewDisplayProperties() { ++displayProperties; }
};

class ViewRulerTest : public RulerFixture
{
protected:
    void SetUp() override
    {
        PaletteRecord ramp;
        ramp.name = kRampName;
        // A straight ramp from black to white, so the grey at fraction f of the palette is 255 f,
        // which the background test relies on.
        ramp.colorPoints = {{0.0, Qt::black}, {1.0, Qt::white}};
        paletteRegistry().insert(ramp);
    }

    // Tool tips and menus show windows, of which the offscreen platform
    // says what it cannot do.
    void TearDown() override
    {
        // The registry is shared between tests, so the ramp has to be taken out again under the
        // name it was inserted with.
        paletteRegistry().remove(kRampName);
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
    }

    // The window as a draggable range from 0.25 to 0.75 on a bar of
    // length 200.
    static void showWindow(ViewRuler &bar)
    {
        // Reverses the vertical bar so that its fractions run upwards: 0.25 of 200 pixels is pixel
        // 50 on a horizontal bar and 200 - 50 = 150 on a vertical one.
        bar.setFlag(bar.isVertical());
        sizeRuler(bar, 200, 30);
        bar.setMarkerInt(ViewRuler::windowMarker, RulerMarker::Range);
        bar.setMarkerFlag(ViewRuler::windowMarker, true);
        bar.setMarkerStart(ViewRuler::windowMarker, 0.25);
        bar.setMarkerEnd(ViewRuler::windowMarker, 0.75);
        bar.showMarker(ViewRuler::windowMarker);
    }

    // A widget position at a pixel along the bar.
    static QPoint along(const ViewRuler &bar, int pixel)
    {
        return bar.isVertical() ? QPoint(5, pixel) : QPoint(pixel, 5);
    }
};

TEST_F(ViewRulerTest, settingsGiveTheScaleAndTheHalfOfThePalette)
{
    struct Case
    {
        const char *what;
        PaletteSettings settings;
        int unitCode;
        bool hasScale;
        double start;
        double end;
        bool half;
    };
    // The amplitude cases carry the range 5 to 40 too, but ignore it. An explicit range takes the
    // half palette even with the rectified flag off. Equal ends leave no span, hence the identity
    // transform with both ends 0, yet the unit and the half palette are still set.
    const Case cases[] = {
        {"amplitude", PaletteSettings(kRampName, 0.0, 1.0, 5.0, 40.0, 100.0, false, 0), Unit::Percent, true, -100.0,
         100.0, false},
        {"rectified amplitude", PaletteSettings(kRampName, 0.0, 1.0, 5.0, 40.0, 100.0, true, 0), Unit::Percent, true,
         0.0, 100.0, true},
        {"explicit range", PaletteSettings(kRampName, 0.0, 1.0, 5.0, 40.0, 100.0, false, 2), Unit::Millimetre, true,
         5.0, 40.0, true},
        {"equal ends", PaletteSettings(kRampName, 0.0, 1.0, 40.0, 40.0, 100.0, false, 2), Unit::Millimetre, false, 0.0,
         0.0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ViewRuler bar;
        bar.applyPaletteSettings(c.settings);
        EXPECT_EQ(bar.unitCode(), c.unitCode);
        EXPECT_EQ(bar.valueTransform().isIdentity(), !c.hasScale);
        EXPECT_DOUBLE_EQ(bar.startValue(), c.start);
        EXPECT_DOUBLE_EQ(bar.endValue(), c.end);
        EXPECT_EQ(bar.halfPalette(), c.half);
        EXPECT_EQ(bar.amplitudeMax(), 100.0);
    }
}

// The full window 0 to 1 on the rectified half palette spreads the ramp once over the bar, so the
// grey expected at x is 255 x / width, about 128 in the middle.
TEST_F(ViewRulerTest, theBackgroundIsThePaletteOfTheTable)
{
    ViewRuler bar;
    bar.applyPaletteSettings(PaletteSettings(kRampName, 0.0, 1.0, 0.0, 0.0, 100.0, true, 0));
    sizeRuler(bar, 10 * Ruler::minimumSpacing(), 30);
    const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Between the ticks on the view's edge: black to white along the bar.
    for (int pixel : bar.tickPixelsRounded()) {
        // Two pixels beside the tick, to miss its line. The scale also has ticks before the start
        // and past the end, which the condition below skips.
        const int x = pixel + 2;
        if (pixel < 0 || x > bar.length())
            continue;
        SCOPED_TRACE(x);
        const int expected = qRound(255.0 * x / bar.width());
        const QRgb seen = image.pixel(x, bar.thickness());
        EXPECT_NEAR(qRed(seen), expected, 3);
        EXPECT_EQ(qRed(seen), qBlue(seen));
    }

    // A name the table does not hold takes its default palette.
    bar.applyPaletteSettings(PaletteSettings(QStringLiteral("No such palette"), 0.0, 1.0, 0.0, 0.0, 100.0, true, 0));
    EXPECT_EQ(bar.gradientStops(), mapPaletteToWindow(paletteRegistry().defaultPalette().colorPoints, 0.0, 1.0, false));
}

// The refused move onto the other edge sends no signal and leaves the start at 0.25, but the drag
// goes on: the next move, to pixel 100, puts the start at 0.5 and signals once.
TEST_F(ViewRulerTest, theWindowsEdgesNeverCross)
{
    for (RulerMode mode : {AboveViewRuler, LeftOfViewRuler}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        ViewRuler bar(nullptr, mode, Axis(AmplitudeAxisKind));
        showWindow(bar);
        QSignalSpy dragged(&bar, &Ruler::signalMarkerDragged);
        QSignalSpy edited(&bar, &ViewRuler::signalRangeEdited);
        // The start edge, pixel 50 along a horizontal bar and 150 along a
        // vertical one, whose fractions run upwards.
        const int startPixel = bar.isVertical() ? 150 : 50;
        const int endPixel = bar.isVertical() ? 50 : 150;
        press(bar, along(bar, startPixel));
        moveTo(bar, along(bar, endPixel));
        EXPECT_EQ(dragged.count(), 0);
        EXPECT_DOUBLE_EQ(bar.markerStartFraction(ViewRuler::windowMarker), 0.25);
        moveTo(bar, along(bar, (startPixel + endPixel) / 2));
        EXPECT_EQ(dragged.count(), 1);
        EXPECT_DOUBLE_EQ(bar.markerStartFraction(ViewRuler::windowMarker), 0.5);
        EXPECT_DOUBLE_EQ(bar.markerEndFraction(ViewRuler::windowMarker), 0.75);
        // Any button's release tells that the range was edited.
        release(bar, along(bar, 100), Qt::RightButton);
        EXPECT_EQ(edited.count(), 1);
        release(bar, along(bar, 100));
        EXPECT_EQ(edited.count(), 2);
    }
}

// Pixel 100 of 200 is fraction 0.5: 50% when rectified, -100 + 0.5 * 200 = 0% on the full scale,
// 20.0mm on 0 to 40. A press at 100 takes the body, and 20 pixels shift both edges by 0.1, to 35%
// and 85%. The vertical bar leaves out the word start.
TEST_F(ViewRulerTest, theToolTipShowsTheEditedEdge)
{
    struct Case
    {
        const char *what;
        int mode;
        PaletteSettings settings;
        int pressAt;
        int moveTo;
        QString text;
    };
    // The start edge stands at pixel 50 (150 on the vertical bar), the end
    // at 150 (50).
    const Case cases[] = {
        {"rectified start", 1, PaletteSettings(kRampName, 0.0, 1.0, 0.0, 0.0, 100.0, true, 0), 50, 100,
         QStringLiteral("50% start")},
        {"amplitude start", 1, PaletteSettings(kRampName, 0.0, 1.0, 0.0, 0.0, 100.0, false, 0), 50, 100,
         QStringLiteral("0% start")},
        {"vertical start", 3, PaletteSettings(kRampName, 0.0, 1.0, 0.0, 0.0, 100.0, true, 0), 150, 100,
         QStringLiteral("50%")},
        {"explicit end", 1, PaletteSettings(kRampName, 0.0, 1.0, 0.0, 40.0, 100.0, false, 2), 150, 100,
         QStringLiteral("20.0mm")},
        {"the whole window", 1, PaletteSettings(kRampName, 0.0, 1.0, 0.0, 0.0, 100.0, true, 0), 100, 120,
         QStringLiteral("35% start to 85%")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ViewRuler bar(nullptr, RulerMode(c.mode), Axis(AmplitudeAxisKind));
        bar.applyPaletteSettings(c.settings);
        // Comes after the settings, so that the window dragged is 0.25 to 0.75 whatever the
        // settings gave.
        showWindow(bar);
        press(bar, along(bar, c.pressAt));
        moveTo(bar, along(bar, c.moveTo));
        EXPECT_EQ(QToolTip::text(), c.text);
        release(bar, along(bar, c.moveTo));
        // The tool tip belongs to the whole application, so each case hides its own before the
        // next.
        QToolTip::hideText();
    }
}

// The window is 0.02 wide around 0.31. Widening moves each edge out by the step amount; narrowing
// runs into the minimum and gives minimumHalfWidth on either side of 0.31.
TEST_F(ViewRulerTest, windowSlotsResetWidenAndNarrowTheWindow)
{
    struct Case
    {
        const char *what;
        void (ViewRuler::*slot)();
        double start;
        double end;
    };
    const double step = ViewRuler::rangeStepAmount;
    const double half = ViewRuler::minimumHalfWidth;
    const Case cases[] = {
        {"reset", &ViewRuler::slotResetRange, 0.0, 1.0},
        {"widen", &ViewRuler::slotWidenRange, 0.3 - step, 0.32 + step},
        // Narrower than the minimum: centred on the old middle.
        {"narrow", &ViewRuler::slotNarrowRange, 0.31 - half, 0.31 + half},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ViewRuler bar(nullptr, LeftOfViewRuler, Axis(AmplitudeAxisKind));
        bar.setFlag(true);
        sizeRuler(bar, 1000, 30);
        bar.setMarkerStart(ViewRuler::windowMarker, 0.3);
        bar.setMarkerEnd(ViewRuler::windowMarker, 0.32);
        // Made after the edges are placed, so only the slot's own signal counts. Both edges move,
        // but a single signal is expected.
        QSignalSpy changed(&bar, &Ruler::signalMarkerChanged);
        (bar.*c.slot)();
        // The tolerance of 1e-3 is one pixel on a bar 1000 long.
        EXPECT_NEAR(bar.markerStartFraction(ViewRuler::windowMarker), c.start, 1e-3);
        EXPECT_NEAR(bar.markerEndFraction(ViewRuler::windowMarker), c.end, 1e-3);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), ViewRuler::windowMarker);
    }
}

// Pixels 50 and 150 are the window's edges, 0.25 and 0.75 of 200, where a double click changes
// nothing; pixel 100 is inside the body.
TEST_F(ViewRulerTest, aDoubleClickOnTheWindowsBodyResetsIt)
{
    struct Case
    {
        int pixel;
        bool reset;
    };
    const Case cases[] = {{100, true}, {50, false}, {150, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pixel);
        ViewRuler bar;
        showWindow(bar);
        send(bar, QEvent::MouseButtonDblClick, along(bar, c.pixel), Qt::LeftButton, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(bar.markerStartFraction(ViewRuler::windowMarker), c.reset ? 0.0 : 0.25);
        EXPECT_DOUBLE_EQ(bar.markerEndFraction(ViewRuler::windowMarker), c.reset ? 1.0 : 0.75);
    }
}

TEST_F(ViewRulerTest, theContextMenuCallsTheMainWindowByName)
{
    PaletteMenuWindow mainWindow;
    // Created with new because the main window, as its parent, deletes it.
    auto *bar = new ViewRuler(&mainWindow);
    showWindow(*bar);
    bar->setMarkerStart(ViewRuler::windowMarker, 0.4);
    auto chooseFromMenu = [bar](int entry, QStringList *texts) {
        // Set before the event is sent, because the menu holds sendEvent until it closes; the
        // lambda runs in the menu's own event loop. Without it the test would wait on the open
        // menu.
        QTimer::singleShot(0, [entry, texts] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            for (QAction *action : menu->actions())
                texts->append(action->text());
            menu->actions().at(entry)->trigger();
            // Triggering an action from code does not close the popup, and sendEvent returns only
            // once it is closed.
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 5), bar->mapToGlobal(QPoint(10, 5)));
        QApplication::sendEvent(bar, &event);
    };
    QStringList texts;
    chooseFromMenu(3, &texts);
    // Checked after the first menu, since each further call appends its texts to the same list.
    EXPECT_EQ(texts.size(), 5);
    EXPECT_EQ(mainWindow.palettesDialogs, 1);
    chooseFromMenu(4, &texts);
    EXPECT_EQ(mainWindow.displayProperties, 1);
    // Entry 0 resets the window, which shows because the start was moved to 0.4 above.
    chooseFromMenu(0, &texts);
    EXPECT_DOUBLE_EQ(bar->markerStartFraction(ViewRuler::windowMarker), 0.0);

    // A bar outside a main window calls nothing, and says nothing.
    ViewRuler alone;
    // This bar has no parent, so there is no window with the slot to call. The counter stays at 1,
    // and a Qt warning about a missing slot would fail the test in TearDown.
    sizeRuler(alone, 200, 30);
    QTimer::singleShot(0, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        menu->actions().at(3)->trigger();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 5), alone.mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(&alone, &event);
    EXPECT_EQ(mainWindow.palettesDialogs, 1);
}

} // namespace

#include "viewruler_test.moc"
