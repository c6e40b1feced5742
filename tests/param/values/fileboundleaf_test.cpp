// A file-bound leaf marks the file that holds it modified on every write of
// another value, before its own store refuses or takes it; outside a file
// it stores all the same and logs that no file was marked.

#include "param/catalogue/catalogueparents.h"
#include "param/core/paramlocker.h"
#include "param/values/fileboundleaf.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/testfilenode.h"

#include <QVariant>

#include <functional>
#include <memory>

namespace {

using hmi::param::FileBoundLeaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// Puts a plain node between the file and the leaves made below it, so that a leaf has to find its
// file further up than its direct parent. The file's modifications member counts how often it was
// marked.
class FileBoundLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        file = new TestFileNode(root(), QStringLiteral("file"));
        scan = new Param(file, QStringLiteral("scan"));
    }

    TestFileNode *file = nullptr;
    Param *scan = nullptr;
};

// One writer per value kind: the leaf, the value it starts with, a value
// within its tolerance (the same value for exact kinds) and another one.
struct FileBoundCase
{
    const char *kind;
    // Creates the leaf below the given parent. The tests put the pointer into a unique_ptr and so
    // delete the leaf themselves.
    std::function<Param *(Param *)> make;
    // Writes the start value for 0, the near one for 1 and the other one for any further number,
    // and returns what setValue() returns.
    std::function<bool(Param *, int)> write;
    std::function<QVariant(Param *)> read;
};

// Wraps one leaf type in functions without that type in their signature, so that one loop can run
// over flags, integers and doubles. The functions outlive this call and therefore capture by copy.
// The cast is unchecked, so write and read may only get a node from the make of the same case.
template <typename Leaf, typename V>
FileBoundCase fileBoundCase(const char *kind, V start, V near, V other)
{
    auto leaf = [](Param *node) { return static_cast<FileBoundLeaf<Leaf> *>(node); };
    return {kind, [start](Param *parent) { return new FileBoundLeaf<Leaf>(parent, QStringLiteral("leaf"), start); },
            [leaf, start, near, other](Param *node, int which) {
                return leaf(node)->setValue(which == 0 ? start : which == 1 ? near : other);
            },
            [leaf](Param *node) { return QVariant::fromValue(leaf(node)->value()); }};
}

// For the double, a step of 5e-10 still counts as the same value and a step of 1e-6 as another
// one. The exact kinds repeat the start value as the near one.
const FileBoundCase kCases[] = {
    fileBoundCase<FlagLeaf>("bool", false, false, true),
    fileBoundCase<hmi::param::ValueLeaf<hmi::param::IntKindA>>("int", 8, 8, 0),
    fileBoundCase<PlainDoubleLeaf>("double", 2.5, 2.5 + 5e-10, 2.5 + 1e-6),
};

TEST_F(FileBoundLeafTest, onlyAnotherValueMarksTheFileAndIsStored)
{
    for (const FileBoundCase &c : kCases) {
        SCOPED_TRACE(c.kind);
        ParamLocker locker;
        // Declared after the locker, so the leaf is destroyed before the transaction ends.
        std::unique_ptr<Param> leaf(c.make(scan));
        const QVariant start = c.read(leaf.get());
        // Cleared after construction, so that only the three writes below are counted; of these,
        // the last alone may mark the file.
        file->modifications = 0;
        EXPECT_FALSE(c.write(leaf.get(), 0)) << "the current value";
        EXPECT_FALSE(c.write(leaf.get(), 1)) << "within the tolerance";
        EXPECT_EQ(c.read(leaf.get()), start);
        EXPECT_EQ(file->modifications, 0);
        EXPECT_FALSE(leaf->isChanged());
        EXPECT_TRUE(c.write(leaf.get(), 2));
        EXPECT_NE(c.read(leaf.get()), start);
        EXPECT_EQ(file->modifications, 1);
        EXPECT_TRUE(leaf->isChanged());
    }
}

TEST_F(FileBoundLeafTest, aWriteRefusedByAnotherTransactionStillMarksTheFile)
{
    for (const FileBoundCase &c : kCases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<Param> leaf;
        {
            ParamLocker locker;
            leaf.reset(c.make(scan));
            // The lock and the claim on the parent outlast this block and reach the leaf. The
            // write below then belongs to a different transaction and is refused.
            scan->setEditState(Param::LockedEdit);
            scan->claimForCurrentTransaction();
        }
        ASSERT_TRUE(leaf->isLockedByOtherTransaction());
        const QVariant start = c.read(leaf.get());
        file->modifications = 0;
        EXPECT_FALSE(c.write(leaf.get(), 2));
        EXPECT_EQ(c.read(leaf.get()), start);
        EXPECT_EQ(file->modifications, 1);
        // The lock is lifted so that the next case can build below the same node. The leaf was
        // declared before this locker and would be destroyed after it, hence the explicit reset()
        // while the transaction is still open.
        ParamLocker locker;
        scan->setEditState(Param::InheritEdit);
        leaf.reset();
    }
}

TEST_F(FileBoundLeafTest, aFileNotRegisteredIsNotMarkedAndNothingIsLogged)
{
    ParamLocker locker;
    TestFileNode unregistered(root(), QStringLiteral("loading"), false);
    // Declared after its parent, so it is destroyed before it.
    FileBoundLeaf<FlagLeaf> leaf(&unregistered, QStringLiteral("leaf"));
    EXPECT_TRUE(leaf.setValue(true));
    EXPECT_EQ(unregistered.modifications, 0);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(FileBoundLeafTest, outsideAnyFileTheValueIsStoredAndTheMissingFileLogged)
{
    ParamLocker locker;
    FileBoundLeaf<PlainDoubleLeaf> leaf(root(), QStringLiteral("loose"), 1.0);
    EXPECT_TRUE(leaf.setValue(2.0));
    EXPECT_EQ(leaf.value(), 2.0);
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QLatin1String("/loose"))) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains(QLatin1String("no file"))) << errors.first().toStdString();
}

TEST_F(FileBoundLeafTest, anInitialValueMarksARegisteredFileAndOutsideOneIsSilent)
{
    ParamLocker locker;
    FileBoundLeaf<FlagLeaf> inFile(scan, QStringLiteral("inFile"));
    // Cleared so that the count covers only the two calls below: the first changes the value and
    // marks the file, the second repeats it and does neither.
    file->modifications = 0;
    EXPECT_TRUE(inFile.setInitialValue(true));
    EXPECT_FALSE(inFile.setInitialValue(true));
    EXPECT_EQ(file->modifications, 1);
    FileBoundLeaf<FlagLeaf> loose(root(), QStringLiteral("loose"));
    // Unlike setValue(), an initial value given outside a file logs nothing.
    EXPECT_TRUE(loose.setInitialValue(true));
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

} // namespace
