// The block wedge (type 2) and the flat-part wedge (type 0) on a real probe of
// a configuration: how they are built from the probe's footprint, how they
// follow it, the block's height rule and which members the flat-part wedge
// lets the user edit.

#include "config/configroot.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/wedge/wedgesurroundings.h"
#include "config/wedge/wedgevariantalphaderived.h"

#include "param/core/paramfactory.h"
#include "param/core/paramlocker.h"
#include "param/core/preferencesnode.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

#include <QVariant>

#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

constexpr double kMargin = WedgeVariantAlpha::footprintMargin;

class WedgeVariantAlphaTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
        file = new Param(root(), QStringLiteral("file"));
        // Built under file, which is the only node that TearDown deletes itself.
        configuration = new ConfigRoot(file, QStringLiteral("config"), QStringLiteral("P1"));
        ProbeList *probes = configuration->probes();
        if (probes->count() < 1)
            probes->append(ProbeConfig::typeName());
        probe = static_cast<ProbeConfig *>(probes->childAt(0));
        // Checked at the end of the setup, so that errors found at the end of a test belong to
        // that test.
        EXPECT_EQ(takeLoggedErrors(), QStringList());
    }
    void TearDown() override
    {
        {
            // The inner block ends the lock before the base class tears down the rest of the tree.
            ParamLocker locker;
            delete file;
        }
        ParamTreeTest::TearDown();
    }

    // The probe's only wedge, a new one of the type: a replaced wedge would
    // hand its values on.
    WedgeParams *wedgeOfType(int type)
    {
        ParamLocker locker;
        PartGeometryBoundList *wedges = probe->wedgeList();
        // Each removal shortens the list, so the loop takes the first element until none is left.
        // The list must be empty before the new wedge is created, or childAt(0) would still be an
        // older one.
        while (wedges->count() > 0)
            wedges->remove(wedges->childAt(0));
        wedges->createElement(PartGeometryBoundList::wedgeKey(), WedgeParams::typeNameForValue(type));
        return probe->wedge();
    }

    // Reads the probe at the time of the call, so after growFootprint() it gives the new size. The
    // key must name a child of the probe, since the result is not checked for null.
    double footprint(const char *key) { return probe->child(QLatin1String(key))->variantValue().toDouble(); }
    // A new footprint: more elements along and across the array.
    void growFootprint()
    {
        ParamLocker locker;
        // Both counts are above the 32 and 2 that the following test sets at the start of each
        // case, so the footprint grows in both directions.
        probe->child(QStringLiteral("nbElementsDim1"))->setValueFromVariant(64u);
        probe->child(QStringLiteral("nbElementsDim2"))->setValueFromVariant(4u);
    }
    static double read(Param *leaf) { return leaf->variantValue().toDouble(); }

    Param *file = nullptr;
    ConfigRoot *configuration = nullptr;
    ProbeConfig *probe = nullptr;
};

TEST_F(WedgeVariantAlphaTest, theBlockAndTheFlatPartWedgeAreBuiltFromTheProbesFootprint)
{
    const struct
    {
        int type;
        double margin;
        double height;
    } cases[] = {
        {2, kMargin, WedgeVariantAlpha::blockHeight},
        {0, 0.0, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        WedgeParams *wedge = wedgeOfType(c.type);
        ParamLocker locker;
        EXPECT_EQ(wedge->wedgeKind(), c.type);
        EXPECT_EQ(int(wedge->type()->value()), c.type) << "the type is the class's";
        // The block is larger than the footprint by the margin, while the flat-part wedge has a
        // margin of 0.0 and so exactly the footprint's size.
        EXPECT_DOUBLE_EQ(read(wedge->width()), footprint("width") + c.margin);
        EXPECT_DOUBLE_EQ(read(wedge->length()), footprint("length") + c.margin);
        EXPECT_DOUBLE_EQ(read(wedge->height()), c.height);
        EXPECT_DOUBLE_EQ(read(wedge->cutAngle()), 0.0);
        EXPECT_DOUBLE_EQ(read(wedge->refractedAngle()), 0.0);
        EXPECT_DOUBLE_EQ(read(wedge->roofAngle()), 0.0);
        EXPECT_FALSE(wedge->customizeWedge()->value()) << "a wedge of a probe starts from the probe";
        if (c.type == 2) {
            EXPECT_DOUBLE_EQ(read(wedge->backHeight()), c.height) << "the back is as high as the block";
        }
        if (c.type == 0) {
            // A tolerance is given because EXPECT_DOUBLE_EQ against zero allows practically no
            // rounding error. With no margin around the probe, its distances to the wedge's edges
            // come out as zero.
            EXPECT_NEAR(read(wedge->probeBackDistance()), 0.0, 1e-12);
            EXPECT_DOUBLE_EQ(read(wedge->probeSideDistance()), 0.0);
            EXPECT_DOUBLE_EQ(read(wedge->probeInset()), 0.0);
        }
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

TEST_F(WedgeVariantAlphaTest, theWedgesFollowTheFootprintAsTheirTypeAndCustomizationSay)
{
    const struct
    {
        const char *what;
        int type;
        bool customized;
        // Customizing stops only the block from following: the flat-part wedge takes the new
        // footprint either way.
        bool follows;
        double margin;
    } cases[] = {
        {"a block", 2, false, true, kMargin},
        {"a customized block", 2, true, false, 0.0},
        {"a flat-part wedge", 0, false, true, 0.0},
        {"a customized flat-part wedge", 0, true, true, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            // The case before left 64 and 4 elements. Without going back to the smaller counts,
            // the footprint would not grow from the second case on.
            probe->child(QStringLiteral("nbElementsDim1"))->setValueFromVariant(32u);
            probe->child(QStringLiteral("nbElementsDim2"))->setValueFromVariant(2u);
        }
        // Made after the counts are reset, so that its first size comes from the small footprint.
        WedgeParams *wedge = wedgeOfType(c.type);
        double width = 0.0;
        double length = 0.0;
        {
            ParamLocker locker;
            // Set before the sizes are read, so that the remembered width and length are those of
            // the wedge in its customized state.
            wedge->customizeWedge()->setValue(c.customized);
            width = read(wedge->width());
            length = read(wedge->length());
        }
        growFootprint();
        ParamLocker locker;
        // For the customized block the margin here is 0.0 while its length still includes kMargin,
        // so the footprint has to grow by more than the margin. That keeps the old and the new
        // size clearly apart.
        ASSERT_GT(footprint("length") + c.margin, length) << "the footprint grew";
        // A wedge that does not follow must still have the width remembered before the growth, not
        // merely some width other than the new one.
        EXPECT_DOUBLE_EQ(read(wedge->width()), c.follows ? footprint("width") + c.margin : width);
        EXPECT_DOUBLE_EQ(read(wedge->length()), c.follows ? footprint("length") + c.margin : length);
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

// The registry makes each wedge type's class under its type name, and the
// flat-part wedge also under its second name.
TEST_F(WedgeVariantAlphaTest, theRegistryMakesTheWedgeClassOfEachName)
{
    const struct
    {
        QString name;
        int type;
    } cases[] = {
        {WedgeParams::typeNameForValue(0), 0},
        {WedgeParams::typeNameForValue(1), 1},
        {WedgeParams::typeNameForValue(2), 2},
        {WedgeVariantAlphaDerived::noWedgeTypeName(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        ParamLocker locker;
        PartGeometryBoundList *wedges = probe->wedgeList();
        while (wedges->count() > 0)
            wedges->remove(wedges->childAt(0));
        // The pointer owns the wedge although the list is its parent, and it is declared after the
        // locker, so each wedge is destroyed under the lock at the end of its pass.
        std::unique_ptr<Param> made(wedgeTypes().create(wedges, QStringLiteral("made"), c.name));
        // create() returns a plain Param, so the cast also checks that the name led to a wedge
        // class.
        auto *wedge = dynamic_cast<WedgeParams *>(made.get());
        ASSERT_NE(wedge, nullptr);
        EXPECT_EQ(wedge->wedgeKind(), c.type);
        // The last row is the telling one: a wedge made under the second name reports
        // typeNameForValue(0), so the second name is accepted for making one but not given back.
        EXPECT_EQ(wedge->elementTypeName(), WedgeParams::typeNameForValue(c.type)) << "written under its own name";
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

TEST_F(WedgeVariantAlphaTest, editingTheBlocksHeightSetsItsBackHeight)
{
    WedgeParams *wedge = wedgeOfType(2);
    {
        ParamLocker locker;
        // Only the height is written. The back height is read under a later lock, so the value
        // there has come from the wedge's own rule.
        wedge->height()->setValue(33.0);
    }
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(read(wedge->backHeight()), 33.0);
}

TEST_F(WedgeVariantAlphaTest, theFlatPartWedgeLetsTheUserEditOnlyItsAngles)
{
    WedgeParams *flat = wedgeOfType(0);
    ParamLocker locker;
    for (const QString &key : WedgeVariantAlphaDerived::fixedKeys()) {
        SCOPED_TRACE(qPrintable(key));
        Param *member = flat->findChild(key);
        // Stops the test at a key without a member, before the pointer is used.
        ASSERT_NE(member, nullptr);
        EXPECT_FALSE(member->isEnabled());
        EXPECT_FALSE(member->isActive());
        // The identity's own rule asks only for the probe's lock.
        if (key != QLatin1String("manufacturer") && key != QLatin1String("model")) {
            EXPECT_FALSE(member->isEditable());
        }
    }
    // The accessors return pointers of different types, and a braced list in a range loop needs
    // one common type, hence the casts to Param.
    for (Param *member : {static_cast<Param *>(flat->cutAngle()), static_cast<Param *>(flat->roofAngle()),
                          static_cast<Param *>(flat->waveMode())}) {
        SCOPED_TRACE(qPrintable(member->objectName()));
        EXPECT_TRUE(member->isEnabled()) << "the base rule";
    }
    // This empties the list first, so flat and its members must not be used from here on. It also
    // takes a lock while this test holds one, so lockers have to nest.
    WedgeParams *block = wedgeOfType(2);
    for (const QString &key : WedgeVariantAlphaDerived::fixedKeys()) {
        SCOPED_TRACE(qPrintable(key));
        // The diameter is left out of the comparison, so nothing is asserted about it for a block.
        if (key != QLatin1String("diameter")) {
            EXPECT_TRUE(block->findChild(key)->isEnabled()) << "a block keeps them";
        }
    }
}

} // namespace
