// A CIVA pair imported into a scan: the selected sequence's laws become the
// scan's beam records and law records, placed on its probes; a pair cut
// short or whose files do not match is refused, naming the file.

#include "compute/laws/civalawlines.h"
#include "compute/laws/lawfilepair.h"

#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/sequencelaw.h"
#include "config/scan/sequencereadernode.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"
#include "param/values/stringleaf.h"
#include "param/values/valueleaf.h"

#include "common/loggederrors.h"
#include "common/probewedge.h"
#include "compute/laws/civalawtext.h"
#include "config/scan/fixedbeamssolver.h"
#include "config/scanfixture.h"

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using SectionLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;

QString sequenceLawLine(int sequence, int law, int element, double delay, bool transmits = true)
{
    // For example, sequence 1, law 0, element 3 and delay 0.5 give "0;1;0;0;3;0.5;1;1;1". The
    // eighth field is the receiving delay, twice the transmitting one, so that a reader confusing
    // the two sides is caught.
    return QStringLiteral("0;%1;%2;0;%3;%4;%5;%6;1")
        .arg(sequence)
        .arg(law)
        .arg(element)
        .arg(delay)
        .arg(transmits ? 1 : 0)
        .arg(delay * 2);
}

QString sequencePointLine(int sequence, int law, double x)
{
    return QStringLiteral("0;%1;%2;P;%3;0;12").arg(sequence).arg(law).arg(x);
}

// Sequence 0: one law on elements 1 and 2. Sequence 1: three laws stepping
// along elements 3 to 7, each firing its first two elements and receiving on
// all three, their points towards higher x.
const QStringList kSequenceLaws{
    sequenceLawLine(0, 0, 1, 0.1),  sequenceLawLine(0, 0, 2, 0.2),        sequenceLawLine(1, 0, 3, 0.5),
    sequenceLawLine(1, 0, 4, 0.25), sequenceLawLine(1, 0, 5, 0.0, false), sequenceLawLine(1, 1, 4, 0.5),
    sequenceLawLine(1, 1, 5, 0.25), sequenceLawLine(1, 1, 6, 0.0, false), sequenceLawLine(1, 2, 5, 0.5),
    sequenceLawLine(1, 2, 6, 0.25), sequenceLawLine(1, 2, 7, 0.0, false)};
// There has to be one point for each law of a sequence: one for sequence 0 and three for sequence
// 1. The x values of the latter rise from -1 to 1, and the tests rely on that order for entry
// points and angles.
const QStringList kSequencePoints{sequencePointLine(0, 0, 0.0), sequencePointLine(1, 0, -1.0),
                                  sequencePointLine(1, 1, 0.0), sequencePointLine(1, 2, 1.0)};

class ImportedCivaSequenceTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because the probes used below come from it. The lock
        // is then held while the nodes are added and set.
        ScanFixture::SetUp();
        ParamLocker locker;
        auto *inspection = new Param(probes->parentParam(), QStringLiteral("inspection"));
        new SectionLeaf(inspection, QStringLiteral("focalLawsSource"), SequenceReaderNode::customSource);
        // This leaf is kept in a member because one test lowers the channel count to provoke a
        // refusal; 64 is far more than the three elements a law here receives on.
        channels = new SectionLeaf(inspection, QStringLiteral("maxActiveElements"), 64);
        fileName = new StringLeaf(inspection, QStringLiteral("customFocalLawsFilename"));
        laws = new BlobNode(inspection, QStringLiteral("customFocalLawsData"));
        points = new BlobNode(inspection, QStringLiteral("customFocalLawsDataSecond"));
        for (Param *probe : {probeA, probeB}) {
            // Sixteen elements in a single row are what give every beam record 16 entries per
            // side, whatever number of elements its law uses.
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(16u);
            setProbeWedgeClass(static_cast<ProbeConfig *>(probe), WedgeParams::typeName());
        }
    }

    // Stores the pair as an import does and selects the sequence; the caller
    // holds the lock, so that a refusal can be read before it is undone.
    void import(ScanConfig *scan, const QStringList &lawLines, const QStringList &pointLines, int sequence)
    {
        fileName->setValue(QStringLiteral("weld.law"));
        laws->setData(civaLawFileOf(LawFilePair::lawSignature(), lawLines));
        points->setData(civaLawFileOf(LawFilePair::companionSignature(), pointLines));
        static_cast<Leaf *>(scan->element()->child(QStringLiteral("sequenceNumber")))->setValueFromVariant(sequence);
        // The flag is set last, once the file name, both blobs and the sequence number are in
        // place, so that the import is not switched on over half the data.
        scan->sequenceImportedFlag()->setValue(true);
    }

    // Gives an empty string for a valid node and the node's own message for a refused one, so a
    // failed comparison prints the reason.
    static QString invalidity(Param *node)
    {
        QString message = QStringLiteral("");
        return node->isValid(&message) ? QString() : message;
    }

    // These point at nodes that SetUp creates under the inspection node, and are null until it has
    // run.
    SectionLeaf *channels = nullptr;
    StringLeaf *fileName = nullptr;
    BlobNode *laws = nullptr;
    BlobNode *points = nullptr;
};

TEST_F(ImportedCivaSequenceTest, theSelectedSequenceGivesOneRecordOfEachKindPerLaw)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    import(scan, kSequenceLaws, kSequencePoints, 1);
    ImportedSequenceNode *sequence = scan->importedSequence();
    const BeamRecords records = sequence->records();
    ASSERT_EQ(invalidity(sequence), QString());
    ASSERT_EQ(records.size(), 3);
    const LawRecords lawRecords = sequence->lawRecords();
    ASSERT_EQ(lawRecords.size(), 3);
    for (int law = 0; law < 3; ++law) {
        SCOPED_TRACE(law);
        const BeamRecord &record = records.at(law);
        ASSERT_EQ(record.transmit.elements.size(), 16) << "one entry per probe element";
        ASSERT_EQ(record.receive.elements.size(), 16);
        // The file counts elements from 1 and the records from 0. Law 0 fires elements 3 and 4,
        // which are indexes 2 and 3, and also receives on element 5, index 4; each further law
        // moves up by one.
        EXPECT_TRUE(record.transmit.elements.at(2 + law).isUsed());
        EXPECT_TRUE(record.transmit.elements.at(3 + law).isUsed());
        EXPECT_FALSE(record.transmit.elements.at(4 + law).isUsed()) << "received on only";
        EXPECT_TRUE(record.receive.elements.at(4 + law).isUsed());
        EXPECT_FALSE(record.receive.elements.at(5 + law).isUsed());
        // Delays are stored as thousandths of the file's values. The first fired element has 0.5,
        // giving 500; the next has 0.25, which is doubled for receiving and gives 500 again, one
        // index higher.
        EXPECT_EQ(lawRecords.at(law).transmit.delays.at(2 + law), 500);
        EXPECT_EQ(lawRecords.at(law).receive.delays.at(3 + law), 500);
        EXPECT_EQ(lawRecords.at(law).transmit.usedElements, 2);
        EXPECT_EQ(lawRecords.at(law).transmit.firstElement, 2 + law);
    }
    EXPECT_LT(records.at(0).receive.startPoint[0], records.at(2).receive.startPoint[0])
        << "the entry points follow the law points";
    // The ranges span the whole sequence and not a single law. Firing runs from index 2 in the
    // first law to 5 in the last, and receiving ends one higher, at 6.
    EXPECT_EQ(sequence->firstElementTx(), 2);
    EXPECT_EQ(sequence->lastElementTx(), 5);
    EXPECT_EQ(sequence->firstElementRx(), 2);
    EXPECT_EQ(sequence->lastElementRx(), 6);
    EXPECT_EQ(sequence->lawValueE(), 2);
    EXPECT_EQ(sequence->lawValueF(), 3);
}

// A beam scan applying a sequence of three laws sweeps from the first law's
// angle to the last one's.
TEST_F(ImportedCivaSequenceTest, applyingASequenceSweepsFromItsFirstBeamToItsLast)
{
    // The part gives the scan a velocity, so that the laws' rays refract;
    // the scan's own beams are the solver's until the sequence is imported.
    FixedBeamsSolver solver;
    // The solver is declared before the object that installs it, so it is destroyed later and the
    // installed pointer stays valid to the end of the test.
    const ScopedRayPathSolver installed(&solver);
    {
        // The part and the wedge angles are set before the scan is appended, in a block of their
        // own so that the lock is released by then.
        ParamLocker locker;
        new PartConfig(probes->parentParam(), QStringLiteral("part"));
        // Below the critical angle of the part's velocity.
        for (Param *probe : {probeA, probeB})
            static_cast<ProbeConfig *>(probe)->wedge()->cutAngle()->setValue(10.0);
    }
    auto *element = appendScan<BeamScan>();
    auto *scan = static_cast<BeamScanParams *>(element->scanParameters());
    {
        ParamLocker locker;
        import(scan, kSequenceLaws, kSequencePoints, 1);
    }
    const BeamRecords records = scan->importedSequence()->records();
    ASSERT_EQ(records.size(), 3);
    // Word 46 of a record, the receiving side's refracted angle.
    const double first = records.first().receive.further[2];
    // The 18th word of a side, counting from 0, is the refracted angle in degrees. The
    // transmitting side comes first with its 27 words and its element list, so 28 + 18 makes 46.
    const double last = records.last().receive.further[2];
    // The three angles must rise strictly, otherwise the checks on start and stop angle could not
    // tell a correct sweep from a reversed one.
    ASSERT_LT(first, records.at(1).receive.further[2]) << "the points step towards higher x";
    ASSERT_LT(records.at(1).receive.further[2], last);
    {
        ParamLocker locker;
        element->applyImportedSequence();
    }
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(scan->startAngle()->value(), first);
    EXPECT_DOUBLE_EQ(scan->stopAngleUser()->value(), last);
    // The last active elements are indexes from 0 taken over the three laws: element 6 is the
    // highest one fired and element 7 the highest one received on, both in the last law.
    EXPECT_EQ(static_cast<Leaf *>(element->child(QStringLiteral("lastActiveElementTx")))->integerValue(), 5);
    EXPECT_EQ(static_cast<Leaf *>(element->child(QStringLiteral("lastActiveElementRx")))->integerValue(), 6);
}

TEST_F(ImportedCivaSequenceTest, aPairCutShortOrMismatchedIsRefusedNamingTheFile)
{
    QStringList cutLine = kSequenceLaws;
    cutLine[4] = cutLine.at(4).section(QLatin1Char(';'), 0, 7);
    const struct
    {
        const char *what;
        QStringList laws;
        // Without its fourth entry the list still holds the point of sequence 0 but two of
        // sequence 1, hence "2 points for the 3 laws".
        QStringList points;
        int sequence;
        // A law here receives on three elements, so with two channels some channel has to serve
        // two of them at once. The other rows leave 64, enough to rule this refusal out.
        int channels;
        const char *file;
        const char *message;
    } cases[] = {
        {"a law line cut short", cutLine, kSequencePoints, 1, 64, "customFocalLawsData", ", line 8: "},
        {"a point missing", kSequenceLaws, kSequencePoints.mid(0, 3), 1, 64, "customFocalLawsDataSecond",
         "2 points for the 3 laws"},
        {"one channel for two receiving elements", kSequenceLaws, kSequencePoints, 1, 2, "",
         "needs one instrument channel twice"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A scan of its own for each case keeps one refused import from affecting the next. The
        // channel count is shared between cases and is therefore set every time.
        ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
        ParamLocker locker;
        channels->setValue(c.channels);
        import(scan, c.laws, c.points, c.sequence);
        // The message is read while the lock is still held, since the refused import may be undone
        // once it is released.
        const QString message = invalidity(scan->importedSequence());
        EXPECT_TRUE(message.contains(QLatin1String(c.message))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.file))) << message.toStdString();
    }
}

TEST_F(ImportedCivaSequenceTest, aSequenceThePairDoesNotHoldIsRefusedNamingTheLawFile)
{
    {
        ParamLocker locker;
        laws->setData(civaLawFileOf(LawFilePair::lawSignature(), kSequenceLaws));
        points->setData(civaLawFileOf(LawFilePair::companionSignature(), kSequencePoints));
    }
    const LawFilePair pair(laws, points);
    // Finding sequence 0 shows that the pair itself can be read, so the error below comes from the
    // number asked for. Sequences count from 0, which makes 2 the first number past the two
    // stored.
    EXPECT_NE(pair.lawAt(0), nullptr);
    try {
        pair.lawAt(2);
        ADD_FAILURE() << "sequence 2 of 2";
    } catch (const CivaLawError &error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.contains(QLatin1String("customFocalLawsData holds no sequence 2"))) << error.what();
    }
}

} // namespace
