// The scan list hands out its scans as the scan element base, by key or all
// at once, and neither hands out nor accepts a node of another class; it
// bounds the scans by kind and by transmitting probe, and a transaction that
// breaks a bound is rejected with nothing lost.

#include "config/registeredtypes.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramtypeexception.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

#include "../scanfixture.h"

#include <vector>

namespace {

using hmi::param::Param;
using hmi::param::ParamException;
using hmi::param::ParamLocker;
using hmi::param::ParamTypeException;

// These tests build a bare list directly below the root, with no fixture-made scan list around it.
class ScanListTest : public ParamTreeTest
{
};

TEST_F(ScanListTest, aScanIsReachedByItsKeyAsTheScanElementBase)
{
    ParamLocker locker;
    // On the stack and declared after the locker, so the list and its scans are destroyed before
    // the lock is released.
    ScanList scans(root(), QStringLiteral("scans"));
    EXPECT_TRUE(scans.childListOf().isEmpty());
    Param *fmc = scans.createElement(QStringLiteral("fmc"), FmcScan::typeName());
    Param *omega = scans.createElement(QStringLiteral("omega"), ScanTypeOmega::typeName());
    Param *holder = scans.createElement(QStringLiteral("group"), SettingsGroupAlpha::typeName());

    KindTaggedNode *found = scans.typedChild(QStringLiteral("fmc"));
    EXPECT_EQ(found, fmc);
    EXPECT_EQ(found->scanKind(), 5);
    EXPECT_EQ(scans.typedChild(QStringLiteral("omega"))->scanKind(), 6);
    EXPECT_EQ(scans.typedChild(QStringLiteral("group"))->scanKind(), 3) << "a settings-group holder is a scan too";
    // An unknown key throws; callers do not get a null pointer to test for.
    EXPECT_THROW(scans.typedChild(QStringLiteral("missing")), ParamException);

    // The list comes in the order of creation, which the three checks below rely on.
    const QList<KindTaggedNode *> all = scans.childListOf();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(0), fmc);
    EXPECT_EQ(all.at(1), omega);
    EXPECT_EQ(all.at(2), holder);
}

// The list takes in a node of another class without complaint. The three ways of looking at it
// then differ: access by key throws, the list of all scans leaves it out, and the count check
// fails with a reason that names the key, the class found and the class expected.
TEST_F(ScanListTest, aNodeOfAnotherClassIsNeitherHandedOutNorValid)
{
    ParamLocker locker;
    ScanList scans(root(), QStringLiteral("scans"));
    scans.createElement(QStringLiteral("tfm"), TfmScan::typeName());
    QString message(QLatin1String(""));
    EXPECT_TRUE(scans.checkCount(false, &message)) << message.toStdString();

    // A probe put among the scans.
    auto *stranger = new ProbeConfig(nullptr, QStringLiteral("stranger"));
    EXPECT_EQ(takeLoggedErrors().size(), 1) << "a probe outside a probe list has no index";
    scans.adoptElement(stranger);
    EXPECT_THROW(scans.typedChild(QStringLiteral("stranger")), ParamTypeException<KindTaggedNode>);
    EXPECT_EQ(scans.childListOf().size(), 1);
    EXPECT_FALSE(scans.checkCount(false, &message));
    EXPECT_TRUE(message.contains(QLatin1String("'stranger'"))) << message.toStdString();
    EXPECT_TRUE(message.contains(ProbeConfig::typeName())) << message.toStdString();
    EXPECT_TRUE(message.contains(KindTaggedNode::typeName())) << message.toStdString();
    // Removed before the lock is released, so that no invalid list is left at the end of the
    // transaction.
    scans.remove(scans.child(QStringLiteral("stranger")));
}

// Here the fixture supplies the list as scans, together with appendScan, and the bounds of an
// instrument apply.
class ScanListRulesTest : public ScanFixture
{
};

// append() is given only the type and finds the key itself, so two scans of one type can stand
// side by side and each is still reached by its own key.
TEST_F(ScanListRulesTest, scansAreMadeByTypeNameUnderKeysOfTheirOwn)
{
    ParamLocker locker;
    Param *first = scans->append(BeamScan::typeName());
    Param *second = scans->append(BeamScan::typeName());
    ASSERT_NE(dynamic_cast<BeamScan *>(first), nullptr);
    ASSERT_NE(dynamic_cast<BeamScan *>(second), nullptr);
    EXPECT_NE(first->objectName(), second->objectName());
    EXPECT_EQ(scans->typedChild(second->objectName()), second);
    EXPECT_EQ(scans->maximumCount(), 4u) << "the default of the instrument";
}

// The number is the position counted from 1 and is worked out when the text is asked for: the same
// FMC scan reads 2 behind the beam scan and 1 once that is gone.
TEST_F(ScanListRulesTest, aScanShowsItsNumberInTheListAndItsType)
{
    ParamLocker locker;
    appendScan<BeamScan>();
    FmcScan *second = appendScan<FmcScan>();
    const QString label = second->displayText();
    EXPECT_TRUE(label.startsWith(QLatin1String("Scan 2 ("))) << label.toStdString();
    EXPECT_TRUE(label.contains(second->scanParameters()->userType()->displayText())) << label.toStdString();
    scans->remove(scans->childAt(0));
    EXPECT_TRUE(second->displayText().startsWith(QLatin1String("Scan 1"))) << "renumbered";
}

// Three transactions in turn: the first leaves a beam and a TFM scan, the second breaks a bound
// and is undone when its lock ends, the third looks at the result.
TEST_F(ScanListRulesTest, aRemovalInARejectedTransactionLosesNothing)
{
    QString key;
    {
        ParamLocker locker;
        BeamScan *scan = appendScan<BeamScan>();
        // A value set by hand, so the last check can tell the restored scan from a newly made beam
        // scan.
        scan->scanParameters()->startPath()->setValue(2.5);
        // The key is kept, not the pointer, since the node is removed below and looked up again
        // later.
        key = scan->objectName();
        appendScan<TfmScan>();
    }
    {
        ParamLocker locker;
        scans->remove(scans->typedChild(key));
        // Beside the TFM scan at most one more scan is possible.
        appendScan<BeamScan>();
        appendScan<BeamScan>();
        // While the lock is held the list may break its bounds: the TFM scan and two beam scans
        // are all there. The verdict falls when the lock is released.
        EXPECT_EQ(scans->childCount(), 3);
    }
    ParamLocker locker;
    ASSERT_EQ(scans->childCount(), 2);
    auto *back = dynamic_cast<BeamScan *>(scans->typedChild(key));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->scanParameters()->startPath()->value(), 2.5);
    EXPECT_EQ(scans->childAt(0), back) << "in its place";
}

// One row of the table: the scans are appended in the order given, and the refusal is matched as a
// part of the message.
struct ScanListCase
{
    const char *what;
    std::vector<std::pair<QString, const char *>> scans; // type, transmitting probe
    const char *refusal;                                 // part of the reason; null: valid
};

// The rows stand in pairs around a limit: four array scans pass and a fifth fails, two
// single-element scans pass and a third fails. Beside a TFM scan one beam scan passes and two
// fail, yet a beam and an FMC scan pass, as only the beam scan is counted. In the last row the two
// scans differ in class, and sharing transmitter A is enough for a refusal.
TEST_F(ScanListRulesTest, theInstrumentBoundsTheScansByKind)
{
    const QString beam = BeamScan::typeName();
    const QString fmc = FmcScan::typeName();
    const QString tfm = TfmScan::typeName();
    const QString single = SettingsGroupBeta::typeName();
    const QString other = SettingsGroupAlpha::typeName();
    const std::vector<ScanListCase> cases = {
        {"four array scans", {{beam, "A"}, {beam, "A"}, {fmc, "A"}, {fmc, "A"}}, nullptr},
        {"a fifth array scan", {{beam, "A"}, {beam, "A"}, {fmc, "A"}, {fmc, "A"}, {fmc, "A"}}, "expected 0 to 4"},
        {"two single-element scans", {{single, "A"}, {other, "B"}}, nullptr},
        {"a third one", {{single, "A"}, {other, "B"}, {single, "B"}}, "At most 2 single-element"},
        {"a TFM scan with one more", {{tfm, "A"}, {beam, "A"}}, nullptr},
        {"a TFM scan with two more", {{tfm, "A"}, {beam, "A"}, {beam, "A"}}, "beside a TFM scan"},
        {"FMC scans do not count beside a TFM scan", {{tfm, "A"}, {beam, "A"}, {fmc, "A"}}, nullptr},
        {"two TFM scans", {{tfm, "A"}, {tfm, "A"}}, "Too many TFM"},
        {"array and single-element scans", {{beam, "A"}, {single, "B"}}, "cannot be acquired together"},
        {"two single-element scans of one transmitter", {{single, "A"}, {other, "A"}}, "The probe A transmits"},
    };
    for (const ScanListCase &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        for (const auto &scan : c.scans) {
            auto *node = dynamic_cast<KindTaggedNode *>(scans->append(scan.first));
            // The transmitter is named explicitly, because otherwise the rows with single-element
            // scans could fail over a shared probe and not over the rule they test.
            node->scanParameters()->probeNameTx()->setValue(QString::fromLatin1(scan.second));
        }
        QString message(QLatin1String(""));
        EXPECT_EQ(scans->checkCount(false, &message), c.refusal == nullptr) << message.toStdString();
        if (c.refusal) {
            EXPECT_TRUE(message.contains(QLatin1String(c.refusal))) << message.toStdString();
        }
        // The reason is optional, and leaving it out must not change the verdict.
        EXPECT_TRUE(scans->checkCount(false, nullptr) == (c.refusal == nullptr)) << "no reason asked for";
        // Emptied under the same lock, so a row that breaks a bound is not rejected on release and
        // the next row starts with no scans.
        scans->clear();
    }
}

} // namespace
