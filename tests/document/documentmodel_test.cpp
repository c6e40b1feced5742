#include "document/documentmodel.h"
#include "document/filelist.h"
#include "document/paramsysinit.h"
#include "document/startupstructuretypes.h"

#include "config/layers/cursormeasurements.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>

using namespace hmi::param;

namespace {

class DocumentModelTest : public testing::Test
{
protected:
    void SetUp() override { paramSysInit(); }
    void TearDown() override { paramSysDeInit(); }
};

TEST_F(DocumentModelTest, startsWithOneFileNodeAndEndsWithNone)
{
    initDocumentModel();
    QList<QPointer<Param>> files;
    {
        ParamLocker locker;
        ASSERT_EQ(fileList()->count(), 1);
        EXPECT_NE(qobject_cast<FileNode *>(fileList()->childAt(0)), nullptr);
        fileList()->append(QString());
        fileList()->append(QString());
        for (Param *file : fileList()->children())
            files << file;
    }
    ASSERT_EQ(files.size(), 3);
    removeAllFileNodes();
    ParamLocker locker;
    EXPECT_EQ(fileList()->count(), 0);
    for (const QPointer<Param> &file : files)
        EXPECT_TRUE(file.isNull());
}

TEST_F(DocumentModelTest, aPlainListMakesViewStructuresByTypeNameOnceTheyAreRegistered)
{
    registerStartupStructureTypes();
    EXPECT_NO_THROW(registerStartupStructureTypes());
    ParamLocker locker;
    const std::unique_ptr<ParamList> list(
        new ParamList(ParamSys::rootNode(), QStringLiteral("views"), 0, ParamList::NoLimit));
    EXPECT_NE(dynamic_cast<DataViewParams *>(list->append(DataViewParams::typeName())), nullptr);
    EXPECT_NE(dynamic_cast<View3DParams *>(list->append(View3DParams::typeName())), nullptr);
    EXPECT_EQ(list->count(), 2);
}

TEST_F(DocumentModelTest, aPlainListMakesACursorPointWithAllItsMembersByTypeName)
{
    registerStartupStructureTypes();
    ParamLocker locker;
    const std::unique_ptr<ParamList> list(
        new ParamList(ParamSys::rootNode(), QStringLiteral("points"), 0, ParamList::NoLimit));
    auto *point = dynamic_cast<CursorMeasurements *>(list->append(CursorMeasurements::typeName()));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->parentParam(), list.get());
    for (int position = CursorMeasurements::BeamIndexMember; position <= CursorMeasurements::MemberCount; ++position) {
        const Param *member = point->memberAt(position);
        ASSERT_NE(member, nullptr) << "member " << position;
        EXPECT_EQ(member->parentParam(), point) << "member " << position;
    }
    EXPECT_EQ(point->memberAt(CursorMeasurements::MemberCount + 1), nullptr);
}

} // namespace
