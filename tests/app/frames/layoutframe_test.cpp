// The layout frame around an item: its title and tool tip after a layout
// element, the order of its replay bars, its title bar's buttons, and what
// it passes on when it becomes active or inactive. The default item with
// its hint and logo, and both made by the factories under their names.
#include "app/frames/layoutframe.h"
#include "app/frames/layoutframemenubar.h"
#include "app/frames/layoutitemdefault.h"
#include "app/frames/windowcontext.h"
#include "app/panels/analysisbar.h"
#include "app/panels/analysisbarparam.h"
#include "app/startup/applicationidentity.h"

#include "gui/actions/actions.h"
#include "gui/actions/activeobjects.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"

#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "document/filelist.h"
#include "document/live/livedatasource.h"

#include "param/values/boolvalueleaf.h"
#include "param/values/cursorleaf.h"

#include "../../layout/items/itemfixture.h"

#include <QAction>
#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using hmi::param::ParamLocker;

// Each test starts with an empty frame of 300 by 200, one file in the file list with a view
// "view1", and two cursor leaves under "values". Replay bars are addressed by path from root(),
// such as "values/first", so renaming a leaf here breaks the tests that add bars.
class LayoutFrameTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because root(), on which the file list and "values" are
        // built, comes from it.
        ItemFixture::SetUp();
        createFileList(root(), QStringLiteral("files"));
        frame = std::make_unique<LayoutFrame>();
        frame->resize(300, 200);
        // The lock covers all the changes to the parameter tree below and lasts to the end of
        // SetUp.
        ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        // The node's object name serves as the file's id: hostViewItem hands it to the item, and
        // setPath finds the node by it again.
        fileId = file->objectName();
        view = static_cast<DataViewParams *>(
            file->liveDataSource()->views()->createElement(QStringLiteral("view1"), DataViewParams::typeName()));
        // "Weld B-scan" is the title the bar must take over once an item with the id "view1" is
        // hosted and an element is applied.
        view->titleLeaf()->setVariant(QStringLiteral("Weld B-scan"));
        values = new hmi::param::Param(root(), QStringLiteral("values"));
        new CursorLeaf(values, QStringLiteral("first"), 0);
        new CursorLeaf(values, QStringLiteral("second"), 0);
    }

    void TearDown() override
    {
        // The frame goes before the file list, as its hosted item refers to a view of a file in
        // that list.
        frame.reset();
        destroyFileList();
        ItemFixture::TearDown();
    }

    // A frame hosting an item of the file's view.
    LayoutItem *hostViewItem(const QString &file)
    {
        // The frame takes the item over, so no test deletes it. Treat the returned pointer as good
        // only until the next setHostedWidget call on this frame.
        auto *item = new LayoutItem;
        item->setFileId(file);
        item->setId(QStringLiteral("view1"));
        frame->setHostedWidget(item);
        return item;
    }

    // The element and the context are both empty, so whatever title or tool tip appears afterwards
    // comes from the hosted item and its file, not from the record.
    void applyElement()
    {
        LayoutDocItem element;
        frame->applyLayoutElement(element, StLayoutContext(), false);
    }

    void setPath(const QString &path)
    {
        // The lock ends with this helper, so it is released before the test goes on to host an
        // item and apply an element.
        ParamLocker locker;
        fileList()->typedChild(fileId)->setFilePath(path);
    }

    // Held by pointer so that a test can destroy the frame early and look at what is left, as the
    // activation test does.
    std::unique_ptr<LayoutFrame> frame;
    QString fileId;
    DataViewParams *view = nullptr;
    hmi::param::Param *values = nullptr;
};

TEST_F(LayoutFrameTest, theTitleBarShowsTheItemsTitleAndItsFilesName)
{
    EXPECT_EQ(frame->menuBar()->titleText(), QStringLiteral("No view"));
    // The label is found by its object name. A null result stops the test here, before the pixmap
    // is read.
    const auto *image = frame->menuBar()->findChild<QLabel *>(QStringLiteral("imageLabel"));
    ASSERT_NE(image, nullptr);
    // A pixmap whose file is not found is null and measures 0 by 0, so the size alone proves that
    // the image was loaded.
    EXPECT_EQ(image->pixmap(Qt::ReturnByValue).size(), QSize(16, 16)) << "the title bar's image is found";
    EXPECT_EQ(frame->menuBar()->height(), 20);
    applyElement();
    EXPECT_EQ(frame->menuBar()->titleText(), QStringLiteral("No view")) << "an empty frame keeps its title";

    struct Row
    {
        const char *what;
        QString path;
        bool fileOpen;
        QString toolTip;
    };
    // The order of the rows matters. The first sets the tip to "weld.utdata", the second to "New
    // File", and the third finds no open file and leaves the second's tip standing. Placed right
    // after the first row, the third would show "weld.utdata" instead.
    const Row rows[] = {
        {"a saved file", QStringLiteral("/data/inspections/weld.utdata"), true, QStringLiteral("weld.utdata")},
        {"a file never saved", QString(), true, QStringLiteral("New File")},
        {"a file that is not open", QString(), false, QStringLiteral("New File")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        setPath(row.path);
        // The first two rows expect the same title, so a leftover from the first would let the
        // second pass. The stale text forces applyElement to write the title each time.
        frame->setTitle(QStringLiteral("stale"));
        hostViewItem(row.fileOpen ? fileId : QStringLiteral("closedFile"));
        applyElement();
        EXPECT_EQ(frame->menuBar()->titleText(),
                  row.fileOpen ? QStringLiteral("Weld B-scan") : LayoutItem::placeholderTitle());
        EXPECT_EQ(frame->menuBar()->toolTip(), row.toolTip) << "a closed file leaves the tip as it was";
    }
}

TEST_F(LayoutFrameTest, replayBarsStandUnderTheItemTheNewestFirst)
{
    LayoutItem *item = hostViewItem(fileId);
    AnalysisBar *first = frame->addParamReplayBar(QStringLiteral("values/first"), true);
    // A new bar goes in at index 1, directly under the item: the first bar stands there until this
    // call pushes it down to index 2. replayBars() keeps the order of creation instead, the
    // reverse of what is seen on screen.
    AnalysisBar *second = frame->addParamReplayBar(QStringLiteral("values/second"), false);
    auto *box = static_cast<QBoxLayout *>(frame->layout());
    // The three entries are the item and two bars. A layout's menu bar is held apart from its
    // items, so the title bar is not counted.
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemAt(0)->widget(), item);
    EXPECT_EQ(box->itemAt(1)->widget(), second);
    EXPECT_EQ(box->itemAt(2)->widget(), first);
    EXPECT_EQ(box->menuBar(), frame->menuBar()) << "the title bar stands above them all";
    EXPECT_EQ(first->objectName(), QStringLiteral("analbar_2"));
    EXPECT_EQ(frame->replayBars(), (QList<AnalysisBar *>{first, second}));
    // The frame is never shown here, so isVisible() would be false for any button. isHidden()
    // tells the button hidden by the false argument from one merely waiting for its parent.
    EXPECT_TRUE(second->playButton()->isHidden());
    EXPECT_EQ(first->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));

    // A new item takes the place above the bars.
    LayoutItem *other = hostViewItem(fileId);
    // The count stays at three because the former item has left the layout; the bars keep their
    // order below the new one.
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemAt(0)->widget(), other);
    EXPECT_EQ(box->itemAt(1)->widget(), second);
}

TEST_F(LayoutFrameTest, theCloseButtonAsksOnceUntilItIsEnabledAgain)
{
    frame->show();
    QSignalSpy closing(frame.get(), &LayoutItem::signalCloseEvent);
    QToolButton *close = frame->menuBar()->closeButton();
    QTest::mouseClick(close, Qt::LeftButton);
    // The first click disables the button, and a disabled button emits no click, so the second
    // adds nothing and the count stays at one.
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_EQ(closing.count(), 1);
    EXPECT_EQ(closing[0][0].toBool(), false) << "the item may still refuse";
    EXPECT_FALSE(close->isEnabled());
    frame->enableCloseButton();
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(closing.count(), 2);

    // The hosted item's own request is the frame's.
    LayoutItem *item = hostViewItem(fileId);
    // The frame passes on the flag as the item gave it: true here, where the button's own request
    // carried false.
    emit item->signalCloseEvent(true);
    ASSERT_EQ(closing.count(), 3);
    EXPECT_EQ(closing[2][0].toBool(), true);
}

TEST_F(LayoutFrameTest, theMaximiseButtonAsksForTheMaximumAndShowsTheState)
{
    // QIcon has no comparison of its own, so icons are compared by the 16 by 16 images they
    // render.
    const auto iconImage = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
    const QImage maximise = iconImage(QIcon(QStringLiteral(":/icons/windows/maximizeItem.png")));
    const QImage restore = iconImage(QIcon(QStringLiteral(":/icons/windows/unmaximizeItem.png")));
    // Two missing icons would both render null images and compare equal. These two checks make
    // sure that the pictures exist and differ, so that the comparisons below can fail.
    ASSERT_FALSE(maximise.isNull());
    ASSERT_NE(maximise, restore);
    frame->show();
    QToolButton *button = frame->menuBar()->maximizeButton();
    EXPECT_EQ(iconImage(button->icon()), maximise);
    QSignalSpy asked(frame.get(), &LayoutItem::signalMinMaxEvent);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
    // The click is only a request. The test plays the part of whoever answers it and sets the
    // state, and the icon is expected to follow that state.
    frame->setMaximized(true);
    EXPECT_EQ(iconImage(button->icon()), restore);
    frame->setMaximized(false);
    EXPECT_EQ(iconImage(button->icon()), maximise);

    // Each mode shows what an icon made from the file shows.
    const QIcon closeFile(QStringLiteral(":/icons/windows/closeItem.png"));
    const QIcon close = frame->menuBar()->closeButton()->icon();
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        SCOPED_TRACE(int(mode));
        EXPECT_EQ(close.pixmap(16, 16, mode).toImage(), closeFile.pixmap(16, 16, mode).toImage());
    }
}

TEST_F(LayoutFrameTest, activationReachesItemTitleBarAndBarsAndDeactivationDropsTheBindings)
{
    LayoutItem *item = hostViewItem(fileId);
    AnalysisBar *bar = frame->addParamReplayBar(QStringLiteral("values/first"), true);
    // The option starts as true while the action starts unchecked, so a checked action can only
    // come from the binding.
    hmi::param::BoolValueLeaf *option = nullptr;
    {
        ParamLocker locker;
        option = new hmi::param::BoolValueLeaf(values, QStringLiteral("option"), true);
    }
    // The action is a local that outlives the frame, which is reset at the end of the test, so its
    // state can still be read after the frame is gone.
    QAction action(QStringLiteral("Option"), nullptr);
    action.setCheckable(true);
    // The second activation shows that a binding can be made again after being dropped, with the
    // count back at 1 and not 2. It also leaves one binding alive for the destruction check after
    // the loop.
    for (bool active : {true, false, true}) {
        SCOPED_TRACE(active);
        frame->setActive(active);
        EXPECT_EQ(frame->isActive(), active);
        EXPECT_EQ(item->isActive(), active);
        EXPECT_EQ(frame->menuBar()->isActive(), active);
        EXPECT_EQ(bar->frameState(), int(active));
        if (active) {
            frame->bindActionToOption(option, &action);
            EXPECT_EQ(frame->actionBindingCount(), 1);
            EXPECT_TRUE(action.isChecked()) << "the binding shows the option";
        } else {
            EXPECT_EQ(frame->actionBindingCount(), 0);
            EXPECT_FALSE(action.isEnabled()) << "a dropped binding leaves the action disabled";
        }
    }
    frame.reset();
    EXPECT_FALSE(action.isEnabled()) << "the frame's destruction drops its bindings";
}

TEST_F(LayoutFrameTest, anActiveFrameMakesItsItemTheActiveViewUntilItOrAnotherFrameGoesInactive)
{
    hmi::gui::Actions registry;
    WindowContext context(registry);
    hmi::gui::ActiveObjects &active = context.activeObjects();
    LayoutItem *item = hostViewItem(fileId);
    // This frame gets its context through the constructor, the fixture's frame later through
    // setWindowContext, so both ways are covered. Being declared after the context, it is also
    // destroyed before it.
    LayoutFrame other(nullptr, &context);
    auto *otherItem = new LayoutItem;
    other.setHostedWidget(otherItem);

    // Without a context the frame tells nobody.
    frame->setActive(true);
    EXPECT_EQ(active.activeView(), nullptr);
    frame->setActive(false);

    frame->setWindowContext(&context);
    frame->setActive(true);
    EXPECT_EQ(active.activeView(), item);
    // Both frames are active from here on, as nothing switches the first one off. The one
    // activated last decides the active view.
    other.setActive(true);
    EXPECT_EQ(active.activeView(), otherItem);
    frame->setActive(false);
    EXPECT_EQ(active.activeView(), otherItem) << "a frame no longer active keeps another's view";
    other.setActive(false);
    EXPECT_EQ(active.activeView(), nullptr);

    frame->setActive(true);
    frame->setHostedWidget(nullptr);
    EXPECT_EQ(active.activeView(), nullptr) << "the item deleted while active";
}

TEST_F(LayoutFrameTest, aClickOnTheTitleBarFocusesTheFrame)
{
    frame->show();
    QSignalSpy focused(frame.get(), &LayoutItem::signalGotFocus);
    // The bar is 20 high, so the point lies at half its height. The signal must carry the frame
    // itself, not the bar that was pressed.
    QTest::mouseClick(frame->menuBar(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    ASSERT_EQ(focused.count(), 1);
    EXPECT_EQ(focused[0][0].value<LayoutItem *>(), frame.get());
}

// QDir's search paths belong to the whole process, so the fixture saves those of the branding
// prefix and puts them back after each test. Otherwise tests run later would find images through
// the paths set here.
class LayoutItemDefaultTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        m_savedSearchPaths = QDir::searchPaths(QStringLiteral("productBranding"));
        QDir::setSearchPaths(QStringLiteral("productBranding"), brandingResourceRoots());
    }

    void TearDown() override
    {
        QDir::setSearchPaths(QStringLiteral("productBranding"), m_savedSearchPaths);
        ItemFixture::TearDown();
    }

private:
    QStringList m_savedSearchPaths;
};

TEST_F(LayoutItemDefaultTest, theDefaultItemShowsTheHintUnderTheLogoWhereTheProductHasOne)
{
    EXPECT_TRUE(showsVendorLogo());
    for (bool logo : {true, false}) {
        SCOPED_TRACE(logo);
        LayoutItemDefault item(nullptr, logo);
        EXPECT_EQ(item.itemType(), QStringLiteral("LayoutItemDefault"));
        EXPECT_EQ(item.containerType(), QStringLiteral("LayoutFrame"));
        QLabel *hint = item.hintLabel();
        EXPECT_EQ(hint->text(), QStringLiteral("Drag-and-drop view here ..."));
        EXPECT_EQ(hint->alignment(), Qt::AlignCenter);
        EXPECT_TRUE(hint->font().bold());
        // The size is measured against a fresh label, so the check does not depend on the
        // platform's default font: a default of 9 points gives 8.
        EXPECT_DOUBLE_EQ(hint->font().pointSizeF(), QLabel().font().pointSizeF() - 1);
        auto *box = static_cast<QBoxLayout *>(item.layout());
        // Stretches above and below keep the labels in the middle.
        ASSERT_EQ(box->count(), logo ? 4 : 3);
        EXPECT_NE(box->itemAt(0)->spacerItem(), nullptr);
        EXPECT_NE(box->itemAt(box->count() - 1)->spacerItem(), nullptr);
        EXPECT_EQ(box->itemAt(box->count() - 2)->widget(), hint);
        if (logo) {
            ASSERT_NE(item.logoLabel(), nullptr);
            EXPECT_EQ(box->itemAt(1)->widget(), item.logoLabel());
            EXPECT_EQ(item.logoLabel()->pixmap(Qt::ReturnByValue).size(), QSize(160, 64))
                << "the vendor's logo is found";
        } else {
            EXPECT_EQ(item.logoLabel(), nullptr);
        }
    }
}

// The logo is found through the branding's search paths as they stand when
// the pane is made: each pane made after a change of them shows what they
// find then, not the logo an earlier pane found.
TEST_F(LayoutItemDefaultTest, eachPanesLogoIsTheOneTheBrandingsSearchPathsFind)
{
    // The row without branding stands between two that find the logo. A remembered logo would show
    // up in the second row, a remembered failure in the third.
    const struct
    {
        const char *what;
        QStringList roots;
        QSize logo;
    } rows[] = {
        {"the product's branding", brandingResourceRoots(), QSize(160, 64)},
        {"no branding", QStringList{QStringLiteral("/nonexistent/branding")}, QSize()},
        {"the branding again", brandingResourceRoots(), QSize(160, 64)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QDir::setSearchPaths(QStringLiteral("productBranding"), row.roots);
        LayoutItemDefault item(nullptr, true);
        // The label exists even when no file is found, and only its pixmap is then null. Asking
        // for no logo at all, as the test above does, leaves no label.
        ASSERT_NE(item.logoLabel(), nullptr);
        const QPixmap logo = item.logoLabel()->pixmap(Qt::ReturnByValue);
        // A null pixmap measures 0 by 0, which is not equal to the invalid QSize() in the table,
        // so null is mapped to it first.
        EXPECT_EQ(logo.isNull() ? QSize() : logo.size(), row.logo);
    }
}

TEST_F(LayoutItemDefaultTest, theHintWrapsInANarrowPane)
{
    LayoutItemDefault item;
    QLabel *hint = item.hintLabel();
    EXPECT_TRUE(hint->wordWrap());
    EXPECT_GT(hint->heightForWidth(40), hint->heightForWidth(600));
}

TEST_F(LayoutItemDefaultTest, theFactoriesMakeTheDefaultItemInItsFrame)
{
    LayoutItemFactory::init();
    LayoutContainerFactory::init();
    LayoutItemDefault::registerItemType();
    LayoutFrame::registerContainerType();
    std::unique_ptr<LayoutItem> item(LayoutItemFactory::create(QStringLiteral("LayoutItemDefault")));
    // The container is made from the name the item itself gives, so that name has to match the one
    // the frame is registered under.
    std::unique_ptr<LayoutItemContainer> container(LayoutContainerFactory::create(item->containerType()));
    // Both factories are released before their products are used, so the item and the frame must
    // not depend on them any longer.
    LayoutContainerFactory::release();
    LayoutItemFactory::release();
    EXPECT_NE(qobject_cast<LayoutItemDefault *>(item.get()), nullptr);
    auto *frame = qobject_cast<LayoutFrame *>(container.get());
    ASSERT_NE(frame, nullptr);
    // Ownership moves to the frame here. Keeping the item in its own pointer as well would have it
    // deleted twice.
    frame->setHostedWidget(item.release());
    EXPECT_EQ(frame->menuBar()->titleText(), QStringLiteral("No view"));
}

} // namespace
