// The file-bound item model of the parameter editors answers, for every row,
// whether the file's state lets the node be edited and whether the file's
// short menu leaves it out, and follows the root it is bound to.

#include "document/configtreemodel.h"

#include "document/filelist.h"

#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/secondaryprofileref.h"
#include "config/part/partconfig.h"

#include "param/catalogue/editflags.h"
#include "param/catalogue/objectboundparam.h"
#include "param/devices/devicefolderlist.h"
#include "param/devices/devicelist.h"
#include "param/devices/devicerecord.h"
#include "param/devices/deviceworkerthread.h"
#include "param/enums/analysisstate.h"
#include "param/model/paramtreerole.h"
#include "param/units/namedvaluelist.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/stringleaf.h"

#include "support/productprofile.h"

#include "common/qtwarnings.h"
#include "common/temporaryprofilefolder.h"
#include "document/openfilesfixture.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// A boolean member that carries the edit flags it is built with, as the
// configuration's structures build theirs.
using FlaggedLeaf = ObjectBoundParam<hmi::param::BoolValueLeaf>;

// Delivers the queued change signals through which the model follows the root.
void settle()
{
    // Several rounds, because handling one queued signal can post another. A test that expects no
    // signal relies on this as much as one that expects some: without it the signal might merely
    // be late.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class ConfigTreeModelTest : public OpenFilesTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the profile and the local device, and the files last,
        // since the analysis states set in the tests depend on both.
        OpenFilesTest::SetUp();
        // Analysis states other than 0 need a valid configuration, which
        // needs the product's profile.
        ASSERT_TRUE(profiles.write(currentProductId()));
        // Recording (state 3) needs the data folder of the local device.
        hmi::param::ParamSys::createDeviceList(root(), QStringLiteral("dev"));
        ParamLocker locker;
        auto *folders = hmi::param::ParamSys::localDevice()->folders();
        // The folder is created under the default name of the profile reference, which is the name
        // a new file starts with.
        static_cast<StringLeaf *>(folders->createElement(SecondaryProfileRef::defaultName(), QString()))
            ->setValue(QStringLiteral("/data"));
        file = dynamic_cast<FileNode *>(fileList()->append(QString()));
        ASSERT_NE(file, nullptr);
        // A second file lets the tests bind the model to another root, and destroy that root while
        // the first file lives on.
        other = dynamic_cast<FileNode *>(fileList()->append(QString()));
        ASSERT_NE(other, nullptr);
        model = std::make_unique<ConfigTreeModel>(nullptr, nullptr, QStringLiteral("config"));
    }

    void TearDown() override
    {
        // The model goes first, while the nodes it shows still exist, and the events still queued
        // are delivered before the files and the devices are destroyed.
        model.reset();
        settle();
        destroyFileList();
        hmi::param::ParamSys::destroyDeviceList();
        stopDeviceWorker();
        OpenFilesTest::TearDown();
    }

    // Finds the model's row for a node through the node's path. If the path is not found, the
    // expectation fails and the caller goes on with the index the model returned.
    QModelIndex indexOf(const Param *node)
    {
        bool ok = false;
        QString path;
        {
            // The lock covers only the reading of the path and is released before the model is
            // asked.
            ParamLocker locker;
            path = node->path();
        }
        const QModelIndex index = model->indexFromPath(path, &ok);
        EXPECT_TRUE(ok) << qPrintable(path);
        return index;
    }

    ConfigRoot *config() const { return file->configRoot(); }

    TemporaryProfileFolder profiles;
    FileNode *file = nullptr;
    FileNode *other = nullptr;
    std::unique_ptr<ConfigTreeModel> model;
};

// Each row has a leaf of its own, because the edit flags are fixed when a leaf is built, while the
// state of the file is set anew for each row.
TEST_F(ConfigTreeModelTest, theFilesStateDecidesTheEditableFlagAndTheHiddenRole)
{
    using namespace hmi::param;
    const int modesOneAndTwo = int(EditableInModeOne | EditableInModeTwo);
    const struct
    {
        const char *what;
        // Written to the file's analysis state. It selects which of the edit flags counts: in mode
        // 1, for example, a leaf with only the flags for modes 2 and 3 is not editable.
        int mode;
        int flags;
        bool acquisitionData;
        bool lockSetup;
        bool shortMenu;
        // The tag ties a row to one of the file's switches: a lockable row follows lockSetup and a
        // hideable one shortMenu. With 0 neither applies.
        quint32 tag;
        bool editable;
        bool hidden;
    } cases[] = {
        {"mode 0 without flags", 0, 0, false, false, false, 0, true, false},
        {"mode 0 and bit 32", 0, NotEditableInModeZero, false, false, false, 0, false, false},
        {"mode 1 and bit 1", 1, EditableInModeOne, false, false, false, 0, true, false},
        {"mode 1 without bit 1", 1, EditableInModeTwo | EditableInModeThree, false, false, false, 0, false, false},
        {"mode 2 and bit 4", 2, EditableInModeTwo, false, false, false, 0, true, false},
        {"mode 2 without bit 4", 2, EditableInModeOne | EditableInModeThree, false, false, false, 0, false, false},
        {"mode 3 and bit 2", 3, EditableInModeThree, false, false, false, 0, true, false},
        {"mode 3 without bit 2", 3, modesOneAndTwo, false, false, false, 0, false, false},
        {"recorded data and bit 16", 1, EditableInModeOne | EditableWithAcquisitionData, true, false, false, 0, true,
         false},
        {"recorded data without bit 16", 1, EditableInModeOne, true, false, false, 0, false, false},
        {"lockable while the set-up is locked", 0, 0, false, true, false, Param::LockableTag, false, false},
        {"lockable while the set-up is free", 0, 0, false, false, false, Param::LockableTag, true, false},
        {"locked set-up spares other rows", 0, 0, false, true, false, Param::HideableTag, true, false},
        {"hideable in the short menu", 0, 0, false, false, true, Param::HideableTag, true, true},
        {"hideable in the full menu", 0, 0, false, false, false, Param::HideableTag, true, false},
        {"short menu spares other rows", 0, 0, false, true, true, Param::MenuGroupEntryTag, true, false},
    };
    // Kept in the order of the cases, so that a case finds its leaf by position.
    std::vector<FlaggedLeaf *> leaves;
    {
        ParamLocker locker;
        for (const auto &c : cases) {
            // The number in the name is the size before the leaf is added, giving flagged0,
            // flagged1 and so on. Distinct names are needed because indexOf looks a node up by its
            // path.
            leaves.push_back(new FlaggedLeaf(file, QStringLiteral("flagged%1").arg(leaves.size()), c.flags));
            leaves.back()->setTag(c.tag);
        }
    }
    model->setConfigRoot(config());
    for (const auto &c : cases) {
        // The address of the case minus the start of the array is the number of the row.
        FlaggedLeaf *leaf = leaves.at(&c - cases);
        {
            ParamLocker locker;
            // All four settings are written for every case, so nothing is left over from the one
            // before.
            config()->acquisitionDataFlag()->setValue(c.acquisitionData);
            config()->inspection()->lockSetup()->setValue(c.lockSetup);
            config()->inspection()->shortMenu()->setValue(c.shortMenu);
            config()->analysisState()->setValue(FourWayChoiceM(c.mode));
        }
        {
            ParamLocker locker;
            // Read back under a new lock, after the first one was released. If the file did not
            // keep the mode, the test stops here instead of blaming the model for a wrong flag.
            ASSERT_EQ(qint32(config()->analysisState()->value()), c.mode) << c.what;
        }
        const QModelIndex index = indexOf(leaf);
        EXPECT_EQ(model->flags(index).testFlag(Qt::ItemIsEditable), c.editable) << c.what;
        // A row that may not be edited stays enabled; only the editable flag is withdrawn.
        EXPECT_TRUE(model->flags(index).testFlag(Qt::ItemIsEnabled)) << c.what;
        EXPECT_EQ(model->data(index, 33), QVariant(c.hidden)) << c.what;
        // True for the last case alone, the only one with that tag.
        EXPECT_EQ(model->data(index, 45), QVariant(c.tag == Param::MenuGroupEntryTag)) << c.what;
        // Taken only now, because the lines below read the leaf directly to compare it with what
        // the model answers.
        ParamLocker locker;
        EXPECT_EQ(model->data(index, 41).value<hmi::param::Leaf::Traits>(),
                  leaf->traits(true).value<hmi::param::Leaf::Traits>())
            << c.what;
        EXPECT_EQ(model->data(index, 43).toString(), leaf->descriptionText()) << c.what;
    }
}

TEST_F(ConfigTreeModelTest, followsTheMembersOfTheBoundRootOnly)
{
    // Qt's model tester walks every row: the model shows a small part of the
    // file here.
    Param *rows = nullptr;
    FlaggedLeaf *leaf = nullptr;
    {
        ParamLocker locker;
        // A small subtree with two leaves. The first is hideable, so its hidden role shows which
        // root the model is following.
        rows = new Param(file, QStringLiteral("rows"));
        leaf = new FlaggedLeaf(rows, QStringLiteral("flagged"), 0);
        leaf->setTag(Param::HideableTag);
        new FlaggedLeaf(rows, QStringLiteral("other"), 0);
    }
    // Replaces the model from SetUp with one that starts at this subtree, so its first row is the
    // hideable leaf.
    model = std::make_unique<ConfigTreeModel>(rows, nullptr, QStringLiteral("rows"));
    // In this mode the tester reports a broken model as a Qt warning and does not abort. Those
    // warnings are collected by the last expectation of the test.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    const QModelIndex index = model->index(0, 0);
    ASSERT_EQ(model->nodeForIndex(index), leaf);
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    const auto setShortMenu = [](ConfigRoot *root, bool on) {
        ParamLocker locker;
        root->inspection()->shortMenu()->setValue(on);
    };

    model->setConfigRoot(config());
    EXPECT_EQ(model->configRoot(), config());
    // Checked without settling, so binding has to emit the change before setConfigRoot returns.
    EXPECT_FALSE(changes.isEmpty()) << "binding repaints every row";
    changes.clear();
    model->setConfigRoot(config());
    settle();
    EXPECT_TRUE(changes.isEmpty()) << "the root already bound";

    setShortMenu(config(), true);
    settle();
    // The change of the root reaches the model through queued signals, so it is looked for after
    // settle().
    EXPECT_FALSE(changes.isEmpty()) << "a watched member changed";
    EXPECT_EQ(model->data(index, hmi::param::HiddenRole), QVariant(true));

    // The first file still has its short menu on and the second has it off, so the answer has to
    // come from the new root. It is asked before any event is delivered.
    model->setConfigRoot(other->configRoot());
    EXPECT_EQ(model->data(index, hmi::param::HiddenRole), QVariant(false)) << "the other file shows its full menu";
    settle();
    // Drops the signals caused by the binding itself; otherwise the expectation that the old root
    // is silent could not hold.
    changes.clear();
    // Two different members of the old root are changed, so a single connection left behind would
    // be noticed.
    setShortMenu(config(), false);
    {
        ParamLocker locker;
        config()->acquisitionDataFlag()->setValue(true);
    }
    settle();
    EXPECT_TRUE(changes.isEmpty()) << "the old root no longer refreshes the model";
    setShortMenu(other->configRoot(), true);
    settle();
    EXPECT_FALSE(changes.isEmpty());

    // The short menu of the root bound until now is still on, so the row can be visible only
    // because the model no longer asks it.
    model->setConfigRoot(nullptr);
    EXPECT_EQ(model->data(index, hmi::param::HiddenRole), QVariant(false)) << "unbound, no short menu applies";
    {
        ParamLocker locker;
        // Deleting a shown leaf and marking its parent as changed makes the model drop a row while
        // the tester watches. The index from above must not be used after this.
        delete leaf;
        rows->markChanged();
    }
    settle();
    // Covers the whole test, including everything the tester had to report.
    EXPECT_EQ(takeQtWarnings(), QStringList());
}

TEST_F(ConfigTreeModelTest, aDestroyedRootUnbindsTheModel)
{
    model->setConfigRoot(other->configRoot());
    {
        ParamLocker locker;
        // The root is destroyed while the model is bound to it, and nobody calls
        // setConfigRoot(nullptr). The pointer in the fixture is not used again after this line.
        fileList()->remove(other);
    }
    settle();
    EXPECT_EQ(model->configRoot(), nullptr);
    ParamLocker locker;
    // The node belongs to the first file, which still exists. indexOf takes the lock once more
    // inside the one held here.
    const QModelIndex index = indexOf(config()->inspection()->lockSetup());
    EXPECT_TRUE(model->flags(index).testFlag(Qt::ItemIsEditable)) << "no file state applies any more";
}

TEST_F(ConfigTreeModelTest, inactiveAndUndescribedNodesAndTheInvalidIndex)
{
    model->setConfigRoot(config());
    Param *plain = nullptr;
    {
        ParamLocker locker;
        plain = new Param(file, QStringLiteral("plain"));
        // An inactive node is hidden whatever the menu. The short menu was not turned on here, so
        // the tag set below is not what hides it.
        plain->setActive(false);
        plain->setTag(Param::HideableTag);
    }
    const QModelIndex plainIndex = indexOf(plain);
    EXPECT_EQ(model->data(plainIndex, hmi::param::HiddenRole), QVariant(true)) << "inactive, in the full menu";
    EXPECT_FALSE(model->data(plainIndex, hmi::param::AllowedValuesRole).isValid()) << "no value leaf";
    // The roles are converted to int because they come from different enumerations and the list
    // needs a single type.
    for (int role : {int(hmi::param::HiddenRole), int(hmi::param::DescriptionRole), int(hmi::param::NodeRole),
                     int(Qt::DisplayRole)})
        EXPECT_FALSE(model->data(QModelIndex(), role).isValid()) << role;
    EXPECT_EQ(model->flags(QModelIndex()), Qt::NoItemFlags);
    // A node without a description has no help text rather than an empty one.
    const QModelIndex undescribed = indexOf(config()->inspection()->hardwareProfile());
    EXPECT_FALSE(model->data(undescribed, hmi::param::DescriptionRole).isValid());
    EXPECT_TRUE(model->data(plainIndex, hmi::param::DescriptionRole).isValid());
}

// While the file is stopped the choices a leaf accepts now are offered;
// once it acquires, all of them.
TEST_F(ConfigTreeModelTest, theAllowedValuesAreFilteredWhileTheFileIsStopped)
{
    model->setConfigRoot(config());
    Param *geometry = config()->part()->partGeometry();
    const QModelIndex index = indexOf(geometry);
    hmi::param::NamedValueList all;
    hmi::param::NamedValueList accepted;
    {
        ParamLocker locker;
        auto *leaf = qobject_cast<hmi::param::Leaf *>(geometry);
        all = leaf->allowedValues(false);
        accepted = leaf->allowedValues(true);
    }
    // If both lists were equally long, the expectations below could not tell filtered from
    // unfiltered values.
    ASSERT_NE(all.size(), accepted.size()) << "the geometry accepts fewer shapes than it names";
    // Asks the model anew on each call, so every expectation sees the state of that moment.
    const auto offered = [&] {
        return model->data(index, hmi::param::AllowedValuesRole).value<hmi::param::NamedValueList>();
    };
    EXPECT_EQ(offered(), accepted);
    {
        ParamLocker locker;
        config()->analysisState()->setValue(AcquiringAnalysisState);
    }
    // No events are delivered in between: the model has to read the file's state when it is asked.
    EXPECT_EQ(offered(), all);
    model->setConfigRoot(nullptr);
    // The file is still acquiring, so the filtered list returns only because the model is no
    // longer bound to it.
    EXPECT_EQ(offered(), accepted) << "unbound";
}

} // namespace
