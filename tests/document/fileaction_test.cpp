// A file's action list makes its actions under the keys the editors' rows
// name, once each. An action answers as its receiver says: without one it
// is inactive, offers no editor and a trigger runs nothing; with one it
// carries the receiver's label and flags, and a trigger runs it for the
// action's file.

#include "document/fileaction.h"
#include "document/filenode.h"
#include "document/filenodeactionlist.h"

#include "param/catalogue/editflags.h"
#include "param/core/paramlocker.h"

#include "document/openfilesfixture.h"

#include <memory>

namespace {

using hmi::param::ParamLocker;
using namespace hmi::param;

// Receivers are stored under a key and not in a file's node, so the tests here share this one
// entry and have to leave it empty.
const QString kKey = QStringLiteral("testaction");

class FileActionTest : public OpenFilesTest
{
protected:
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        ParamLocker locker;
        // The cast is unchecked and relies on append() making a FileNode for this type name.
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }

    void TearDown() override
    {
        // An empty Receiver takes the test's one out again. The run functions capture local
        // variables of the test body by reference, so one left installed could later write to
        // variables that no longer exist.
        FileAction::setReceiver(kKey, FileAction::Receiver());
        OpenFilesTest::TearDown();
    }

    FileNode *file = nullptr;
};

TEST_F(FileActionTest, theActionListMakesEachKeyOnceAndRefusesKeysThatNameNoNode)
{
    ParamLocker locker;
    FileNodeActionList *actions = file->actions();
    ASSERT_EQ(file->findChild(QStringLiteral("action")), actions);
    FileAction *made = actions->ensureAction(kKey);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->objectName(), kKey);
    EXPECT_EQ(made->parentParam(), actions);
    // Asking again for the same key returns the existing node, which is why the count stays at 1.
    EXPECT_EQ(actions->ensureAction(kKey), made);
    EXPECT_EQ(actions->count(), 1);
    // An empty text, one with a slash and "#0" cannot serve as a node's name. The refusal is a
    // null result, and the unchanged count shows that no node was left behind.
    for (const QString &bad : {QString(), QStringLiteral("a/b"), QStringLiteral("#0")}) {
        EXPECT_EQ(actions->ensureAction(bad), nullptr) << qPrintable(bad);
    }
    EXPECT_EQ(actions->count(), 1);
    // Elements appended without a name are actions too.
    EXPECT_NE(dynamic_cast<FileAction *>(actions->append(QString())), nullptr);
}

TEST_F(FileActionTest, anActionAnswersAsItsReceiverSays)
{
    const int valueless = EditableWithoutValue | EditableInModeOne | EditableInModeTwo | EditableInModeThree;
    struct Case
    {
        const char *name;
        bool installed;
        bool withAcquisitionData;
        QString label;
        int flags;
        // The expected display name: the receiver's label, or the action's key when there is no
        // receiver or its label is empty.
        QString shown;
    };
    const Case cases[] = {
        {"no receiver", false, false, QString(), 0, kKey},
        {"a receiver", true, false, QStringLiteral("Do it"), valueless, QStringLiteral("Do it")},
        {"a receiver without a label", true, false, QString(), valueless, kKey},
        {"a receiver for data files", true, true, QStringLiteral("Do it"), valueless | EditableWithAcquisitionData,
         QStringLiteral("Do it")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Gets one entry per run, made of the file id, an '@' and the origin's name. Comparing the
        // whole list therefore checks the number of runs, the file and the origin at once.
        QStringList ran;
        FileAction::Receiver receiver;
        receiver.label = c.label;
        receiver.withAcquisitionData = c.withAcquisitionData;
        // What makes a receiver count is its run function. In the first case a Receiver is still
        // set, but with run empty, and the action must answer as if there were none.
        if (c.installed)
            receiver.run = [&ran](const QString &fileId, QObject *origin) {
                ran << fileId + QLatin1Char('@') + (origin ? origin->objectName() : QString());
            };
        // From the second round on, ensureAction() returns the node made in the first. The answers
        // must therefore follow the receiver that is set now, not one remembered when the action
        // was created.
        FileAction::setReceiver(kKey, receiver);
        FileAction *action = nullptr;
        {
            ParamLocker locker;
            action = file->actions()->ensureAction(kKey);
            EXPECT_EQ(action->hasReceiver(), c.installed);
            EXPECT_EQ(action->isActive(), c.installed);
            EXPECT_EQ(action->extraFlags(), c.flags);
            EXPECT_EQ(action->displayName(), c.shown);
        }
        QObject origin;
        origin.setObjectName(QStringLiteral("origin"));
        EXPECT_EQ(action->trigger(&origin), c.installed);
        EXPECT_EQ(ran, c.installed ? QStringList{file->objectName() + QStringLiteral("@origin")} : QStringList());
    }
}

TEST_F(FileActionTest, anActionInNoFileRunsNothing)
{
    int runs = 0;
    FileAction::Receiver receiver;
    receiver.run = [&runs](const QString &, QObject *) { ++runs; };
    FileAction::setReceiver(kKey, receiver);
    ParamLocker locker;
    // This list hangs directly under the root, so no file node encloses its action. A receiver is
    // installed, yet trigger() must return false and leave runs at 0, because there is no file to
    // run it for.
    const std::unique_ptr<FileNodeActionList> loose(new FileNodeActionList(root(), QStringLiteral("loose")));
    FileAction *action = loose->ensureAction(kKey);
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->trigger(nullptr));
    EXPECT_EQ(runs, 0);
}

} // namespace
