// The panes of a sheet: every item hosted in its container, what closing a
// pane's view and an empty pane does, a file about to be closed, and the
// drops: which are taken from which window's file, what a layout and an
// item drop do, and every refused drop leaving the pane as it was.
#include "app/sheets/utchildsheet.h"

#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/frames/panepayload.h"
#include "param/model/parampathpayload.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/viewframe/hviewframe.h"

#include "support/hexception.h"

#include "../window/windowfixture.h"

#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>

namespace {

using Format = PanePayload::Format;

// Exercises one root pane directly, built on a window that shows this file but driven without a
// mouse. The payload helpers describe a valid drag from that file, and dragOf turns a payload into
// the MIME data that a drag carries, whole or cut short. Tests pass the data to the pane as a
// drag-enter event or straight to handleDrop, then compare the pane's content, its hosted item and
// its signals with the state before. Because this id is both the window's file and the payloads'
// source, a test changes just the part it is about.
const char *const kOwnFile = "file_1";

class UTChildSheetTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        window->showFile(QString::fromLatin1(kOwnFile));
        // Built after the file is shown, so the window already has the file that drags are matched
        // against.
        pane = new UTChildSheet(window.get(), 1, window->context());
    }

    void TearDown() override
    {
        // The pane goes first, while the window and the context it was built with still exist.
        delete pane;
        window->closeFileAndSheets();
        WindowFixture::TearDown();
    }

    // A view of the file in a frame, as a loaded layout gives a pane.
    static LayoutFrame *framedView(const QString &fileId)
    {
        // The view frame only gets a file id and loads no view, which is enough for tests that
        // look at whose file a pane shows. The new frame has no owner until setContent or split is
        // given it.
        auto *view = new HViewFrame;
        view->setFileId(fileId);
        auto *frame = new LayoutFrame;
        frame->setHostedWidget(view);
        return frame;
    }

    static PanePayload itemPayload(const QString &typeName)
    {
        PanePayload payload;
        payload.format = Format::NewItem;
        payload.sourceFileId = QString::fromLatin1(kOwnFile);
        payload.itemTypeName = typeName;
        // The item drop test reads this subtype back from the created item, which shows that the
        // record reached it.
        payload.record.subtype = 9;
        payload.context.fileId = QString::fromLatin1(kOwnFile);
        return payload;
    }

    static PanePayload layoutPayload(const QString &path)
    {
        PanePayload payload;
        payload.format = Format::NewLayout;
        payload.sourceFileId = QString::fromLatin1(kOwnFile);
        payload.layoutPath = path;
        // Part of the context that the layout drop test compares as a whole with the one in the
        // signal.
        payload.context.encoderSetup = 2;
        payload.context.fileId = QString::fromLatin1(kOwnFile);
        return payload;
    }

    static std::unique_ptr<QMimeData> dragOf(const PanePayload &payload, int cutTo = -1)
    {
        // A negative cutTo keeps all bytes; otherwise just the first cutTo bytes stay, under the
        // full format's MIME type, so the pane recognises the format and meets the short data
        // while reading it. The caller owns the result and must keep it alive during the drop.
        auto data = std::make_unique<QMimeData>();
        const QByteArray bytes = payload.toBytes();
        data->setData(PanePayload::mimeType(payload.format), cutTo < 0 ? bytes : bytes.left(cutTo));
        return data;
    }

    // Made anew for each test. After a split it is the inner root node, and the items are in its
    // children.
    UTChildSheet *pane = nullptr;
};

TEST_F(UTChildSheetTest, aPaneHostsItsItemInItsContainerAndANewPaneTheDefaultItem)
{
    auto *frame = qobject_cast<LayoutFrame *>(pane->content());
    ASSERT_NE(frame, nullptr);
    // content() is the container frame, while shownItem() is the item hosted inside it.
    EXPECT_NE(qobject_cast<LayoutItemDefault *>(pane->shownItem()), nullptr);
    EXPECT_EQ(pane->objectName(), QStringLiteral("ChildSheet_LayoutFrame_LayoutItemDefault"));
    EXPECT_EQ(pane->layoutDirection(), Qt::LeftToRight);

    // Refused with the container type that is not registered; the item goes
    // with the refusal.
    EXPECT_THROW(pane->setContent(new HViewFrame), HException);
    // The refused item must not have displaced the old content before the exception left
    // setContent.
    EXPECT_EQ(pane->content(), frame);
}

TEST_F(UTChildSheetTest, closingAViewLeavesAnEmptyPaneAndClosingAnEmptyPaneRemovesIt)
{
    pane->setContent(framedView(QString::fromLatin1(kOwnFile)));
    QSignalSpy unmaximize(pane, &ChildSheet::signalUnmaximize);
    pane->closeContent();
    // Every closeContent on this pane is expected to ask for unmaximising, even on an empty pane;
    // the spy counts on, so the second close brings it to 2.
    EXPECT_EQ(unmaximize.count(), 1);
    LayoutItem *empty = pane->shownItem();
    EXPECT_NE(qobject_cast<LayoutItemDefault *>(empty), nullptr);

    // The root pane stays, with a fresh default item.
    pane->closeContent();
    EXPECT_EQ(unmaximize.count(), 2);
    EXPECT_NE(qobject_cast<LayoutItemDefault *>(pane->shownItem()), nullptr);
    EXPECT_NE(pane->shownItem(), empty);

    // The pane's present default item moves into the first child and the file_2 view fills the
    // second. Closing the empty first child then removes it, and the pane becomes a leaf again
    // that holds the file_2 view.
    pane->split(Qt::Horizontal, framedView(QStringLiteral("file_2")));
    auto *first = qobject_cast<UTChildSheet *>(pane->firstChild());
    ASSERT_NE(first, nullptr);
    first->closeContent();
    EXPECT_TRUE(pane->isLeaf());
    EXPECT_EQ(pane->content()->fileId(), QStringLiteral("file_2"));
}

TEST_F(UTChildSheetTest, closingAFileEmptiesEveryPaneOfThatFileAndOnlyThose)
{
    // Builds three leaves: two of the window's file under the first child, and one of file_2 as
    // the second child.
    pane->setContent(framedView(QString::fromLatin1(kOwnFile)));
    pane->split(Qt::Horizontal, framedView(QStringLiteral("file_2")));
    pane->firstChild()->split(Qt::Vertical, framedView(QString::fromLatin1(kOwnFile)));
    ChildSheet *ofOtherFile = pane->secondChild();
    LayoutItem *otherView = ofOtherFile->content();

    window->closeFileAndSheets();

    // The inner split is still there afterwards: closing a file empties its panes but, unlike
    // closing an empty pane by hand, removes none.
    ChildSheet *split = pane->firstChild();
    for (ChildSheet *node : {split->firstChild(), split->secondChild()}) {
        EXPECT_NE(qobject_cast<LayoutItemDefault *>(static_cast<UTChildSheet *>(node)->shownItem()), nullptr);
    }
    EXPECT_EQ(ofOtherFile->content(), otherView);
}

TEST_F(UTChildSheetTest, aPaneTakesTheDragsOfItsOwnWindowsFileOnly)
{
    PanePayload otherWindow = itemPayload(LayoutItemDefault::typeName());
    otherWindow.sourceFileId = QStringLiteral("file_2");
    struct Case
    {
        const char *name;
        std::unique_ptr<QMimeData> data;
        bool accepted;
    };
    Case cases[] = {
        {"an item of the window's file", dragOf(itemPayload(LayoutItemDefault::typeName())), true},
        {"a layout of the window's file", dragOf(layoutPayload(QString())), true},
        {"an item of another window's file", dragOf(otherWindow), false},
        {"a source file id cut short", dragOf(layoutPayload(QString()), 6), false},
        {"parameter paths", std::make_unique<QMimeData>(), false},
    };
    // Filled in here because the table's last row starts with empty MIME data. The index follows
    // the row order, so a row added above it shifts the index.
    cases[4].data->setData(hmi::param::ParamPathPayload::mimeType(),
                           hmi::param::ParamPathPayload::toBytes({QStringLiteral("/files")}));
    for (Case &c : cases) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, c.data.get(), Qt::LeftButton, Qt::NoModifier);
        // Starts from ignored, so an accepted event can only be the result of its handling.
        enter.ignore();
        QCoreApplication::sendEvent(pane, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.name;
    }
}

TEST_F(UTChildSheetTest, aLayoutDropAsksTheSheetToLoadTheLayoutIntoThePane)
{
    // An empty file will do: the pane passes the path on, and the drop succeeds without any layout
    // in it.
    const QString layoutFile = pathOf(QStringLiteral("Weld.xml"));
    QFile file(layoutFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // An empty path is a valid drop too and is passed on as it is, whereas a path to a file that
    // does not exist is refused.
    for (const QString &path : {layoutFile, QString()}) {
        // A new spy for each path, so the expected count is 1 both times.
        QSignalSpy load(pane, &ChildSheet::signalLoadLayout);
        EXPECT_TRUE(pane->handleDrop(dragOf(layoutPayload(path)).get()));
        ASSERT_EQ(load.count(), 1) << qPrintable(path);
        // The signal carries the pane, the path, the context and a number, in the order in which
        // the sheet's slotLoadLayout takes them.
        EXPECT_EQ(load.at(0).at(0).value<ChildSheet *>(), pane);
        EXPECT_EQ(load.at(0).at(1).toString(), path);
        EXPECT_EQ(load.at(0).at(2).value<StLayoutContext>(), layoutPayload(path).context);
        EXPECT_EQ(load.at(0).at(3).toInt(), 0);
    }
}

TEST_F(UTChildSheetTest, anItemDropMakesTheRegisteredItemInItsContainerFromTheRecord)
{
    // Starting from a view shows that the drop replaces existing content, not just an empty pane.
    pane->setContent(framedView(QString::fromLatin1(kOwnFile)));
    EXPECT_TRUE(pane->handleDrop(dragOf(itemPayload(LayoutItemDefault::typeName())).get()));
    EXPECT_NE(qobject_cast<LayoutFrame *>(pane->content()), nullptr);
    ASSERT_NE(qobject_cast<LayoutItemDefault *>(pane->shownItem()), nullptr);
    EXPECT_EQ(pane->shownItem()->subtype(), 9);

    PanePayload content;
    content.format = Format::PaneContent;
    content.sourceFileId = QString::fromLatin1(kOwnFile);
    LayoutItem *before = pane->content();
    // Pane content dropped with no pane drag under way counts as handled, yet the content stays
    // the same object.
    EXPECT_TRUE(pane->handleDrop(dragOf(content).get()));
    EXPECT_EQ(pane->content(), before);
}

TEST_F(UTChildSheetTest, aRefusedDropLeavesThePaneAsItWas)
{
    const std::unique_ptr<QMimeData> pathsOnly = std::make_unique<QMimeData>();
    pathsOnly->setData(hmi::param::ParamPathPayload::mimeType(),
                       hmi::param::ParamPathPayload::toBytes({QStringLiteral("/files")}));
    PanePayload content;
    content.format = Format::PaneContent;
    content.sourceFileId = QString::fromLatin1(kOwnFile);
    // Kept in a variable because its full size is needed below: cutting one byte off the end is
    // already enough for a refusal.
    const PanePayload acquisitionLayout = layoutPayload(QString());
    struct Case
    {
        const char *name;
        const QMimeData *data;
    };
    // Owns the MIME data that the cases below only point to, so it must outlive them. Rows are
    // paired by index: the text of each case describes the drag at the same position.
    const std::unique_ptr<QMimeData> drags[] = {
        dragOf(layoutPayload(pathOf(QStringLiteral("deleted.xml")))),
        dragOf(acquisitionLayout, acquisitionLayout.toBytes().size() - 1),
        dragOf(itemPayload(QString())),
        dragOf(itemPayload(QStringLiteral("LayoutItemUnknown"))),
        dragOf(itemPayload(HViewFrame::typeName())),
        dragOf(itemPayload(LayoutItemDefault::typeName()), 40),
        dragOf(content, 3),
    };
    const Case cases[] = {
        {"a layout file that was deleted", drags[0].get()},
        {"a layout whose context runs short", drags[1].get()},
        {"an item without a type name", drags[2].get()},
        {"an item type that is not registered", drags[3].get()},
        {"an item whose container type is not registered", drags[4].get()},
        {"an item whose record runs short", drags[5].get()},
        {"a pane's content cut short", drags[6].get()},
        {"no pane format", pathsOnly.get()},
    };
    // All cases run on this one pane without a reset, so the same view must survive every refusal
    // in turn.
    pane->setContent(framedView(QString::fromLatin1(kOwnFile)));
    LayoutItem *view = pane->shownItem();
    QSignalSpy load(pane, &ChildSheet::signalLoadLayout);
    for (const Case &c : cases) {
        EXPECT_FALSE(pane->handleDrop(c.data)) << c.name;
        EXPECT_EQ(pane->shownItem(), view) << c.name;
    }
    // The spy spans all the cases, so neither of the two broken layouts may have asked for a load
    // before being refused.
    EXPECT_EQ(load.count(), 0);
}

} // namespace
