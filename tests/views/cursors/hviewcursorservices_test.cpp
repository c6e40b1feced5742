// The services of the base cursor on a real view and real layers: default
// names, the pen colour, blinking, visibility, the plain crosshair in
// pixels and the watch on the layer's points.
#include "testcursor.h"

#include "views/framework/viewappearance.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/preferencesbase.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramsys.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <utility>
#include <vector>

namespace {

using hmi::param::ParamLocker;

// The static helpers hold the parameter lock for one read or write and release it on return, so a
// test can alternate them with calls on the cursor without holding the lock across those calls.
class HViewCursorServicesTest : public CursorTest
{
protected:
    static QString shortTextOf(HViewCursor *cursor)
    {
        ParamLocker locker;
        return cursor->layer()->shortText()->valueText();
    }
    static void setShortText(HViewCursor *cursor, const QString &text)
    {
        ParamLocker locker;
        cursor->layer()->shortText()->setValueText(text);
    }
    static void setColorIndex(HViewCursor *cursor, int index)
    {
        ParamLocker locker;
        cursor->layer()->color()->setValueText(QString::number(index));
    }
    // The pointer to a const getter of LayerProperties chooses the leaf, so the same code sets the
    // focus and the blink flag.
    static void setFlag(hmi::param::BoolValueLeaf *(LayerProperties::*member)() const, HViewCursor *cursor, bool on)
    {
        ParamLocker locker;
        (cursor->layer()->*member)()->setValue(on);
    }
    void setTheme(int theme)
    {
        ParamLocker locker;
        auto *prefs = dynamic_cast<PreferencesBase *>(root()->child(QStringLiteral("prefs")));
        ASSERT_NE(prefs, nullptr);
        prefs->uiPalette()->setValue(TwoWayChoiceQ(theme));
    }
};

TEST_F(HViewCursorServicesTest, aNewLayerIsNamedOneAboveTheLargestDefaultNumberOfItsKind)
{
    struct Case
    {
        const char *what;
        // The kind and the short name of the layers that stand before the new cursor is added;
        // name and label are what that new cursor, of selectableKind, must get.
        std::vector<std::pair<int, QString>> existing;
        QString name;
        QString label;
    };
    // The expected number is one more than the largest that counts: C1, C2 and C7 give 8. C9 of
    // the other kind leaves 3 as the largest, so the next is 4. At 2147483647 there is no room for
    // one more, and the new cursor repeats the number instead of overflowing.
    const Case cases[] = {
        {"the first", {}, QStringLiteral("C1"), QStringLiteral("Cartesian cursor 1")},
        {"above 1, 2 and 7",
         {{selectableKind, QStringLiteral("C1")},
          {selectableKind, QStringLiteral("C2")},
          {selectableKind, QStringLiteral("C7")}},
         QStringLiteral("C8"),
         QStringLiteral("Cartesian cursor 8")},
        {"another kind does not count",
         {{unselectableKind, QStringLiteral("C9")}, {selectableKind, QStringLiteral("C3")}},
         QStringLiteral("C4"),
         QStringLiteral("Cartesian cursor 4")},
        {"a number beyond an int is ignored",
         {{selectableKind, QStringLiteral("C1")}, {selectableKind, QStringLiteral("C99999999999")}},
         QStringLiteral("C2"),
         QStringLiteral("Cartesian cursor 2")},
        {"the largest int is not passed",
         {{selectableKind, QStringLiteral("C2147483647")}},
         QStringLiteral("C2147483647"),
         QStringLiteral("Cartesian cursor 2147483647")},
        {"a name that does not end in a number",
         {{selectableKind, QStringLiteral("C5x")}},
         QStringLiteral("C1"),
         QStringLiteral("Cartesian cursor 1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        manager().deleteAllCursors();
        for (const auto &layer : c.existing) {
            // Adding gives the layer a default name, which is replaced at once by the case's name;
            // otherwise the default number would count too. A new cursor stands last, at count() -
            // 1.
            ASSERT_FALSE(manager().addCursor(layer.first, -1).isEmpty());
            setShortText(manager().cursorAt(manager().count() - 1), layer.second);
        }
        ASSERT_FALSE(manager().addCursor(selectableKind, -1).isEmpty());
        HViewCursor *added = manager().cursorAt(manager().count() - 1);
        EXPECT_EQ(shortTextOf(added), c.name);
        ParamLocker locker;
        EXPECT_EQ(added->layer()->title()->valueText(), c.label);
    }

    manager().deleteAllCursors();
    addCursors({selectableKind, annotationKind});
    EXPECT_EQ(shortTextOf(manager().cursorAt(0)), QStringLiteral("C1"));
    EXPECT_EQ(shortTextOf(manager().cursorAt(1)), QStringLiteral("N1")) << "an annotation counts in its own list";
}

TEST_F(HViewCursorServicesTest, thePenColourFollowsTheColourIndexTheFocusAndTheBlinkPhase)
{
    addCursors({selectableKind});
    HViewCursor *cursor = manager().cursorAt(0);
    // The leaf offers the indexes 0 to 13.
    const QRgb light[] = {0x000000, 0xFFFFFF, 0xFF28FF, 0xFFFFFF, 0x93919A, 0x723CFF, 0x0080FF,
                          0x0007D0, 0x00FF00, 0xFFF000, 0xFF8400, 0xFF3333, 0x966208, 0x00B6DE};
    // The index goes into the layer, and updateColor() carries it over to the pen before color()
    // is read. The expected values hold no alpha bits.
    for (int index = 0; index < 14; ++index) {
        SCOPED_TRACE(index);
        setColorIndex(cursor, index);
        cursor->updateColor();
        EXPECT_EQ(cursor->color(), light[index]);
    }
    setTheme(1);
    // The dark theme swaps the first two colours: index 0 turns from black to white and index 1
    // from white to black.
    for (int index : {0, 1}) {
        setColorIndex(cursor, index);
        cursor->updateColor();
        EXPECT_EQ(cursor->color(), index == 0 ? 0xFFFFFFu : 0x000000u) << "dark theme, index " << index;
    }

    setColorIndex(cursor, 8);
    setFlag(&LayerProperties::focused, cursor, true);
    cursor->updateColor();
    EXPECT_EQ(cursor->color(), 0x00B6DEu) << "focused";
    setFlag(&LayerProperties::focused, cursor, false);
    cursor->updateColor();
    EXPECT_EQ(cursor->color(), 0x00FF00u);
    cursor->toggleBlink();
    cursor->updateColor();
    EXPECT_EQ(cursor->color(), 0x00FF00u) << "a view without a shown widget keeps the colour while blinking";
}

TEST_F(HViewCursorServicesTest, theBlinkTimerRunsOnlyWhileTheSelectedCursorBlinks)
{
    addCursors({selectableKind});
    HViewCursor *first = manager().cursorAt(0);
    ASSERT_TRUE(first->isSelected());
    // The timer needs both the selection and the layer's blink flag; here the first holds alone.
    first->updateBlinking();
    EXPECT_FALSE(first->blinkTimer()->isActive()) << "selected, but its layer does not blink";

    setFlag(&LayerProperties::blink, first, true);
    first->updateBlinking();
    EXPECT_TRUE(first->blinkTimer()->isActive());
    EXPECT_EQ(first->blinkTimer()->interval(), 700);
    // The phase is turned by hand instead of waiting 700 ms for the timer. Without this it would
    // be false already, and the last check would prove nothing.
    first->toggleBlink();
    ASSERT_TRUE(first->blinkPhase());

    // The test does not call updateBlinking() on the first cursor again: losing the selection has
    // to stop its timer.
    addCursors({selectableKind});
    EXPECT_FALSE(first->isSelected()) << "the new cursor took the selection";
    EXPECT_FALSE(first->blinkTimer()->isActive());
    EXPECT_FALSE(first->blinkPhase()) << "stopping resets the phase";
}

TEST_F(HViewCursorServicesTest, onlyAChangedVisibilityUpdatesTheView)
{
    addCursors({selectableKind});
    struct Recorder
    {
        // A plain function cannot capture the list, so the list arrives through the context
        // pointer registered with it.
        static void call(void *context, int, int code, int) { static_cast<QList<int> *>(context)->append(code); }
    };
    QList<int> codes;
    view->setChangeCallback(&Recorder::call, &codes);
    HViewCursor *cursor = manager().cursorAt(0);
    // A new cursor is visible already, so this call changes nothing and must not reach the
    // callback.
    cursor->setVisible(true);
    EXPECT_TRUE(codes.isEmpty());
    cursor->setVisible(false);
    EXPECT_EQ(codes.size(), 1);
    EXPECT_FALSE(cursor->isVisible());
    // The callback holds the address of a local list, and the view belongs to the fixture and
    // outlives that list, so the callback is taken off first.
    view->setChangeCallback(nullptr, nullptr);
}

TEST_F(HViewCursorServicesTest, theCrosshairCrossesTheViewAndFramesItsTargetSquareInPixels)
{
    // The size is changed in place, so a value left at 5 would stay for tests that run later in
    // the same process.
    const qint32 savedSize = viewAppearance().targetPixelSize;
    viewAppearance().targetPixelSize = 5;
    view->resize(40, 30, nullptr);
    addCursors({selectableKind});
    TestCursor *cursor = cursorAt(0);
    cursor->setSelected(false);
    cursor->setPixel(QPoint(20, 10));
    cursor->updateColor();
    ASSERT_EQ(cursor->color(), 0xFFFFFFu) << "a new layer's colour";

    struct Case
    {
        const char *what;
        int layoutMode;
        bool singleLine;
        bool vertical;
        bool horizontal;
    };
    const Case cases[] = {
        {"both lines", 0, false, true, true},
        {"single line across a horizontal layout", 1, true, true, false},
        {"single line across a vertical layout", 3, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        view->geometry().layoutMode = c.layoutMode;
        cursor->setOneLine(c.singleLine);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The block ends the painter before the image is read.
            QPainter painter(&image);
            cursor->drawPlain(&painter);
        }
        // Pixels of an RGB32 image read back with their alpha bits set, so these are masked off
        // before the comparison with white.
        const auto lit = [&image](int x, int y) { return (image.pixel(x, y) & RGB_MASK) == 0xFFFFFFu; };
        EXPECT_EQ(lit(20, 0) && lit(20, 29), c.vertical);
        EXPECT_EQ(lit(0, 10) && lit(39, 10), c.horizontal);
        EXPECT_EQ(cursor->targetPixelSize(), 5);
        // The square spans x - 5 to x + 4, and y - 5 to y + 4.
        for (int y = 5; y <= 14; ++y) {
            EXPECT_TRUE(lit(15, y) && lit(24, y)) << "row " << y;
            // The horizontal line runs through row 10 and lights the pixels beside the square, so
            // the check for dark neighbours leaves this row out. Column 20 is left out below
            // because of the vertical line.
            if (y != 10) {
                EXPECT_FALSE(lit(14, y) || lit(25, y)) << "row " << y;
            }
        }
        for (int x = 15; x <= 24; ++x) {
            EXPECT_TRUE(lit(x, 5) && lit(x, 14)) << "column " << x;
            if (x != 20) {
                EXPECT_FALSE(lit(x, 4) || lit(x, 15)) << "column " << x;
            }
        }
    }
    view->geometry().layoutMode = 0;
    viewAppearance().targetPixelSize = savedSize;
}

TEST_F(HViewCursorServicesTest, aChangedPointRefreshesTheCursorAndRepaintsTheView)
{
    addCursors({selectableKind});
    HViewCursor *cursor = manager().cursorAt(0);
    const QString refreshed = QStringLiteral("refresh ") + cursor->id();
    const auto setAmplitude = [cursor](int point, double value) {
        ParamLocker locker;
        cursor->layer()->point(point)->amplitude()->setValue(value);
    };
    // Events still pending from adding the cursor could write to the journal, so they are run and
    // their entries dropped before the change under test.
    QCoreApplication::processEvents();
    journal.clear();

    setAmplitude(0, 30.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(journal.count(refreshed), 1);

    {
        ParamLocker locker;
        // Growing the list to two makes the point at index 1 available; the watch has to reach it
        // without a new cursor.
        cursor->layer()->pointCount()->resize(2);
    }
    QCoreApplication::processEvents();
    journal.clear();
    setAmplitude(1, 40.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(journal.count(refreshed), 1) << "a point added later is watched too";
}

} // namespace
