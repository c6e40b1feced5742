// Any node finds the open file that encloses it; a node outside every file,
// and a tree without open files, are clear errors.
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/filenodenotfoundexception.h"

#include "config/configroot.h"
#include "config/preferences.h"
#include "config/probe/probelist.h"

#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"
#include "param/values/boolleaf.h"
#include "param/values/owningfile.h"

#include "document/openfilesfixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class FileNodeLookupTest : public OpenFilesTest
{
};

TEST_F(FileNodeLookupTest, aNodeFindsTheFileThatEnclosesIt)
{
    ParamLocker locker;
    auto *first = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    // With two files open, a lookup that simply returned the first one would fail on the nodes of
    // the second.
    auto *second = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    // The search begins with the node itself, so a file node is its own answer.
    EXPECT_EQ(findFileNode(first), first);
    EXPECT_EQ(findFileNode(second->configRoot()->probes()->childAt(0)), second);
    EXPECT_EQ(findFileNode(static_cast<const Param *>(second->sessionLayout())), second);
    EXPECT_EQ(firstFileNode(), first);
    EXPECT_TRUE(first->isRegisteredFile());

    // The list and the root contain files but lie in none. The lookup only asks what encloses a
    // node, so both must raise the not-found error, and its message has to name the node's path.
    for (Param *outside : {static_cast<Param *>(fileList()), root()}) {
        try {
            findFileNode(outside);
            // Without this line a lookup that returned normally would let the test pass, since the
            // checks sit in the handler.
            ADD_FAILURE() << "found a file";
        } catch (const FileNodeNotFoundException &e) {
            EXPECT_EQ(e.code(), HException::MissingElement);
            EXPECT_TRUE(e.message().contains(outside->path())) << qPrintable(e.message());
        }
    }
    try {
        // A null node is a caller's mistake and raises Internal, unlike a real node outside every
        // file. The handler for the not-found error comes first so that this mix-up is reported by
        // name.
        findFileNode(static_cast<Param *>(nullptr));
        ADD_FAILURE() << "found a file";
    } catch (const FileNodeNotFoundException &) {
        ADD_FAILURE() << "a null node is an internal error";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
    }
}

TEST_F(FileNodeLookupTest, stoppingTheRecordingFindsTheFileAsTheLookupDoes)
{
    ParamLocker locker;
    auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    FileNode scratch(nullptr, QStringLiteral("scratch"));
    // scratch is in no list, yet stopping the recording from within it must not throw either. An
    // enclosing file node is enough; it need not be registered.
    for (FileNode *owner : {file, &scratch})
        EXPECT_NO_THROW(stopOwningFileRecording(owner->configRoot()->probes())) << qPrintable(owner->objectName());
    EXPECT_THROW(stopOwningFileRecording(fileList()), FileNodeNotFoundException);
    try {
        stopOwningFileRecording(nullptr);
        ADD_FAILURE() << "found a file";
    } catch (const FileNodeNotFoundException &) {
        ADD_FAILURE() << "a null node is an internal error";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
    }
}

TEST_F(FileNodeLookupTest, withoutAnOpenFileThereIsNoFirstOne)
{
    try {
        // The fixture opens no file of its own, so the list is empty here. The error is Internal,
        // not the MissingElement that a node outside every file gets.
        firstFileNode();
        ADD_FAILURE() << "found a file";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
    }
}

TEST_F(FileNodeLookupTest, onlyAFileOfTheListIsRegistered)
{
    ParamLocker locker;
    auto *listed = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    FileNode scratch(nullptr, QStringLiteral("scratch"));
    // Its parent is the misc list of an open file and not the file list, so lying inside a
    // registered file does not make it registered.
    auto *nested = new FileNode(listed->misc(), QStringLiteral("nested"));
    EXPECT_TRUE(listed->isRegisteredFile());
    EXPECT_FALSE(scratch.isRegisteredFile());
    EXPECT_FALSE(nested->isRegisteredFile());

    // Only the registered file is told of an edit, which stops its
    // recording; none raises its modified flag for it: the history shows
    // the edit.
    for (FileNode *file : {listed, &scratch, nested}) {
        // For nested the result also shows that the nearest enclosing file node decides. Had the
        // search gone on to the outer file, it would have found listed and returned Marked.
        EXPECT_EQ(hmi::param::markOwningFileModified(file->configRoot()),
                  file == listed ? hmi::param::FileMarking::Marked : hmi::param::FileMarking::FileNotRegistered);
        EXPECT_FALSE(file->modifiedFlag()->value()) << qPrintable(file->objectName());
    }
}

} // namespace
