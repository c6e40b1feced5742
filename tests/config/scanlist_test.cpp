// The scan list hands out its scans as the scan element base, by key or all
// at once, and neither hands out nor accepts a node of another class.

#include "config/registeredtypes.h"
#include "config/scanlist.h"
#include "config/scantypes.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramtypeexception.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamException;
using hmi::param::ParamLocker;
using hmi::param::ParamTypeException;

class ScanListTest : public ParamTreeTest
{
};

TEST_F(ScanListTest, aScanIsReachedByItsKeyAsTheScanElementBase)
{
    // The locker is declared first, so it is destroyed last: the list and its scans go away while
    // the lock is still held.
    ParamLocker locker;
    ScanList scans(root(), QStringLiteral("scans"));
    EXPECT_TRUE(scans.childListOf().isEmpty());
    Param *fmc = scans.createElement(QStringLiteral("fmc"), FmcScan::typeName());
    Param *omega = scans.createElement(QStringLiteral("omega"), ScanTypeOmega::typeName());
    Param *holder = scans.createElement(QStringLiteral("group"), SettingsGroupAlpha::typeName());

    // typedChild hands out the element base, so scanKind() needs no cast. Comparing the pointers
    // shows that it is the created node itself.
    KindTaggedNode *found = scans.typedChild(QStringLiteral("fmc"));
    EXPECT_EQ(found, fmc);
    EXPECT_EQ(found->scanKind(), 5);
    EXPECT_EQ(scans.typedChild(QStringLiteral("omega"))->scanKind(), 6);
    EXPECT_EQ(scans.typedChild(QStringLiteral("group"))->scanKind(), 3) << "a settings-group holder is a scan too";
    // An unknown key throws instead of giving null, so the calls above may use the result
    // directly.
    EXPECT_THROW(scans.typedChild(QStringLiteral("missing")), ParamException);

    const QList<KindTaggedNode *> all = scans.childListOf();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(0), fmc);
    EXPECT_EQ(all.at(1), omega);
    EXPECT_EQ(all.at(2), holder);
}

TEST_F(ScanListTest, aNodeOfAnotherClassIsNeitherHandedOutNorValid)
{
    ParamLocker locker;
    ScanList scans(root(), QStringLiteral("scans"));
    scans.createElement(QStringLiteral("tfm"), TfmScan::typeName());
    QString message(QLatin1String(""));
    EXPECT_TRUE(scans.checkCount(false, &message)) << message.toStdString();

    // A probe put among the scans.
    auto *stranger = new ProbeConfig(nullptr, QStringLiteral("stranger"));
    // The constructor logs its error because it gets no parent. It is taken before the adoption,
    // so that it counts for the constructor alone.
    EXPECT_EQ(takeLoggedErrors().size(), 1) << "a probe outside a probe list has no index";
    // Adoption does not look at the class. The stranger shows up afterwards: typedChild throws for
    // it, childListOf leaves it out and counts just the TFM scan, and checkCount fails with a
    // message that names the key, the class found and the class wanted.
    scans.adoptElement(stranger);
    EXPECT_THROW(scans.typedChild(QStringLiteral("stranger")), ParamTypeException<KindTaggedNode>);
    EXPECT_EQ(scans.childListOf().size(), 1);
    EXPECT_FALSE(scans.checkCount(false, &message));
    EXPECT_TRUE(message.contains(QLatin1String("'stranger'"))) << message.toStdString();
    EXPECT_TRUE(message.contains(ProbeConfig::typeName())) << message.toStdString();
    EXPECT_TRUE(message.contains(KindTaggedNode::typeName())) << message.toStdString();
    // The untyped child() is used here because typedChild would throw for this node.
    scans.remove(scans.child(QStringLiteral("stranger")));
}

} // namespace
