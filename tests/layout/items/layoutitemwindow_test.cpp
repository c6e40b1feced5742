// Layout items in real windows: a click on an inner widget that has the item
// as its event filter announces the item and reaches the widget, the item
// shows the focused palette of the theme until the inner widget loses the
// focus, and a change of the "uiPalette" preference repaints every item in
// the unfocused palette of the new theme, also the one that had the focus,
// which shows the focused palette of the new theme when clicked again.
// The palettes are checked on the pixels of the grabbed widgets.
#include "layout/items/layoutitem.h"

#include "itemwindowfixture.h"
#include "testlayoutitems.h"

#include "common/waituntil.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

class LayoutItemWindowTest : public ItemWindowFixture
{
protected:
    // A point of the item's background that no inner widget covers.
    static QColor backgroundOf(QWidget &item, const QString &suffix)
    {
        return pictureOf(item, suffix).pixelColor(150, 90);
    }
};

TEST_F(LayoutItemWindowTest, aClickOnAnInnerWidgetFocusesTheItemAndReachesTheWidget)
{
    TestItem item;
    QPushButton inner(QStringLiteral("Inner"), &item);
    inner.setGeometry(20, 20, 80, 30);
    inner.installEventFilter(&item);
    QLineEdit elsewhere(&item);
    elsewhere.setGeometry(20, 70, 80, 30);
    item.setCursorId(QStringLiteral("cursor7"));
    showActive(item, QSize(200, 120));
    EXPECT_EQ(backgroundOf(item, QStringLiteral("before")), windowColorOf(ItemTheme::Light, false));

    QSignalSpy gotFocus(&item, &LayoutItem::signalGotFocus);
    QSignalSpy cursorFocus(&item, &LayoutItem::signalCursorGotFocus);
    QSignalSpy focusOut(&item, &LayoutItem::signalFocusOut);
    QSignalSpy clicked(&inner, &QPushButton::clicked);
    QTest::mouseClick(&inner, Qt::LeftButton);
    ASSERT_EQ(gotFocus.count(), 1);
    EXPECT_EQ(gotFocus[0][0].value<LayoutItem *>(), &item);
    ASSERT_EQ(cursorFocus.count(), 1);
    EXPECT_EQ(cursorFocus[0][0].toString(), QStringLiteral("cursor7"));
    EXPECT_EQ(clicked.count(), 1) << "the click still reaches the inner widget";
    EXPECT_TRUE(focusOut.isEmpty());
    EXPECT_EQ(backgroundOf(item, QStringLiteral("focused")), windowColorOf(ItemTheme::Light, true));

    // The inner widget's focus-out takes the item's focus away.
    ASSERT_TRUE(waitUntil([&] { return inner.hasFocus(); }, 2000));
    elsewhere.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitUntil([&] { return focusOut.count() == 1; }, 2000));
    EXPECT_EQ(focusOut[0][0].value<LayoutItem *>(), &item);
    EXPECT_EQ(backgroundOf(item, QStringLiteral("unfocused")), windowColorOf(ItemTheme::Light, false));
    EXPECT_NE(windowColorOf(ItemTheme::Light, true), windowColorOf(ItemTheme::Light, false));
}

TEST_F(LayoutItemWindowTest, aThemeChangeRepaintsEveryItemUnfocused)
{
    TestItem focused;
    QPushButton inner(QStringLiteral("Inner"), &focused);
    inner.setGeometry(20, 20, 80, 30);
    inner.installEventFilter(&focused);
    TestItem other;
    showActive(focused, QSize(200, 120));
    showActive(other, QSize(200, 120));
    QApplication::setActiveWindow(&focused);
    QTest::mouseClick(&inner, Qt::LeftButton);
    ASSERT_EQ(backgroundOf(focused, QStringLiteral("focusedLight")), windowColorOf(ItemTheme::Light, true));

    struct Step
    {
        int theme;
        ItemTheme shown;
        const char *name;
    };
    const Step steps[] = {{1, ItemTheme::Dark, "dark"}, {0, ItemTheme::Light, "light"}};
    for (const Step &s : steps) {
        setTheme(s.theme);
        const QColor expected = windowColorOf(s.shown, false);
        // The items follow the preference from the event loop.
        EXPECT_TRUE(waitUntil([&] { return focused.palette().color(QPalette::Window) == expected; }, 2000)) << s.name;
        QTest::qWait(20);
        EXPECT_EQ(backgroundOf(focused, QStringLiteral("focused-") + QLatin1String(s.name)), expected) << s.name;
        EXPECT_EQ(backgroundOf(other, QStringLiteral("other-") + QLatin1String(s.name)), expected) << s.name;
        // Focused again, in the new theme.
        QTest::mouseClick(&inner, Qt::LeftButton);
        EXPECT_EQ(backgroundOf(focused, QStringLiteral("refocused-") + QLatin1String(s.name)),
                  windowColorOf(s.shown, true))
            << s.name;
    }
    EXPECT_NE(windowColorOf(ItemTheme::Dark, true), windowColorOf(ItemTheme::Dark, false));
    EXPECT_NE(windowColorOf(ItemTheme::Dark, false), windowColorOf(ItemTheme::Light, false));
}

} // namespace
