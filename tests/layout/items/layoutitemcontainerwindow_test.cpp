// A container in a real window: it answers with its hosted item's identity,
// active flag, drop answer and pane record, or for itself when empty; the
// hosted item's requests reach the container's signals and slots, and a
// click into the hosted item focuses the container; hosting another widget
// or none deletes the previous one. Its picture holds the hosted item's own
// picture where the hosted widget stands, checked pixel by pixel.
#include "layout/items/layoutitemcontainer.h"
#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"

#include "itemwindowfixture.h"
#include "testlayoutitems.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {

class LayoutItemContainerWindowTest : public ItemWindowFixture
{
protected:
    // The container owns the new item from here on and deletes it when something else is hosted,
    // so a test that swaps the hosted widget keeps the result in a QPointer.
    static TestItem *hostedTestItem(LayoutItemContainer &container)
    {
        auto *item = new TestItem;
        item->setId(QStringLiteral("view2"));
        item->setFileId(QStringLiteral("file1"));
        item->setCursorId(QStringLiteral("cursor3"));
        container.setHostedWidget(item);
        return item;
    }
};

TEST_F(LayoutItemContainerWindowTest, passesTheItemOperationsThroughOrAnswersForItselfWhenEmpty)
{
    TestContainer container;
    container.setId(QStringLiteral("own view"));
    container.setFileId(QStringLiteral("own file"));
    struct Hosting
    {
        const char *what;
        QString id;
        QString fileId;
        QString cursorId;
        // Read from the hosted item, or from the container itself when it is empty.
        int subtypeAfterLoad;
        QString typeWritten;
    };
    // The record written is the hosted item's; an empty container leaves it.
    const Hosting empty{"empty", QStringLiteral("own view"), QStringLiteral("own file"), QString(),
                        -1,      QStringLiteral("untouched")};
    const Hosting hosting{"hosting", QStringLiteral("view2"),   QStringLiteral("file1"), QStringLiteral("cursor3"),
                          9,         QStringLiteral("TestItem")};
    // Both cases run the same steps; the item comes in separately, null for an empty container, so
    // that its own state can be compared with what the container reports.
    auto check = [&container](const Hosting &h, LayoutItem *item) {
        EXPECT_EQ(container.id(), h.id) << h.what;
        EXPECT_EQ(container.fileId(), h.fileId) << h.what;
        EXPECT_EQ(container.cursorId(), h.cursorId) << h.what;
        EXPECT_TRUE(container.isContainer()) << h.what;
        LayoutDocItem element;
        // Any value other than the container's own -1 shows where the load ended up: the hosted
        // item must take the 9, while the container stays at -1, hosting or empty.
        element.subtype = 9;
        container.applyLayoutElement(element, StLayoutContext(), true);
        EXPECT_EQ(item ? item->subtype() : container.subtype(), h.subtypeAfterLoad) << h.what;
        EXPECT_EQ(container.subtype(), -1) << h.what << ": the container keeps its own";
        LayoutDocItem written;
        // The marker tells a record left alone from one that was overwritten, even with an empty
        // type.
        written.itemType = QStringLiteral("untouched");
        container.fillLayoutElement(written);
        EXPECT_EQ(written.itemType, h.typeWritten) << h.what;
        container.setActive(true);
        EXPECT_TRUE(container.isActive()) << h.what;
        // With no item this holds trivially, so the empty case checks the container's flag only.
        EXPECT_TRUE(!item || item->isActive()) << h.what;
        container.setActive(false);
        EXPECT_TRUE(!item || !item->isActive()) << h.what;
    };
    check(empty, nullptr);
    EXPECT_TRUE(container.acceptsLayoutDrop()) << "an empty container takes a dropped layout";
    // A QPointer turns null when its object is deleted, which is how the deletions further down
    // are observed; a raw pointer would dangle there.
    QPointer<TestItem> item = hostedTestItem(container);
    check(hosting, item);
    EXPECT_EQ(item->parentWidget(), &container);

    // A container inside a container answers for the innermost item.
    LayoutItemContainer outer;
    auto *inner = new LayoutItemContainer;
    outer.setHostedWidget(inner);
    auto *innermost = new TestItem;
    inner->setHostedWidget(innermost);
    // The refusal is the telling half: a TestItem accepts by default and so does an empty
    // container, so only false proves that the answer came through both levels.
    for (bool accepts : {false, true}) {
        innermost->setAcceptsDrop(accepts);
        EXPECT_EQ(outer.acceptsLayoutDrop(), accepts);
    }

    // A plain widget has none of the item signals: it is hosted without a
    // connection warning, and the container answers for itself.
    QPointer<QWidget> plain = new QWidget;
    container.setHostedWidget(plain);
    EXPECT_TRUE(item.isNull()) << "hosting another widget deletes the item";
    EXPECT_EQ(container.id(), QStringLiteral("own view"));
    EXPECT_TRUE(container.acceptsLayoutDrop());
    // Hosting an item again shows that the plain widget is deleted in its turn, and gives the next
    // step something to remove.
    item = hostedTestItem(container);
    EXPECT_TRUE(plain.isNull());
    container.setHostedWidget(nullptr);
    EXPECT_TRUE(item.isNull()) << "hosting none deletes the item";
    EXPECT_EQ(container.hostedWidget(), nullptr);
    EXPECT_EQ(container.id(), QStringLiteral("own view"));
}

TEST_F(LayoutItemContainerWindowTest, theHostedItemsRequestsAndFocusReachTheContainer)
{
    TestContainer container;
    TestItem *item = hostedTestItem(container);
    // The button is a local with a parent, so it must be declared after the container: it is
    // destroyed first and leaves the item's children before the container deletes the item.
    QPushButton inner(QStringLiteral("Inner"), item);
    inner.setGeometry(10, 10, 80, 30);
    // The item notices a click on the button only as its event filter.
    inner.installEventFilter(item);
    showActive(container, QSize(200, 120));

    // The spies start after the window is shown, so signals sent while it became active are not
    // counted.
    QSignalSpy gotFocus(&container, &LayoutItem::signalGotFocus);
    QSignalSpy cursorFocus(&container, &LayoutItem::signalCursorGotFocus);
    QSignalSpy cursorList(&container, &LayoutItem::signalCursorListChanged);
    QSignalSpy minMax(&container, &LayoutItem::signalMinMaxEvent);
    QSignalSpy unmaximize(&container, &LayoutItem::signalUnmaximize);
    QTest::mouseClick(&inner, Qt::LeftButton);
    // An assertion, because the next line reads the first recorded signal.
    ASSERT_EQ(gotFocus.count(), 1) << "the container announces itself";
    EXPECT_EQ(gotFocus[0][0].value<LayoutItem *>(), &container);
    EXPECT_EQ(container.palette().color(QPalette::Window), windowColorOf(ItemTheme::Light, true));
    // The item's own announcement and the container's, both with the item's cursor.
    EXPECT_EQ(cursorFocus.count(), 2);
    for (const QList<QVariant> &arguments : cursorFocus)
        EXPECT_EQ(arguments[0].toString(), QStringLiteral("cursor3"));

    // Emitted by hand on the hosted item: the first three must come out once each as the
    // container's own signals, the last two must arrive in the slots of TestContainer, the close
    // request with its argument intact.
    emit item->signalCursorListChanged();
    emit item->signalMinMaxEvent();
    emit item->signalUnmaximize();
    emit item->signalCloseEvent(true);
    emit item->signalWindowTitleChanged();
    EXPECT_EQ(cursorList.count(), 1);
    EXPECT_EQ(minMax.count(), 1);
    EXPECT_EQ(unmaximize.count(), 1);
    EXPECT_EQ(container.closeRequests, QList<bool>{true});
    EXPECT_EQ(container.titleChanges, 1);
}

TEST_F(LayoutItemContainerWindowTest, thePictureHoldsTheHostedItemsOwnPictureWhereItStands)
{
    LayoutItemContainer container;
    auto *item = new PatternItem;
    container.setHostedWidget(item);
    showActive(container, QSize(200, 150));
    // Taken after showing, when the layout has placed the item. The item is a direct child, so
    // this rectangle is in the container's coordinates, the same as the picture's.
    const QRect place = item->geometry();
    ASSERT_FALSE(place.isEmpty());
    // Without a frame, no pixel outside the item would be compared.
    ASSERT_NE(place, container.rect()) << "the frame stays around the hosted item";

    // Both pictures are brought to one format without alpha, so that equal colours compare equal.
    const QImage picture = container.renderToPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    Screenshots::keep(picture, Screenshots::currentTestName());
    // The qualified call bypasses the virtual dispatch and runs LayoutItem's version on the
    // container, which supplies the expected pixels of the frame.
    const QImage own = container.LayoutItem::renderToPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // One picture pixel per widget pixel is what lets the loop test x and y against the item's
    // rectangle.
    ASSERT_EQ(picture.size(), container.size());
    // Counted instead of expected one by one: at 200 x 150 a wrong picture could otherwise report
    // up to 30000 failures.
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The pattern starts at the item's top left corner, not the container's: the pixel at
            // place.left() + 4, place.top() is patternColor(4, 0), a red one, since 4 / 4 + 0 is
            // odd.
            const QColor expected = place.contains(x, y) ? PatternItem::patternColor(x - place.left(), y - place.top())
                                                         : own.pixelColor(x, y);
            if (picture.pixelColor(x, y) != expected)
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    // Guards the comparison above: if the plain picture already showed the pattern, the loop would
    // pass without the item's own picture being used.
    EXPECT_NE(own.pixelColor(place.center()),
              PatternItem::patternColor(place.center().x() - place.left(), place.center().y() - place.top()))
        << "on the screen the item is not its picture";
}

} // namespace
