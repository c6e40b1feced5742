// The four registered probe types fix their element arrangement and kind;
// the dual-mode probe keeps its element square, and the single-element ones
// show their user type beside their label.

#include "config/probe/probeidentityleaves.h"
#include "config/probe/probelist.h"
#include "config/probe/probevariantdelta.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

// Probes of the registered types are made through made() and examined through their members: the
// fixed element counts and kind, the link between the two element sizes, and the displayed text.
// made() takes no lock itself, so each case holds a ParamLocker before calling it. The probes of
// one case gather in one list, which made() creates at its first call.
class ProbeVariantsTest : public ParamTreeTest
{
protected:
    ProbeConfig *made(const QString &type)
    {
        if (!probes)
            probes = new ProbeList(root(), QStringLiteral("probes"));
        return dynamic_cast<ProbeConfig *>(probes->append(type));
    }
    static double number(ProbeConfig *probe, const char *key)
    {
        // The key must name a Leaf, as the cast is unchecked; the value is converted to double,
        // element counts included.
        return static_cast<Leaf *>(probe->child(QLatin1String(key)))->variantValue().toDouble();
    }

    ProbeList *probes = nullptr;
};

TEST_F(ProbeVariantsTest, eachTypeFixesItsArrangementAndKind)
{
    // The arrangement, kind and placement expected of each type; a negative count along means that
    // the type does not fix it.
    const struct
    {
        QString type;
        int kind;
        double rows;
        // -1: left to the probe
        double along;
        bool placesByFootprint;
    } cases[] = {
        {ProbeVariantAlpha::typeName(), 1, 1, -1, false},
        {ProbeVariantBeta::typeName(), 2, 2, -1, false},
        {ProbeVariantGamma::typeName(), 3, 1, 1, true},
        {ProbeVariantDelta::typeName(), 4, 1, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        ParamLocker locker;
        ProbeConfig *probe = made(c.type);
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->probeKind(), c.kind);
        EXPECT_EQ(int(probe->kindMember()->value()), c.kind) << "the kind member computes the variant's kind";
        EXPECT_EQ(number(probe, "nbElementsDim2"), c.rows);
        // Alpha and Beta are skipped here; Gamma and Delta must have one element and start at
        // element 0.
        if (c.along >= 0) {
            EXPECT_EQ(number(probe, "nbElementsDim1"), c.along);
            EXPECT_EQ(number(probe, "firstElement"), 0.0);
        }
        EXPECT_EQ(probe->usesWedgePlacement(), c.placesByFootprint);
    }
    // Read after the loop, so it covers the making of all four probes.
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

TEST_F(ProbeVariantsTest, theDualModeProbesSecondSizeFollowsItsFirst)
{
    ParamLocker locker;
    ProbeConfig *probe = made(ProbeVariantDelta::typeName());
    ASSERT_TRUE(probe);
    auto *along = static_cast<Leaf *>(probe->child(QStringLiteral("elementSizeDim1")));
    auto *across = static_cast<Leaf *>(probe->child(QStringLiteral("elementSizeDim2")));
    EXPECT_DOUBLE_EQ(across->variantValue().toDouble(), along->variantValue().toDouble()) << "from construction on";

    ASSERT_TRUE(along->setValueFromVariant(7.5));
    EXPECT_DOUBLE_EQ(across->variantValue().toDouble(), 7.5);

    // Sets the second size apart from the first. It is brought back at the next change of the
    // first, from 7.5 to 8, and not by this call.
    across->setValueFromVariant(3.0);
    ASSERT_TRUE(along->setValueFromVariant(8.0));
    EXPECT_DOUBLE_EQ(across->variantValue().toDouble(), 8.0) << "a change of the second alone is undone";

    ProbeConfig *single = made(ProbeVariantGamma::typeName());
    auto *singleAcross = static_cast<Leaf *>(single->child(QStringLiteral("elementSizeDim2")));
    const double before = singleAcross->variantValue().toDouble();
    // Adding 1 to the second size gives the first a value that certainly differs from it, so a
    // link between the two would show.
    static_cast<Leaf *>(single->child(QStringLiteral("elementSizeDim1")))->setValueFromVariant(before + 1.0);
    EXPECT_DOUBLE_EQ(singleAcross->variantValue().toDouble(), before) << "the single-element probe keeps its own";
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

TEST_F(ProbeVariantsTest, aSingleElementProbeShowsItsLabelAndUserType)
{
    for (const QString &type : {ProbeVariantGamma::typeName(), ProbeVariantDelta::typeName()}) {
        SCOPED_TRACE(type.toStdString());
        ParamLocker locker;
        ProbeConfig *probe = made(type);
        ASSERT_TRUE(probe);
        const int userType = int(probe->userTypeMember()->value());
        // Both types use Gamma's separator between the computed label and the user type's label.
        EXPECT_EQ(probe->displayText(),
                  probe->computedLabel() + ProbeVariantGamma::displayTextSeparator() + UserTypeLeaf::label(userType));
        // Without this, the comparison above would also hold for a user type that has no label to
        // show.
        EXPECT_FALSE(UserTypeLeaf::label(userType).isEmpty());
    }
}

} // namespace
