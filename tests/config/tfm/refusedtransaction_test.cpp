// A refused transaction and the computed members of the TFM settings and of
// the FMC scan: each may have computed from the refused values inside the
// transaction, and afterwards gives what the restored settings give.

#include "config/fmc/fmcreconstructionnodes.h"
#include "config/fmc/fmcscanparams.h"
#include "config/fmc/fmcscanvariants.h"
#include "config/fmc/windowoutline.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/lawrecord.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionangles.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/paramlocker.h"
#include "param/enums/propagationmode.h"

#include "common/loggederrors.h"
#include "common/refusingnode.h"

#include "../fmc/fakereconstructionlibrary.h"
#include "../fmc/fmcscanfixture.h"
#include "common/probewedge.h"

#include <functional>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// The FMC scan of the fixture over a library of fixed answers.
class RefusedTransactionTest : public FmcScanFixture
{
protected:
    // Both lists hold eight answers, and each latest value is above the earliest one at the same
    // place. The refuser sits beside the scans, outside the settings under test, so it can refuse
    // a transaction without changing any of them.
    void beforeScan() override
    {
        library.latest = {40, 52, 45, 47, 50, 41, 39, 60};
        library.earliest = {10, 12, 11, 30, 13, 9, 8, 20};
        refuser = new RefusingNode(scans->parentParam(), QStringLiteral("refuser"));
    }

    // To 3 on purpose: a leaf that holds 3 is rolled back in the last pass
    // of a refusal, after the computed leaves that read the nodes computed
    // from it.
    void shortenTransmitRange()
    {
        fmc->element()->child(QStringLiteral("lastActiveElementTx"))->setValueFromVariant(3);
    }

    void combineModes()
    {
        fmc->tfm()->intermodeToggle()->setValue(true);
        fmc->tfm()->propagationMode(1)->setValue(TLPropagationMode);
    }

    void addWedge()
    {
        auto *probe = static_cast<ProbeConfig *>(probeA);
        setProbeWedgeClass(probe, WedgeParams::typeName());
        // The wedge position is fetched after the class is set, so the angle goes to the position
        // of the new wedge.
        probe->wedgePosition()->rotationZ()->setValue(wedgeposition::kReferenceAngle);
    }

    static QString textOf(const QVector<qint32> &values)
    {
        QStringList texts;
        for (const qint32 value : values)
            texts << QString::number(value);
        return texts.join(QLatin1Char(','));
    }

    FakeReconstructionLibrary library;
    RefusingNode *refuser = nullptr;
};

TEST_F(RefusedTransactionTest, everyComputedMemberGivesWhatTheRestoredSettingsGive)
{
    // A case reduces its computed member to a text, so that one loop can compare mode lists,
    // counts, records and points alike.
    struct Case
    {
        const char *what;
        // Committed before the case, and kept for the cases after it.
        std::function<void()> prepare;
        // Made in the transaction that is refused.
        std::function<void()> change;
        // Called three times for a case: before the change, inside the transaction that is
        // refused, and after the refusal.
        std::function<QString()> read;
    };
    TfmConfig *tfm = fmc->tfm();
    const Case cases[] = {
        {"the active modes", nullptr, [this] { combineModes(); },
         [tfm] { return textOf(tfm->activePropagationModes()->modes()); }},
        {"the text of the modes", nullptr, [this] { combineModes(); },
         [tfm] { return tfm->propagationModesText()->value(); }},
        {"the deepest end of the region, which a single direct mode extends", nullptr, [this] { combineModes(); },
         [tfm] { return QString::number(tfm->roiMaxDepth()->maximum()); }},
        {"the acquisition set-up", nullptr, [this] { shortenTransmitRange(); },
         [this] {
             const TfmElementSet set = fmc->acquisitionSetup()->elementSet();
             // Joins the size and the pair distance, so a set restored in one of them but not in
             // the other still fails.
             return QStringLiteral("%1 elements, aperture %2").arg(set.size()).arg(set.maximumPairDistance());
         }},
        {"the beam records", nullptr, [this] { shortenTransmitRange(); },
         [this] {
             return QStringLiteral("%1 beams, status %2")
                 .arg(fmc->fmcBeamRecords()->fmcRecords().size())
                 .arg(fmc->fmcBeamRecords()->status().code);
         }},
        {"the element records", nullptr, [this] { shortenTransmitRange(); },
         [this] {
             QStringList texts;
             for (const LawRecord &record : fmc->elementRecords()->lawRecords())
                 texts << QStringLiteral("%1/%2").arg(record.transmit.usedElements).arg(record.receive.usedElements);
             return texts.join(QLatin1Char(','));
         }},
        {"the grid's rows and columns", nullptr,
         [tfm] {
             // Halving the present value changes the grid without relying on a particular default,
             // and finer steps over the same region need more points.
             tfm->roiDepthResolution()->setValue(tfm->roiDepthResolution()->value() / 2.0);
             tfm->roiIndexResolution()->setValue(tfm->roiIndexResolution()->value() / 2.0);
         },
         [this] {
             return QStringLiteral("%1 x %2").arg(fmc->depthPointCount()->value()).arg(fmc->indexPointCount()->value());
         }},
        {"the normalisation factors", nullptr, [this] { fmc->normalisationExponent()->setValue(SevenWayChoiceB(0)); },
         [this] {
             QStringList texts;
             for (const float factor : fmc->normalisationFactors()->factors())
                 texts << QString::number(double(factor), 'g', 9);
             return texts.join(QLatin1Char(','));
         }},
        // Last: the wedge stays.
        {"the window's outline", [this] { addWedge(); },
         [this] { fmc->depthWindowExtent()->setValue(fmc->depthWindowExtent()->value() / 2.0); },
         [this] {
             QStringList texts;
             for (const Point2D &point : fmc->windowOutline()->points())
                 texts << QStringLiteral("%1 %2").arg(point.x()).arg(point.y());
             return texts.join(QLatin1Char(','));
         }},
    };
    // Each case runs through separate transactions: an optional preparation, a read of the
    // committed result, the refused change, and a last read. The refused one must leave the
    // settings as they were, because the next case starts from them.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // An empty std::function converts to false, so the cases given a null preparation skip
        // this transaction.
        if (c.prepare) {
            ParamLocker locker;
            c.prepare();
        }
        // Declared outside the block because the reading transaction has to end before the change
        // begins, while the text is still needed for both comparisons.
        QString committed;
        {
            ParamLocker locker;
            committed = c.read();
        }
        {
            ParamLocker locker;
            c.change();
            // This read does more than check the change: it makes the member compute from values
            // that are about to be refused. Without it no outdated result could be left over, and
            // the last comparison would pass without testing anything.
            EXPECT_NE(c.read(), committed) << "the change shows inside the transaction";
            // Comes last, after the member has computed. The refusal itself takes place when the
            // locker goes out of scope at the end of this block.
            refuser->notifyChanged();
        }
        // Has to stand after the block, since messages from the refusal could not be there before
        // the transaction has ended.
        EXPECT_EQ(takeLoggedErrors(), QStringList()) << "the refusal logs nothing";
        ParamLocker locker;
        // Read in a new transaction, where the member must give the text of the restored settings.
        // A result kept from the refused transaction would differ, as the check inside it has
        // shown.
        EXPECT_EQ(c.read(), committed) << "not what the refused transaction gave";
    }
}

} // namespace
