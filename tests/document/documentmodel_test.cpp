/*
 * Checks that the document model starts with one file node and can drop all file nodes again, and
 * that registered type names turn into nodes of the right class. Each test runs on a parameter
 * system set up before it and torn down after it, and calls for itself the initialisation or
 * registration it needs. Registration has to come before a list or factory is asked for a type by
 * name. The later tests offer taken, foreign and older names to the factories and look at the
 * creators that come back.
 */
#include "document/documentmodel.h"
#include "document/filelist.h"
#include "document/paramsysinit.h"
#include "document/startupstructuretypes.h"

#include "config/layers/cursormeasurements.h"
#include "config/part/quadgroups.h"
#include "config/probe/probevariantdelta.h"
#include "config/registeredtypes.h"
#include "config/scantypes/scantypes.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"
#include "config/wedge/wedgevariantbeta.h"
#include "param/core/paramfactory.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "support/hexception.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <functional>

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
    // A QPointer turns null when its object is destroyed, so these copies show after
    // removeAllFileNodes() that the nodes were deleted and not merely taken out of the list.
    QList<QPointer<Param>> files;
    {
        ParamLocker locker;
        ASSERT_EQ(fileList()->count(), 1);
        EXPECT_NE(qobject_cast<FileNode *>(fileList()->childAt(0)), nullptr);
        // Two appends without a type name join the node the model started with, which gives the 1
        // + 2 = 3 pointers checked below.
        fileList()->append(QString());
        fileList()->append(QString());
        for (Param *file : fileList()->children())
            files << file;
    }
    ASSERT_EQ(files.size(), 3);
    // The lock of the block above has been released before this call; it is taken again only to
    // look at the result.
    removeAllFileNodes();
    ParamLocker locker;
    EXPECT_EQ(fileList()->count(), 0);
    for (const QPointer<Param> &file : files)
        EXPECT_TRUE(file.isNull());
}

TEST_F(DocumentModelTest, aPlainListMakesViewStructuresByTypeNameOnceTheyAreRegistered)
{
    registerStartupStructureTypes();
    // A repeated call has to pass quietly, although a second creator under a taken name is refused
    // with an exception. The function must therefore notice that its types are already registered.
    EXPECT_NO_THROW(registerStartupStructureTypes());
    ParamLocker locker;
    // The list is declared after the locker, so it is destroyed first, while the lock is still
    // held. Swapping the two declarations would destroy it outside the lock.
    const std::unique_ptr<ParamList> list(
        new ParamList(ParamSys::rootNode(), QStringLiteral("views"), 0, ParamList::NoLimit));
    EXPECT_NE(dynamic_cast<DataViewParams *>(list->append(DataViewParams::typeName())), nullptr);
    EXPECT_NE(dynamic_cast<View3DParams *>(list->append(View3DParams::typeName())), nullptr);
    EXPECT_EQ(list->count(), 2);
    // One creator each, the view lists' own.
    EXPECT_EQ(defaultElementFactory()->creatorFor(DataViewParams::typeName()), &createDataViewParams);
    EXPECT_EQ(defaultElementFactory()->creatorFor(View3DParams::typeName()), &createView3DParams);
    // The default factory and the registry of the view lists must return the same functions, so
    // that a plain list and a view list make the same class from one name.
    EXPECT_EQ(viewStructureTypes().creatorFor(DataViewParams::typeName()), &createDataViewParams);
    EXPECT_EQ(viewStructureTypes().creatorFor(View3DParams::typeName()), &createView3DParams);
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
    // Member positions run up to and including MemberCount, hence the <= in the condition.
    // MemberCount + 1 is the first position past the end, and memberAt() answers it with null
    // instead of throwing.
    for (int position = CursorMeasurements::BeamIndexMember; position <= CursorMeasurements::MemberCount; ++position) {
        const Param *member = point->memberAt(position);
        ASSERT_NE(member, nullptr) << "member " << position;
        EXPECT_EQ(member->parentParam(), point) << "member " << position;
    }
    EXPECT_EQ(point->memberAt(CursorMeasurements::MemberCount + 1), nullptr);
}

// A type name is registered once: a second creator under the name of the
// view structure or of the cursor point raises code 3, and the first one
// goes on making its structure.
TEST_F(DocumentModelTest, aSecondCreatorUnderAStructuresNameIsRefusedWithCodeThree)
{
    registerStartupStructureTypes();
    const struct
    {
        ParamFactory *factory;
        QString typeName;
        // Tells from the dynamic class of the made node which creator ran. The refused creator
        // would make a ParamList, which neither check accepts; the view case also turns down a
        // DataViewParams, so only the plain structure passes.
        std::function<bool(Param *)> madeRight;
    } cases[] = {
        {&viewStructureTypes(), ViewParams::typeName(),
         [](Param *made) { return dynamic_cast<ViewParams *>(made) && !dynamic_cast<DataViewParams *>(made); }},
        {defaultElementFactory(), CursorMeasurements::typeName(),
         [](Param *made) { return dynamic_cast<CursorMeasurements *>(made) != nullptr; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.typeName));
        // 0 means that nothing was thrown. A registration that goes through leaves it at 0 and
        // fails the comparison below.
        int code = 0;
        try {
            c.factory->registerCreator(c.typeName, [](Param *parent, const QString &name) -> Param * {
                return new ParamList(parent, name, 0, ParamList::NoLimit);
            });
        } catch (const HException &error) {
            code = error.code();
        }
        EXPECT_EQ(code, HException::MissingElement);
        ParamLocker locker;
        const std::unique_ptr<Param> made(c.factory->create(ParamSys::rootNode(), QStringLiteral("made"), c.typeName));
        EXPECT_TRUE(c.madeRight(made.get()));
    }
}

// Each list kind has its own registry: a stored element is made only by the
// list it belongs to, under its class's name and the older names it had.
TEST_F(DocumentModelTest, eachRegistryMakesTheTypesOfItsOwnListAndNoOther)
{
    registerConfigurationTypes();
    const struct
    {
        const char *list;
        ParamFactory *registry;
        // Current and older names together, all of which the owning registry must know. The
        // aliases table further down pairs each older name with its current one.
        QStringList typeNames;
    } lists[] = {
        {"scans",
         &scanTypes(),
         {BeamScan::typeName(), QLatin1String(kBeamScanKey), TfmScan::typeName(), QLatin1String(kTfmScanKey),
          SecondaryTfmScan::typeName(), SettingsGroupAlpha::typeName(), SettingsGroupBeta::typeName(),
          ScanTypeOmega::typeName(), FmcScan::typeName()}},
        {"probes",
         &probeTypes(),
         {ProbeVariantAlpha::typeName(), ProbeVariantBeta::typeName(), ProbeVariantGamma::typeName(),
          ProbeVariantDelta::typeName(), QLatin1String(kProbeVariantGammaKey), QLatin1String(kProbeVariantDeltaKey)}},
        {"wedges",
         &wedgeTypes(),
         {WedgeVariantAlpha::typeName(), WedgeVariantAlphaDerived::typeName(), WedgeVariantBeta::typeName(),
          WedgeVariantAlphaDerived::noWedgeTypeName()}},
        {"welds",
         &groupTypes(),
         {QuadGroupAlpha::typeName(), QuadGroupAlphaX::typeName(), QuadGroupAlphaY::typeName(),
          QuadGroupAlphaZ::typeName(), QuadGroupBeta::typeName(), QuadGroupBetaW::typeName(),
          QuadGroupBetaX::typeName(), QuadGroupBetaY::typeName(), QuadGroupBetaZ::typeName()}},
    };
    // Asks every registry for the names of every list. A creator must come back exactly when the
    // asking registry is the owner: the scan registry finds BeamScan::typeName() but returns null
    // for WedgeVariantAlpha::typeName(), and the wedge registry the other way round.
    for (const auto &owner : lists) {
        for (const auto &asking : lists) {
            for (const QString &typeName : owner.typeNames) {
                SCOPED_TRACE(std::string(asking.list) + " asked for " + qPrintable(typeName));
                EXPECT_EQ(asking.registry->creatorFor(typeName) != nullptr, asking.registry == owner.registry);
            }
        }
    }
    // The older names make the class of today's name.
    const struct
    {
        ParamFactory *registry;
        QString older;
        QString current;
    } aliases[] = {
        {&scanTypes(), QLatin1String(kBeamScanKey), BeamScan::typeName()},
        {&scanTypes(), QLatin1String(kTfmScanKey), TfmScan::typeName()},
        {&probeTypes(), QLatin1String(kProbeVariantGammaKey), ProbeVariantGamma::typeName()},
        {&probeTypes(), QLatin1String(kProbeVariantDeltaKey), ProbeVariantDelta::typeName()},
        {&wedgeTypes(), WedgeVariantAlphaDerived::noWedgeTypeName(), WedgeVariantAlphaDerived::typeName()},
    };
    for (const auto &alias : aliases) {
        SCOPED_TRACE(qPrintable(alias.older));
        // Two null results would be equal as well. The loops above rule that out, since each name
        // used here is also in the lists table and must have a creator in its own registry.
        EXPECT_EQ(alias.registry->creatorFor(alias.older), alias.registry->creatorFor(alias.current));
    }
}

} // namespace
