// A focal-law sequence imported into a scan gives one beam record and one
// law record per law of the file, and the element bounds over its laws; content that cannot be read or a
// law that does not fit the probes or the instrument's channels makes the
// sequence invalid with a message saying why, and the import is refused;
// without an imported sequence the node keeps what it holds.

#include "config/inspection/lawdatafile.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/focallawsource.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/recordvectorleaf.h"
#include "config/scan/scancommandnode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/sequencelaw.h"
#include "config/scan/sequencenumberparam.h"
#include "config/scan/sequencereadernode.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/stringleaf.h"
#include "param/values/valueleaf.h"

#include "common/loggederrors.h"

#include "fixedbeamssolver.h"
#include "fixedlawbuilder.h"

#include "../scanfixture.h"
#include "common/probewedge.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using SectionLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;

// Two laws on elements 1 to 4: the first fires 1 to 3 and receives on 2 to
// 4, the second fires and receives on all four.
const QByteArray kTwoLaws = "ESBT 5.2 2\n"
                            "3; 0; 0; 0; 1; 0; 0; 1; 2; 0; 0; 6; 0; 0; 0; 0\n"
                            "1; 0; 10; 20; 0; 0\n"
                            "2; 0; 11; 21; 0; 0\n"
                            "3; 0; 12; 22; 0; 0\n"
                            "4; 0; 0; 0; 1; 0; 0; 1; 1; 0; 0; 0; 0; 0; 0; 0\n"
                            "1; 0; 1; 1; 0; 0\n"
                            "2; 0; 1; 1; 0; 0\n"
                            "3; 0; 1; 1; 0; 0\n"
                            "4; 0; 1; 1; 0; 0\n";

// The two laws, the second firing none of its elements.
const QByteArray kSilentLaw = QByteArray(kTwoLaws).replace("; 0; 1; 1; 0; 0\n", "; 0; 65535; 1; 0; 0\n");

// Puts next to the fixture's probes the inspection parameters an imported sequence depends on:
// where the laws come from and how many channels the instrument has. Both probes become a single
// row of 16 elements, so the laws on elements 1 to 4 fit with room to spare, and the tests that
// need a misfit build a configuration of their own.
class ImportedSequenceTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the probes used below are its members.
        ScanFixture::SetUp();
        ParamLocker locker;
        auto *inspection = new Param(probes->parentParam(), QStringLiteral("inspection"));
        source = new SectionLeaf(inspection, QStringLiteral("focalLawsSource"), SequenceReaderNode::esbtSource);
        channels = new SectionLeaf(inspection, QStringLiteral("maxActiveElements"), 64);
        for (Param *probe : {probeA, probeB}) {
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(16u);
        }
    }

    // Finds a parameter of the scan by name. Callers cast the result statically and use it at
    // once, so the name must exist and the type in the cast must match the node.
    static Param *member(ScanConfig *scan, const char *name)
    {
        return scan->element()->child(QString::fromLatin1(name));
    }
    // Imports the content under the file name and selects the law.
    static void import(ScanConfig *scan, const QByteArray &content, int law = 0)
    {
        // One lock makes the four changes a single transaction, judged when the outermost lock is
        // released. A caller that already holds a lock can therefore still look at an import that
        // is about to be refused; one that holds none sees the outcome as soon as this returns.
        ParamLocker locker;
        static_cast<Leaf *>(member(scan, "esbtFilename"))->setValueFromVariant(QStringLiteral("weld.law"));
        static_cast<BlobNode *>(member(scan, "sequenceBlob"))->setData(content);
        static_cast<Leaf *>(member(scan, "sequenceNumber"))->setValueFromVariant(law);
        scan->sequenceImportedFlag()->setValue(true);
    }
    // Gives a null string for a valid node and the message otherwise. The message starts out empty
    // but not null, so a node that is invalid without saying why can still be told apart with
    // isNull(). Comparing with QString() does not make that distinction, since Qt treats null and
    // empty strings as equal.
    static QString invalidity(Param *node)
    {
        ParamLocker locker;
        QString message = QStringLiteral("");
        return node->isValid(&message) ? QString() : message;
    }

    // Kept so that tests can switch the source after a scan is made. Its parent is also where they
    // add the leaves for custom laws.
    SectionLeaf *source = nullptr;
    SectionLeaf *channels = nullptr;
};

TEST_F(ImportedSequenceTest, everyLawOfTheFileGivesRecordsAndTheBoundsSpanThem)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    import(scan, kTwoLaws);
    EXPECT_TRUE(scan->hasImportedSequence());
    ImportedSequenceNode *sequence = scan->importedSequence();
    const BeamRecords records = sequence->records();
    EXPECT_EQ(invalidity(sequence), QString());
    ASSERT_EQ(records.size(), 2) << "one beam per law, in file order";
    ASSERT_EQ(records.first().transmit.elements.size(), 16) << "one entry per probe element";
    // Indices count from 0 and elements in the file from 1: the first law fires elements 1 to 3,
    // so index 2 is used and index 3 is not.
    EXPECT_TRUE(records.first().transmit.elements.at(2).isUsed());
    EXPECT_FALSE(records.first().transmit.elements.at(3).isUsed());
    EXPECT_TRUE(records.last().transmit.elements.at(3).isUsed());
    EXPECT_TRUE(records.last().receive.elements.at(0).isUsed());
    const LawRecords laws = sequence->lawRecords();
    ASSERT_EQ(laws.size(), 2);
    // The first law's receive delays 20, 21 and 22 begin at element 2, so the third of them
    // belongs to element 4, index 3.
    EXPECT_EQ(laws.first().receive.delays.at(3), 22);
    EXPECT_EQ(laws.last().receive.delays.at(3), 1);
    // The bounds are zero-based and span both laws. On the receiving side the first law covers
    // indices 1 to 3 and the second 0 to 3, which together give 0 to 3.
    EXPECT_EQ(sequence->firstElementTx(), 0);
    EXPECT_EQ(sequence->lastElementTx(), 3);
    EXPECT_EQ(sequence->firstElementRx(), 0) << "the second law receives from the first element";
    EXPECT_EQ(sequence->lastElementRx(), 3);
    // This is the larger of the laws' counts, 3 and 4, and not their sum or the count of the
    // selected law.
    EXPECT_EQ(sequence->lawValueE(), 4) << "the most one law fires";
    EXPECT_EQ(sequence->lawValueF(), 4) << "the most one law receives on";
    {
        ParamLocker locker;
        static_cast<Leaf *>(member(scan, "sequenceNumber"))->setValueFromVariant(1);
    }
    EXPECT_EQ(sequence->records().size(), 2) << "an ESBT file is one sequence";
}

TEST_F(ImportedSequenceTest, theImportedLawReplacesTheSolversBeams)
{
    FixedBeamsSolver solver;
    // Five beams from the solver against two laws in the file, so the size of the table tells
    // which of them filled it.
    solver.setBeamCount(5);
    // Installed before the scan is made. It is declared after the solver it points to, so it goes
    // out of scope first.
    ScopedRayPathSolver installed(&solver);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    auto *table = dynamic_cast<BeamRecordTable *>(scan->beamRecords());
    ASSERT_NE(table, nullptr);
    {
        ParamLocker locker;
        // The table is brought up to date before its records are read, here and again after the
        // import, when the solver's five beams have to give way.
        table->updateIfNeeded();
        EXPECT_EQ(table->records().size(), 5);
    }
    import(scan, kTwoLaws);
    ParamLocker locker;
    table->updateIfNeeded();
    ASSERT_EQ(table->records().size(), 2);
    EXPECT_EQ(table->statusCode(), 0);
    // The second law receives on element 1 and the first does not, so this also checks that the
    // last beam is the file's second law.
    EXPECT_TRUE(table->records().last().receive.elements.at(0).isUsed());
    EXPECT_FALSE(scan->beamRecordsHaveChannelConflict()) << "the receiver follows the transmitter";
}

TEST_F(ImportedSequenceTest, withoutAnImportedSequenceTheNodeKeepsWhatItHolds)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    import(scan, kTwoLaws);
    ImportedSequenceNode *sequence = scan->importedSequence();
    ASSERT_EQ(sequence->records().size(), 2);
    {
        ParamLocker locker;
        // Clearing the flag and replacing the bytes happen in one transaction, so by its end there
        // is new content but no import to apply it.
        scan->sequenceImportedFlag()->setValue(false);
        // Readable content that differs from what the node holds in both things checked below: one
        // law instead of two, and a last element at index 0 instead of 3. Reading it again would
        // show at once.
        const QByteArray firstLawOnly = "ESBT 5.2 1\n"
                                        "1; 0; 0; 0; 1; 0; 0; 1; 1; 0; 0; 0; 0; 0; 0; 0\n"
                                        "1; 0; 1; 1; 0; 0\n";
        static_cast<BlobNode *>(member(scan, "sequenceBlob"))->setData(firstLawOnly);
    }
    EXPECT_FALSE(scan->hasImportedSequence());
    EXPECT_EQ(sequence->records().size(), 2) << "still both laws";
    EXPECT_EQ(sequence->lastElementTx(), 3);
    EXPECT_EQ(sequence->records().first().transmit.elements.size(), 16);
    EXPECT_EQ(invalidity(member(scan, "areDelaysImported")), QString());
}

TEST_F(ImportedSequenceTest, whatCannotBeAppliedIsRefusedSayingWhy)
{
    struct Case
    {
        const char *what;
        QByteArray content;
        int law;
        unsigned probeElements;
        int channelCount;
        const char *message;
    };
    // The first content loses its final 17 characters, exactly the last element line, so law 2
    // announces four elements and lists three. With a probe of 3 elements, law 1 fits when firing
    // on 1 to 3 but not when receiving on 2 to 4. With 2 channels, its three elements cannot each
    // have their own.
    const Case cases[] = {
        {"truncated", kTwoLaws.left(kTwoLaws.size() - 17), 0, 16, 64, "weld.law cannot be read: Law 2 announces 4"},
        {"a law firing nothing", kSilentLaw, 0, 16, 64, "Law 2 leaves a side without an element"},
        {"beyond the probe", kTwoLaws, 0, 3, 64, "Law 1 receives on element 4, beyond the 3 elements of the probe A"},
        {"channels", kTwoLaws, 0, 16, 2, "Law 1 needs one instrument channel twice"},
    };
    int made = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A numbered name gives each case a configuration of its own, so the probe size and
        // channel count of one case do not carry over to the next.
        ScanList *list = addConfiguration(QStringLiteral("refused%1").arg(++made));
        ScanConfig *scan = appendScan<BeamScan>(list)->scanParameters();
        {
            ParamLocker locker;
            Param *configuration = scan->element()->parentParam()->parentParam();
            // The fixture's inspection node belongs to the first configuration. This one needs its
            // own, added before the import that depends on it.
            auto *inspection = new Param(configuration, QStringLiteral("inspection"));
            new SectionLeaf(inspection, QStringLiteral("focalLawsSource"), SequenceReaderNode::esbtSource);
            new SectionLeaf(inspection, QStringLiteral("maxActiveElements"), c.channelCount);
            Param *probe = configuration->child(QStringLiteral("probes"))->child(QStringLiteral("A"));
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(c.probeElements);
        }
        {
            // This lock outlasts the one inside import(), which keeps the transaction open. The
            // message has to be read here, because closing the scope refuses the import and undoes
            // it.
            ParamLocker locker;
            import(scan, c.content, c.law);
            const QString message = invalidity(scan->importedSequence());
            EXPECT_TRUE(message.contains(QLatin1String(c.message))) << message.toStdString();
        }
        EXPECT_FALSE(scan->hasImportedSequence()) << "the import is refused";
        ParamLocker locker;
        // The bytes are undone together with the flag: the blob is empty again, as it was before
        // the import. A refusal is an expected outcome, so nothing may be logged either.
        EXPECT_TRUE(static_cast<BlobNode *>(member(scan, "sequenceBlob"))->data().isEmpty()) << "nothing kept";
        EXPECT_TRUE(takeLoggedErrors().isEmpty());
    }
}

// A receiver of its own on the transmitter's channels conflicts unless the
// configuration has a separate receiving side.
TEST_F(ImportedSequenceTest, aSeparateReceivingSideMayShareTheTransmittersChannels)
{
    for (const bool separateSide : {false, true}) {
        SCOPED_TRACE(separateSide ? "separate receiving side" : "one side");
        ScanList *list = addConfiguration(separateSide ? QStringLiteral("separate") : QStringLiteral("shared"));
        ScanConfig *scan = appendScan<BeamScan>(list)->scanParameters();
        {
            ParamLocker locker;
            Param *configuration = scan->element()->parentParam()->parentParam();
            auto *inspection = new Param(configuration, QStringLiteral("inspection"));
            new SectionLeaf(inspection, QStringLiteral("focalLawsSource"), SequenceReaderNode::esbtSource);
            new SectionLeaf(inspection, QStringLiteral("maxActiveElements"), 64);
            // The two passes differ in this value alone, so it decides whether the same import is
            // accepted.
            new hmi::param::BoolValueLeaf(configuration, QStringLiteral("separateReceiver"), separateSide);
            for (const char *name : {"A", "B"}) {
                Param *probe = configuration->child(QStringLiteral("probes"))->child(QLatin1String(name));
                static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(16u);
            }
            // The receiver moves to probe B, whose first element is left as it is, so both probes
            // lie on the same channels. Law 1 fires on 1 to 3 and receives on 2 to 4, and elements
            // 2 and 3 then ask for a channel from both sides.
            scan->separateRxProbe()->setValue(true);
            scan->probeNameRx()->setValueFromVariant(QStringLiteral("B"));
        }
        // Held until the end of the pass, so that the message is read before a refused import is
        // undone.
        ParamLocker locker;
        import(scan, kTwoLaws);
        const QString message = invalidity(scan->importedSequence());
        if (separateSide) {
            EXPECT_EQ(message, QString());
        } else {
            EXPECT_TRUE(message.contains(QLatin1String("Law 1 needs one instrument channel twice")))
                << message.toStdString();
        }
        EXPECT_TRUE(takeLoggedErrors().isEmpty());
    }
}

TEST_F(ImportedSequenceTest, anImportedFileIsOneSequenceWithNoLawToSelect)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    auto *number = dynamic_cast<SequenceNumberParam *>(member(scan, "sequenceNumber"));
    ASSERT_NE(number, nullptr);
    {
        ParamLocker locker;
        EXPECT_EQ(number->maximum(), 0) << "nothing imported";
    }
    import(scan, kTwoLaws, 0);
    {
        ParamLocker locker;
        // One more than the maximum of 0. The lock is released before the value is read back, and
        // by then the number is 0 again.
        number->setValueFromVariant(1);
    }
    ParamLocker locker;
    EXPECT_EQ(scan->importedSequence()->records().size(), 2) << "both laws are beams of the one sequence";
    EXPECT_EQ(number->maximum(), 0) << "no second sequence to select";
    EXPECT_EQ(number->integerValue(), 0) << "law 2 is no sequence of the file";
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(ImportedSequenceTest, aSourceThatKeepsCustomLawsInUseKeepsTheSelectedLaw)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    // One lock covers the whole test, so the sequence number has to react to a change of source
    // within the transaction and not just at its end.
    ParamLocker locker;
    auto *custom = new StringLeaf(source->parentParam(), QStringLiteral("customFocalLawsFilename"));
    custom->setValue(QStringLiteral("custom.law"));
    auto *number = static_cast<Leaf *>(member(scan, "sequenceNumber"));
    // A number other than 0 is needed here, or a reset to 0 could not be seen.
    number->setValueFromVariant(1);
    source->setValue(1);
    EXPECT_TRUE(scan->usesCustomLaws());
    EXPECT_EQ(number->integerValue(), 1) << "custom laws stay in use";
    // Taking the file name away ends the use of custom laws but leaves the number alone. The reset
    // comes with the source change below, which moves to a source that does not use them.
    custom->setValue(QString());
    EXPECT_FALSE(scan->usesCustomLaws()) << "a custom source without a file name";
    EXPECT_EQ(number->integerValue(), 1) << "only a change of the source selects again";
    source->setValue(SequenceReaderNode::esbtSource);
    EXPECT_EQ(number->integerValue(), 0);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

// The reader of a custom pair: as many sequences as the test says (a
// negative count cannot be read), made over the texts it was given.
class CountedCustomLaws : public FocalLawSource
{
public:
    // The counts and node pointers are static, so a clone answers just as the reader it was copied
    // from.
    std::unique_ptr<FocalLawSource> clone() const override { return std::make_unique<CountedCustomLaws>(*this); }
    // Reading a law through this reader is an error in these tests, which need its existence and
    // its count, so both reading methods throw.
    std::unique_ptr<FocalLawSet> read(int) const override { throw std::runtime_error("not read here"); }
    std::unique_ptr<SequenceLaw> lawAt(int) const override { throw std::runtime_error("not read here"); }
    int sequenceCount() const override
    {
        // Stands for a file that turns out to be unreadable when its sequences are counted. The
        // sequence number has to answer such an exception with a maximum of 0.
        if (sequences < 0)
            throw std::runtime_error("the last line does not convert");
        return sequences;
    }

    // Passed to installCustomMaker() as a plain function, which can carry no state. The number of
    // calls and the nodes handed over are therefore left in static members for the test to look
    // at.
    static std::unique_ptr<FocalLawSource> make(BlobNode *laws, BlobNode *companion)
    {
        ++made;
        madeOverLaws = laws;
        madeOverCompanion = companion;
        return std::make_unique<CountedCustomLaws>();
    }

    // Static values outlive a test, so a test that checks the number of readers made has to set it
    // back to 0 first.
    static int sequences;
    static int made;
    static BlobNode *madeOverLaws;
    static BlobNode *madeOverCompanion;
};
int CountedCustomLaws::sequences = 0;
int CountedCustomLaws::made = 0;
BlobNode *CountedCustomLaws::madeOverLaws = nullptr;
BlobNode *CountedCustomLaws::madeOverCompanion = nullptr;

TEST_F(ImportedSequenceTest, theSourceAndItsFileNamePickWhereTheLawsComeFrom)
{
    // Each row sets both file names or neither, so that the source alone picks between the two
    // kinds of laws. A missing name leaves a source without laws, and source 0 gives none even
    // with both names set.
    const struct
    {
        int source;
        bool named;
        bool esbtLaws;
        bool customLaws;
    } rows[] = {
        {SequenceReaderNode::esbtSource, true, true, false},
        {SequenceReaderNode::esbtSource, false, false, false},
        {SequenceReaderNode::customSource, true, false, true},
        {SequenceReaderNode::customSource, false, false, false},
        {0, true, false, false},
    };
    // The maker is installed globally and has to be taken out again at the end, or later tests
    // would find it. The checks in between are EXPECTs, which do not leave the test early.
    FocalLawSource::installCustomMaker(&CountedCustomLaws::make);
    StringLeaf *custom = nullptr;
    {
        ParamLocker locker;
        custom = new StringLeaf(source->parentParam(), QStringLiteral("customFocalLawsFilename"));
    }
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.source << " " << row.named);
        {
            // Each scan is made while nothing is imported.
            ParamLocker locker;
            source->setValue(0);
            custom->setValue(QString());
        }
        KindTaggedNode *element = appendScan<BeamScan>();
        ScanConfig *scan = element->scanParameters();
        ParamLocker locker;
        custom->setValue(row.named ? QStringLiteral("custom.law") : QString());
        static_cast<Leaf *>(member(scan, "esbtFilename"))
            ->setValueFromVariant(row.named ? QStringLiteral("weld.law") : QString());
        static_cast<BlobNode *>(member(scan, "sequenceBlob"))->setData(kTwoLaws);
        source->setValue(row.source);
        auto *reader = static_cast<SequenceReaderNode *>(member(scan, "areDelaysImported"));
        // The reader is asked under the same lock as the changes, and without the import flag
        // being set: source, name and bytes are enough for it to offer laws.
        EXPECT_EQ(reader->laws() != nullptr, row.esbtLaws);
        EXPECT_EQ(reader->customLaws() != nullptr, row.customLaws);
        // The instrument's channels take few scans at once.
        scans->takeSnapshot();
        // The scan and its reader are not used past this point. The next row makes its own.
        scans->remove(element);
        scans->commitStructure();
    }
    FocalLawSource::installCustomMaker(nullptr);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(ImportedSequenceTest, theSelectableSequencesOfACustomPairAreThoseItsReaderCounts)
{
    StringLeaf *name = nullptr;
    BlobNode *laws = nullptr;
    BlobNode *companion = nullptr;
    {
        ParamLocker locker;
        Param *inspection = source->parentParam();
        name = new StringLeaf(inspection, QStringLiteral("customFocalLawsFilename"));
        laws = new BlobNode(inspection, QStringLiteral("customFocalLawsData"));
        companion = new BlobNode(inspection, QStringLiteral("customFocalLawsDataSecond"));
        source->setValue(SequenceReaderNode::customSource);
    }
    // Other tests that use this reader may already have raised the count.
    CountedCustomLaws::made = 0;
    FocalLawSource::installCustomMaker(&CountedCustomLaws::make);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    auto *reader = static_cast<SequenceReaderNode *>(member(scan, "areDelaysImported"));
    auto *number = static_cast<SequenceNumberParam *>(member(scan, "sequenceNumber"));
    // The rows build on one another and must stay in this order. The third has an empty name but
    // still a reader, the one made for the second row, while its maximum falls to 0. The last two
    // share a name, so they share a reader as well.
    const struct
    {
        const char *name;
        int sequences;
        bool hasReader;
        int maximum;
    } cases[] = {{"", 64, false, 0},
                 {"weld.law", 64, true, 63},
                 {"", 64, true, 0},
                 {"other.law", -1, true, 0},
                 {"other.law", 1, true, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.name << "\" of " << c.sequences);
        ParamLocker locker;
        name->setValue(QString::fromLatin1(c.name));
        // Set after the name on purpose or not, the order matters: in the fourth row the count is
        // still 64 when the name changes, yet the maximum is 0, so the sequences are counted when
        // the maximum is asked for.
        CountedCustomLaws::sequences = c.sequences;
        EXPECT_EQ(reader->customLaws() != nullptr, c.hasReader);
        // Numbers start at 0, so 64 sequences give a maximum of 63 and a single one gives 0. A
        // count that throws gives 0 too.
        EXPECT_EQ(number->maximum(), c.maximum);
    }
    EXPECT_EQ(CountedCustomLaws::made, 2) << "a new reader for each file name";
    // The maker receives the inspection's own two nodes, the laws first and their companion
    // second.
    EXPECT_EQ(CountedCustomLaws::madeOverLaws, laws);
    EXPECT_EQ(CountedCustomLaws::madeOverCompanion, companion);
    FocalLawSource::installCustomMaker(nullptr);
    {
        ParamLocker locker;
        name->setValue(QStringLiteral("third.law"));
        EXPECT_EQ(number->maximum(), 0) << "no reader is made while none can be";
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(ImportedSequenceTest, theSequenceFixesWhatDependsOnIt)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    Param *fileName = member(scan, "esbtFilename");
    Param *lastTx = member(scan, "lastActiveElementTx");
    Param *lastRx = member(scan, "lastActiveElementRx");
    {
        ParamLocker locker;
        EXPECT_FALSE(fileName->isEnabled()) << "no file imported";
        EXPECT_TRUE(lastTx->isEnabled());
        EXPECT_FALSE(lastRx->isEnabled()) << "the receiver follows the transmitter";
        // Once the receiver has a probe of its own, its last element can be edited independently
        // of the transmitter's.
        scan->separateRxProbe()->setValue(true);
        scan->probeNameRx()->setValue(QStringLiteral("B"));
        EXPECT_TRUE(lastRx->isEnabled());
        // The receiver's channels apart from the transmitter's.
        static_cast<Leaf *>(probeB->child(QStringLiteral("firstElement")))->setValueFromVariant(20u);
    }
    import(scan, kTwoLaws);
    ParamLocker locker;
    EXPECT_TRUE(fileName->isEnabled());
    EXPECT_FALSE(lastTx->isEnabled()) << "the sequence fixes both ends";
    EXPECT_FALSE(lastRx->isEnabled());
    for (const char *command : {"importSequence", "clearSequence", "loadESBTFile"})
        EXPECT_TRUE(static_cast<ScanCommandNode *>(member(scan, command))->isAvailable()) << command;
    // The import flag is still set at this point, so the file name is disabled by the change of
    // source alone.
    source->setValue(1);
    EXPECT_FALSE(fileName->isEnabled()) << "the laws come from elsewhere";
    scan->sequenceImportedFlag()->setValue(false);
    EXPECT_FALSE(scan->hasImportedSequence()) << "cleared";
    EXPECT_TRUE(lastTx->isEnabled());
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(ImportedSequenceTest, aLawFileIsReadIntoTheScansBytesUnlessItCannotBeOpened)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    auto *bytes = static_cast<BlobNode *>(member(scan, "sequenceBlob"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("weld.law"));
    {
        // The inner scope closes the file, which writes out what is buffered before the file is
        // read below.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kTwoLaws);
    }
    ParamLocker locker;
    // A file that cannot be opened gives false and leaves the bytes empty, without an error in the
    // log.
    EXPECT_FALSE(readNodeFromFile(bytes, folder.filePath(QStringLiteral("missing.law"))));
    EXPECT_TRUE(bytes->data().isEmpty());
    EXPECT_TRUE(readNodeFromFile(bytes, path));
    EXPECT_EQ(bytes->data(), kTwoLaws);
    // The result says whether the file was read, not whether the bytes changed, so reading
    // identical content still counts as success.
    EXPECT_TRUE(readNodeFromFile(bytes, path)) << "the same file read again";
    EXPECT_EQ(bytes->data(), kTwoLaws);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

// Adds what law records need beyond an imported sequence: wedges on the probes and a solver with a
// fixed number of beams. The law builder is only held ready here; each test installs it at the
// moment that suits it, since its absence is a case of its own.
class LawRecordsTest : public ImportedSequenceTest
{
protected:
    void SetUp() override
    {
        ImportedSequenceTest::SetUp();
        ParamLocker locker;
        for (Param *probe : {probeA, probeB})
            setProbeWedgeClass(static_cast<ProbeConfig *>(probe), WedgeParams::typeName());
    }
    // Another configuration whose probes have wedges too.
    ScanList *configurationWithWedges(const QString &name)
    {
        // The probes are looked up beside the new scan list, because probeA and probeB belong to
        // the first configuration and have their wedges already.
        ScanList *list = addConfiguration(name);
        ParamLocker locker;
        Param *listed = list->parentParam()->child(QStringLiteral("probes"));
        for (const char *probe : {"A", "B"})
            static_cast<ProbeConfig *>(listed->child(QString::fromLatin1(probe)))
                ->wedgeList()
                ->append(WedgeParams::typeName());
        return list;
    }
    static RecordVectorLeaf *lawsOf(ScanConfig *scan)
    {
        return static_cast<RecordVectorLeaf *>(member(scan, "lawRecordTable"));
    }

    // The order of these members matters: the solver is constructed before the object that
    // installs it and destroyed after it. Both exist before SetUp() runs, so scans find the solver
    // from the start.
    FixedBeamsSolver solver;
    ScopedRayPathSolver installedSolver{&solver};
    FixedLawBuilder builder;
};

TEST_F(LawRecordsTest, eachBeamGetsTheLawsOfTheBuildItsScanCallsFor)
{
    // Three beams from the solver against two laws in the file, so the number of beams handed to
    // the builder shows where they came from.
    solver.setBeamCount(3);
    ScanConfig *beam = appendScan<BeamScan>()->scanParameters();
    ScanConfig *tfm = appendScan<TfmScan>(configurationWithWedges(QStringLiteral("tfm")))->scanParameters();
    ScanConfig *imported = appendScan<BeamScan>()->scanParameters();
    import(imported, kTwoLaws);
    EXPECT_EQ(lawsOf(beam)->lawRecords().size(), 0) << "no law computation installed";
    // Installed after the scans on purpose, so that the check above can see beams without laws.
    const ScopedLawRecordBuilder installed(&builder);
    const struct
    {
        const char *what;
        ScanConfig *scan;
        FixedLawBuilder::Build build;
        int beams;
    } cases[] = {{"a beam scan", beam, FixedLawBuilder::Standard, 3},
                 {"a TFM scan", tfm, FixedLawBuilder::FromBeamElements, 3},
                 {"an imported ESBT sequence", imported, FixedLawBuilder::FromImportedLaws, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The computation is installed after the scans were built.
            ParamLocker locker;
            // Installing a builder changes no parameter, so nothing tells the leaf that its laws
            // are out of date. The notification is given by hand, and the laws are read after the
            // lock is released.
            lawsOf(c.scan)->watchedParamChanged(nullptr);
        }
        const LawRecords laws = lawsOf(c.scan)->lawRecords();
        EXPECT_EQ(builder.last, c.build);
        EXPECT_EQ(builder.beamCount, c.beams);
        ASSERT_EQ(laws.size(), c.beams) << "one law record per beam";
        // The builder marks its records with the kind of build, which shows that the leaf returns
        // the records of this build and not those of an earlier one.
        EXPECT_EQ(laws.first().value, c.build);
    }
    // The imported sequence is the last case, so the builder still holds what it was given for it.
    // Delay 1 at index 3 is the second law's; the first has 22 there.
    ASSERT_EQ(builder.imported.size(), 2) << "the imported laws' records were handed on";
    EXPECT_EQ(builder.imported.last().receive.delays.at(3), 1);
}

TEST_F(LawRecordsTest, aFailedComputationLeavesNoLawsAndSaysWhy)
{
    solver.setBeamCount(2);
    const ScopedLawRecordBuilder installed(&builder);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    RecordVectorLeaf *laws = lawsOf(scan);
    ASSERT_EQ(laws->lawRecords().size(), 2);
    // The failure is switched on after a build that gave two laws, so the empty result below means
    // that the old laws were dropped, not that none were ever made.
    builder.fails = true;
    {
        ParamLocker locker;
        laws->watchedParamChanged(nullptr);
    }
    EXPECT_TRUE(laws->lawRecords().isEmpty());
    EXPECT_EQ(invalidity(laws), QStringLiteral("the laws do not converge"));
}

TEST_F(LawRecordsTest, beamsThatCouldNotBeComputedGiveNoLaws)
{
    solver.setBeamCount(2);
    // The solver reports a failure while still set to two beams, so it is the status and not a
    // lack of beams that keeps the laws from being built.
    solver.status = {RayPathStatus::ComputationThrew, 1, RayPathStatus::NonFiniteGeometry};
    const ScopedLawRecordBuilder installed(&builder);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    RecordVectorLeaf *laws = lawsOf(scan);
    // Asking for the laws is what could start a build, so this comes before the check that the
    // builder was left alone.
    EXPECT_TRUE(laws->lawRecords().isEmpty());
    EXPECT_EQ(builder.last, FixedLawBuilder::None) << "the laws are not built";
    EXPECT_TRUE(invalidity(laws).isEmpty()) << "the beams' status tells why";
}

TEST_F(LawRecordsTest, anImportedSequenceWithoutLawsGivesNone)
{
    const ScopedLawRecordBuilder installed(&builder);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    // Imported, with a file that holds no law: the change is refused at
    // the end of the transaction, so the laws are read inside it.
    ParamLocker locker;
    import(scan, QByteArray());
    ASSERT_TRUE(scan->sequenceImportedFlag()->value());
    // Cleared after the import, so that the check below covers just what reading the laws sets
    // off.
    builder.last = FixedLawBuilder::None;
    EXPECT_TRUE(lawsOf(scan)->lawRecords().isEmpty());
    EXPECT_EQ(builder.last, FixedLawBuilder::None) << "nothing to build from";
    // Tested with isNull() because the node may be invalid with an empty message, which isEmpty()
    // could not tell from a valid one.
    EXPECT_FALSE(invalidity(lawsOf(scan)).isNull()) << "invalid";
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

} // namespace
