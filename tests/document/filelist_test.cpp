// The list of open files exists from its creation to its destruction, makes
// file nodes, hands them out by file id or all at once, and a transaction
// that puts another node among them is rejected. A file node holds its parts
// in a fixed order, and only one of the list keeps a history of its
// configuration.

#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configroot.h"
#include "config/preferences.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsysnotifier.h"
#include "param/core/paramtypeexception.h"
#include "param/core/undohistory.h"

#include "support/hexception.h"

#include "document/openfilesfixture.h"

#include <QSignalSpy>

namespace {

using hmi::param::Param;
using hmi::param::ParamException;
using hmi::param::ParamLocker;
using hmi::param::ParamSysNotifier;
using hmi::param::ParamTypeException;

class FileListTest : public OpenFilesTest
{
};

TEST_F(FileListTest, onlyAnOpenFileTakesPublishedEntriesInItsMiscList)
{
    ParamLocker locker;
    auto *open = dynamic_cast<FileNode *>(fileList()->append(QString()));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->publishedEntryList(), open->misc());
    // A file node under the root instead of the file list has a misc list too, but does not offer
    // it for published entries; callers have to expect null here.
    FileNode loose(root(), QStringLiteral("loose"));
    EXPECT_EQ(loose.publishedEntryList(), nullptr);
}

TEST_F(FileListTest, aFileNodeIsReachedByItsFileId)
{
    ParamLocker locker;
    FileList *files = fileList();
    EXPECT_TRUE(files->childListOf().isEmpty());
    Param *first = files->append(QString());
    ASSERT_NE(dynamic_cast<FileNode *>(first), nullptr) << "made by the file node's type name";
    // createElement() takes the file id from the caller, while append() leaves the choice to the
    // list. That is why the first file is looked up by its objectName() and the second by a fixed
    // text.
    Param *second = files->createElement(QStringLiteral("file2"), FileNode::typeName());

    FileNode *found = files->typedChild(QStringLiteral("file2"));
    EXPECT_EQ(found, second);
    EXPECT_EQ(files->typedChild(first->objectName()), first);
    // An unknown id throws instead of giving null, so callers need no null check but must be ready
    // for the exception.
    EXPECT_THROW(files->typedChild(QStringLiteral("file3")), ParamException);
    const QList<FileNode *> open = files->childListOf();
    ASSERT_EQ(open.size(), 2);
    EXPECT_EQ(open.at(0), first);
    EXPECT_EQ(open.at(1), second);
}

TEST_F(FileListTest, anotherNodeAmongTheFilesRejectsTheTransaction)
{
    // The spy has to exist before the locked block, since the validation it listens for takes
    // place when the locker goes out of scope and the transaction ends.
    QSignalSpy failures(ParamSysNotifier::instance(), &ParamSysNotifier::validationFailed);
    {
        ParamLocker locker;
        fileList()->createElement(QStringLiteral("file1"), FileNode::typeName());
        fileList()->adoptElement(new Param(nullptr, QStringLiteral("stranger")));
        // Until the transaction ends the stranger is in the list and found by its name. It is the
        // typed access that objects to its class, with another exception than for an unknown id.
        EXPECT_THROW(fileList()->typedChild(QStringLiteral("stranger")), ParamTypeException<FileNode>);
    }
    ASSERT_EQ(failures.count(), 1);
    EXPECT_TRUE(failures.first().first().toString().contains(QLatin1String("stranger")));
    ParamLocker locker;
    // file1 was acceptable by itself, but it was created in the same transaction and is rolled
    // back with the stranger, which leaves 0 children and not 1.
    EXPECT_EQ(fileList()->childCount(), 0) << "nothing half-applied";
}

TEST_F(FileListTest, aFileNodeHoldsItsPartsInOrderAndOnlyAListedOneKeepsAHistory)
{
    ParamLocker locker;
    auto *listed = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    // Names are collected in child order, so the comparison fails when a part is added, renamed or
    // moved, not only when one is missing.
    QStringList names;
    for (Param *child : listed->children())
        names.append(child->objectName());
    // The names of the byte arrays, the texts and the date are document
    // property keys.
    EXPECT_EQ(
        names,
        (QStringList{QStringLiteral("modified"), QStringLiteral("modifiedState"), QStringLiteral("unsavedChanges"),
                     QStringLiteral("recordingDate"), QStringLiteral("recordingSystemText"),
                     QStringLiteral("savedSystemText"), QStringLiteral("loading"), QStringLiteral("misc"),
                     QStringLiteral("excluded"), QStringLiteral("auxiliaryLayout"), QStringLiteral("sessionLayout"),
                     QStringLiteral("auxiliaryState"), QStringLiteral("config"), QStringLiteral("action"),
                     QStringLiteral("acquisition"), QStringLiteral("configurationChecks")}));
    EXPECT_EQ(listed->excludedList()->secondEditState(), Param::DoNotValidate);

    // scratch has no parent and so belongs to no list. undoHistoryCount() throws for a
    // configuration without a history, so the exception itself is the sign that none is kept.
    FileNode scratch(nullptr, QStringLiteral("scratch"));
    EXPECT_NO_THROW(hmi::param::ParamSys::undoHistoryCount(listed->configRoot()));
    EXPECT_THROW(hmi::param::ParamSys::undoHistoryCount(scratch.configRoot()), HException);
}

using FileListLifetimeTest = ParamTreeTest;

// Runs on the bare tree fixture, because OpenFilesTest already provides a list and fileList() has
// to be null at the start here. After destroyFileList() it must be null again, so that nobody is
// handed a pointer to the destroyed list.
TEST_F(FileListLifetimeTest, theListExistsFromItsCreationToItsDestruction)
{
    EXPECT_EQ(fileList(), nullptr);
    createFileList(root(), QStringLiteral("files"));
    ASSERT_NE(fileList(), nullptr);
    EXPECT_EQ(fileList()->parentParam(), root());
    destroyFileList();
    EXPECT_EQ(fileList(), nullptr);
}

} // namespace
