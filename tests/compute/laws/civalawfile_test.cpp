// CIVA focal-law file pairs: the importer's check of a whole pair, the
// scan's read of one sequence, the sequence count from the last line, the
// signatures, the queries of a sequence and its element delays.

#include "compute/installcomputations.h"
#include "compute/laws/civalawlines.h"
#include "compute/laws/civasequence.h"
#include "compute/laws/devicesource.h"
#include "compute/laws/lawfilepair.h"
#include "compute/laws/lawtextconversions.h"

#include "config/scan/focallawsource.h"

#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"

#include "common/paramtreefixture.h"
#include "compute/laws/civalawtext.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

namespace {

using hmi::param::ParamLocker;

// One element of a law: transmit and receive delays, both active unless
// said otherwise.
QString lawLine(int sequence, int law, int element, double transmitDelay = 1.0, double receiveDelay = 2.0,
                bool transmits = true, bool receives = true)
{
    // The markers are filled in the order of the calls, so the nine fields hold the sequence in
    // the second, the law in the third, the element in the fifth, then the transmit delay and its
    // flag, the receive delay and its flag. The damaged lines written out by hand further down
    // rely on this layout. A double goes through arg() with six significant digits, so 0.0012
    // arrives unchanged.
    return QStringLiteral("0;%1;%2;0;%3;%4;%5;%6;%7")
        .arg(sequence)
        .arg(law)
        .arg(element)
        .arg(transmitDelay)
        .arg(transmits ? 1 : 0)
        .arg(receiveDelay)
        .arg(receives ? 1 : 0);
}

// Seven fields, with the sequence and law in the second and third, as in a law line, and x in the
// fifth. The tests tell points apart by x, since the last two fields are constant.
QString pointLine(int sequence, int law, double x)
{
    return QStringLiteral("0;%1;%2;P;%3;0;5").arg(sequence).arg(law).arg(x);
}

QByteArray lawFileOf(const QStringList &lines)
{
    return civaLawFileOf(LawFilePair::lawSignature(), lines);
}

QByteArray pointFileOf(const QStringList &lines)
{
    return civaLawFileOf(LawFilePair::companionSignature(), lines);
}

// Two sequences of two laws, the first law of sequence 0 with two elements.
const QStringList &goodLaws()
{
    // The positions in this list matter: the damage cases replace a line by its index, 0 and 1
    // being law 0 of sequence 0, 2 its law 1, and 3 and 4 the two laws of sequence 1. Callers that
    // alter the lines work on a copy, as the list is shared between tests.
    static const QStringList lines{lawLine(0, 0, 1, 0.5, 0.25), lawLine(0, 0, 2, 1.5, 0.75), lawLine(0, 1, 1),
                                   lawLine(1, 0, 3), lawLine(1, 1, 4)};
    return lines;
}

const QStringList &goodPoints()
{
    // One point per law in the order of goodLaws(), with a different x for each, so that an x
    // identifies the law: 2.0 can only come from law 0 of sequence 1.
    static const QStringList lines{pointLine(0, 0, -1.0), pointLine(0, 1, 1.0), pointLine(1, 0, 2.0),
                                   pointLine(1, 1, 3.0)};
    return lines;
}

// A pair over bytes kept in nodes of the tree, as a configuration keeps them.
class CivaLawFileTest : public ParamTreeTest
{
protected:
    // Builds the two nodes and the pair under one lock, which ends on return. Callers read without
    // holding it and take a lock of their own when they ask a node's source for its name.
    LawFilePair pairOf(const QByteArray &laws, const QByteArray &points)
    {
        ParamLocker locker;
        // The counter goes up here and is reused unchanged for the points, so both nodes of a pair
        // share a number, as in laws1 and points1, and several pairs in one test get different
        // names. The two statements must keep this order.
        auto *lawNode = new BlobNode(root(), QStringLiteral("laws%1").arg(++m_made));
        auto *pointNode = new BlobNode(root(), QStringLiteral("points%1").arg(m_made));
        lawNode->setData(laws);
        pointNode->setData(points);
        return LawFilePair(lawNode, pointNode);
    }

    // The message of the reader's refusal; empty when it read.
    template <typename Read>
    static QString refusal(Read read)
    {
        // Any exception other than CivaLawError passes through and fails the test, so a message
        // returned from here also proves the type of the error. The empty string of a successful
        // read fails the callers' checks for a piece of text.
        try {
            read();
        } catch (const CivaLawError &error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    }

private:
    int m_made = 0;
};

// Leading blanks and a sign are accepted, a trailing blank or letter is not. 99999999999 exceeds
// the int range but is a good double, and 1e999 overflows even that, so range counts as well as
// spelling.
TEST(LawTextConversions, onlyAWholeNumberConverts)
{
    const struct
    {
        const char *text;
        bool isInt;
        bool isDouble;
    } cases[] = {{"12", true, true},   {"  -7", true, true},         {"+3", true, true},     {"12 ", false, false},
                 {"1.5", false, true}, {"2e3", false, true},         {"", false, false},     {"abc", false, false},
                 {"4x", false, false}, {"99999999999", false, true}, {"1e999", false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        bool converted = true;
        try {
            // The result is dropped because the table is about acceptance: a text is refused by
            // throwing, and returning at all means that it converted.
            stringToInt(text);
        } catch (const std::runtime_error &error) {
            converted = false;
            // For the empty text this holds with any message, since an empty string is found at
            // position 0. The other refused texts really have to appear in it.
            EXPECT_NE(std::string(error.what()).find(c.text), std::string::npos) << "the message names the text";
        }
        EXPECT_EQ(converted, c.isInt);
        converted = true;
        try {
            stringToDouble(text);
        } catch (const std::runtime_error &) {
            converted = false;
        }
        EXPECT_EQ(converted, c.isDouble);
    }
    // 0.5 is exact in binary, so comparing without a tolerance is sound here.
    EXPECT_EQ(stringToFloat(QStringLiteral("0.5")), 0.5f);
}

TEST_F(CivaLawFileTest, aGoodPairReadsIntoItsSequencesWithOnePointPerLaw)
{
    // The whole-file reader returns the sequences by position, so at(1) below is sequence 1. The
    // sizes are asserted first because at() on a missing entry would abort the run instead of
    // failing the test.
    const QVector<CivaSequence> sequences = readCivaLawFile(pairOf(lawFileOf(goodLaws()), pointFileOf(goodPoints())));
    ASSERT_EQ(sequences.size(), 2);
    ASSERT_EQ(sequences.at(0).lawCount(), 2);
    const CivaLaw &first = sequences.at(0).laws().at(0);
    ASSERT_EQ(first.size(), 2);
    // A law is keyed by the element number of the file, counted from 1, while index counts from 0:
    // key 2 carries index 1. The delays 1.5 and 0.75 are those of the second line of goodLaws().
    EXPECT_EQ(first.value(2).index, 1);
    EXPECT_EQ(first.value(2).transmitDelay, 1.5);
    EXPECT_EQ(first.value(2).receiveDelay, 0.75);
    EXPECT_TRUE(first.value(2).transmitActive);
    EXPECT_EQ(sequences.at(1).points().at(1).x(), 3.0);
    EXPECT_EQ(sequences.at(1).laws().at(1).firstKey(), 4);
}

TEST_F(CivaLawFileTest, aDamagedPairIsRefusedSayingWhatIsWrong)
{
    const QStringList laws = goodLaws();
    const QStringList points = goodPoints();
    // The list is taken by value, so the good lines stay intact for the next case. An index at the
    // end appends: with four good points, index 4 adds a fifth, whereas index 1 replaces the
    // second.
    const auto with = [](QStringList lines, int index, const QString &line) {
        if (index < lines.size())
            lines[index] = line;
        else
            lines.append(line);
        return lines;
    };
    const auto without = [](QStringList lines, int index) {
        lines.removeAt(index);
        return lines;
    };
    const struct
    {
        const char *what;
        QStringList laws;
        QStringList points;
        const char *message;
    } cases[] = {
        {"no law after the header", {}, points, "no law"},
        {"no point after the header", laws, {}, "no point"},
        {"a first law of sequence 1", with(laws, 0, lawLine(1, 0, 1)), points, "first law"},
        {"a first point of law 1", laws, with(points, 0, pointLine(0, 1, 0.0)), "first point"},
        {"a sequence skipped", with(laws, 3, lawLine(2, 0, 3)), points, "sequence 2 is out of order"},
        {"a law skipped", with(laws, 2, lawLine(0, 2, 1)), points, "Law 2 of sequence 0 is out of order"},
        {"an element twice", with(laws, 1, lawLine(0, 0, 1)), points, "element 1 twice"},
        {"an element numbered 0", with(laws, 1, lawLine(0, 0, 0)), points, "count from 1"},
        {"a point out of order", laws, with(points, 1, pointLine(0, 0, 1.0)), "out of order"},
        {"a law without its point", laws, without(points, 3), "do not describe the same laws"},
        {"a point of a sequence without laws", laws, with(points, 4, pointLine(2, 0, 1.0)),
         "do not describe the same laws"},
        {"a point of a sequence before the first", laws, with(points, 4, pointLine(-1, 0, 1.0)),
         "do not describe the same laws"},
        {"a law line of eight fields", with(laws, 2, QStringLiteral("0;0;1;0;1;1;1;2")), points, "Field 9"},
        {"a law line of ten fields", with(laws, 2, lawLine(0, 1, 1) + QStringLiteral(";7")), points,
         "10 fields instead of 9"},
        {"a point line of eight fields", laws, with(points, 1, pointLine(0, 1, 1.0) + QStringLiteral(";1")),
         "8 fields instead of 7"},
        {"a delay that is not a number", with(laws, 2, QStringLiteral("0;0;1;0;1;fast;1;2;1")), points,
         "\"fast\" is not a number"},
        {"an empty field", with(laws, 2, QStringLiteral("0;0;1;;1;1;1;2;1")), points, "Field 4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The pair is made outside the lambda, so that refusal() covers nothing but the read.
        const LawFilePair pair = pairOf(lawFileOf(c.laws), pointFileOf(c.points));
        const QString message = refusal([&] { readCivaLawFile(pair); });
        EXPECT_TRUE(message.contains(QLatin1String(c.message))) << message.toStdString();
    }
}

TEST_F(CivaLawFileTest, theLineOfAFaultIsNamedWithItsFile)
{
    LawFilePair pair =
        pairOf(lawFileOf(QStringList(goodLaws()) << QStringLiteral("0;1;1;0;x;1;1;1;1")), pointFileOf(goodPoints()));
    const QString message = refusal([&] { readCivaLawFile(pair); });
    // Taken after the read has returned, for the name of a source that lives in a tree node.
    ParamLocker locker;
    EXPECT_TRUE(message.startsWith(pair.lawSource().name() + QStringLiteral(", line 9:"))) << message.toStdString();
}

TEST_F(CivaLawFileTest, oneSequenceIsReadFromItsOwnLinesOnly)
{
    // Damage after the sequence does not matter, before it only its number.
    QStringList laws = goodLaws();
    // Sequence 7 ahead of sequence 0 breaks the order that the whole-file reader demands, yet the
    // read of sequence 1 has to pass over it. The bad lines appended below, one of them with four
    // fields where a point needs seven, come after the last line of sequence 1 and must not be
    // parsed.
    laws.prepend(QStringLiteral("0;7;0;0;1;1;1;1;1"));
    laws.append(QStringLiteral("broken"));
    QStringList points = goodPoints();
    points.append(QStringLiteral("0;9;not;read"));
    const LawFilePair pair = pairOf(lawFileOf(laws), pointFileOf(points));
    const CivaSequence sequence = readCivaLaw(pair, 1);
    ASSERT_EQ(sequence.lawCount(), 2);
    EXPECT_EQ(sequence.laws().at(0).firstKey(), 3);
    ASSERT_EQ(sequence.points().size(), 2);
    EXPECT_EQ(sequence.points().at(0).x(), 2.0);
    // A sequence that is absent is no error: the result is simply empty, and a caller has to look
    // at lawCount().
    EXPECT_EQ(readCivaLaw(pair, 5).lawCount(), 0) << "a sequence the file does not hold";

    // Within the requested sequence the order is still checked: law 2 follows law 0 with no law 1
    // between. A file that ends after its header is refused too, in contrast to a sequence that is
    // merely absent.
    const QStringList badLaws{lawLine(0, 0, 1), lawLine(0, 2, 1)};
    const QString message = refusal([&] { readCivaLaw(pairOf(lawFileOf(badLaws), pointFileOf(goodPoints())), 0); });
    EXPECT_TRUE(message.contains(QLatin1String("out of order"))) << message.toStdString();
    const QString headerOnly = refusal([&] { readCivaLaw(pairOf(lawFileOf({}), pointFileOf(goodPoints())), 0); });
    EXPECT_TRUE(headerOnly.contains(QLatin1String("no law after its header"))) << headerOnly.toStdString();
}

TEST_F(CivaLawFileTest, theSequenceCountComesFromTheLastLine)
{
    // The count is the sequence number of the last line plus one, without a look at the lines
    // between: a last line of sequence 4 gives 5, although sequences 2 and 3 have no lines. The
    // companion plays no part, so it is left empty throughout.
    QStringList laws = goodLaws();
    laws.append(lawLine(4, 0, 1));
    EXPECT_EQ(pairOf(lawFileOf(laws), QByteArray()).sequenceCount(), 5);
    QByteArray unterminated = lawFileOf(goodLaws());
    // Removes the final line feed. The search for the start of the last line must work whether or
    // not the file ends with one.
    unterminated.chop(1);
    EXPECT_EQ(pairOf(unterminated, QByteArray()).sequenceCount(), 2) << "a last line without its line feed";
    EXPECT_EQ(pairOf(lawLine(2, 0, 1).toLatin1(), QByteArray()).sequenceCount(), 3) << "a file of one line";
    EXPECT_THROW(pairOf(QByteArray("x"), QByteArray()).sequenceCount(), std::runtime_error);
    EXPECT_THROW(pairOf(lawFileOf({QStringLiteral("0;x")}), QByteArray()).sequenceCount(), CivaLawError);
    // Both ends of the range: -1 would make a count of 0, and 2147483647 plus one does not fit an
    // int. The refusal must name the file and the number it found.
    for (int last : {-1, 2147483647}) {
        SCOPED_TRACE(last);
        const LawFilePair pair = pairOf(lawFileOf(QStringList(goodLaws()) << lawLine(last, 0, 1)), QByteArray());
        const QString message = refusal([&] { pair.sequenceCount(); });
        ParamLocker locker;
        EXPECT_TRUE(message.startsWith(pair.lawSource().name())) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("sequence %1 is out of range").arg(last))) << message.toStdString();
    }
}

TEST_F(CivaLawFileTest, theInstalledCustomReaderReadsTheTextsAConfigurationKeeps)
{
    // Declared outside the block because the nodes are needed after the lock is released; the
    // reader is made and used without holding it.
    BlobNode *laws = nullptr;
    BlobNode *points = nullptr;
    {
        ParamLocker locker;
        laws = new BlobNode(root(), QStringLiteral("customLaws"));
        points = new BlobNode(root(), QStringLiteral("customPoints"));
        laws->setData(lawFileOf(goodLaws()));
        points->setData(pointFileOf(goodPoints()));
    }
    // Installed by the start-up, as in the program.
    const std::unique_ptr<FocalLawSource> reader = FocalLawSource::makeCustom(laws, points);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->sequenceCount(), 2);
    // Read through a clone, which must work independently of the reader it came from. Sequence 1
    // uses elements 3 and 4, so the first transmitting one is 2 when counted from 0.
    const std::unique_ptr<FocalLawSet> second = reader->clone()->read(1);
    EXPECT_EQ(second->lawCount(), 2);
    EXPECT_EQ(second->firstTransmitElement(), 2) << "element 3, counted from 0";
    // The maker is shared by the whole process. installComputations() below must put it back, or
    // later tests in the same run would find none. The check between the two is an EXPECT, so that
    // a failure there does not skip the reinstallation.
    FocalLawSource::installCustomMaker(nullptr);
    EXPECT_EQ(FocalLawSource::makeCustom(laws, points), nullptr) << "none without a maker";
    installComputations();
    EXPECT_NE(FocalLawSource::makeCustom(laws, points), nullptr) << "installed again";
}

TEST_F(CivaLawFileTest, bothFilesMustBeginWithTheirSignatures)
{
    const QByteArray laws = lawFileOf(goodLaws());
    const QByteArray points = pointFileOf(goodPoints());
    EXPECT_TRUE(hasCivaLawSignatures(readCivaLawHeaders(pairOf(laws, points))));
    EXPECT_FALSE(hasCivaLawSignatures(readCivaLawHeaders(pairOf(points, laws)))) << "the files swapped";
    // Five bytes are shorter than the signature, so the comparison has to cope with a header that
    // ends early and answer false instead of reading on.
    EXPECT_FALSE(hasCivaLawSignatures(readCivaLawHeaders(pairOf(laws.left(5), points)))) << "a cut signature";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString lawPath = folder.filePath(QStringLiteral("scan.law"));
    QFile file(lawPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(laws);
    // Closing flushes the bytes to disk, so the reader, which opens the file by its path, sees all
    // of them.
    file.close();
    // The companion is looked for in the same folder, under the base name with _points.txt added:
    // scan.law leads to scan_points.txt. That file is deliberately not written, and the pair can
    // be formed all the same.
    const LawFilePair alone = civaLawCompanionPath(QFileInfo(lawPath));
    EXPECT_EQ(alone.companionSource().name(), folder.filePath(QStringLiteral("scan_points.txt")));
    // Reading the headers tolerates a missing companion and leaves its header empty, so the
    // signature check can answer false. The full read further down throws for the same pair.
    const CivaLawHeaders headers = readCivaLawHeaders(alone);
    EXPECT_EQ(headers.law, LawFilePair::lawSignature());
    EXPECT_TRUE(headers.companion.isEmpty()) << "no companion beside the law file";
    EXPECT_FALSE(hasCivaLawSignatures(headers));
    // Catches the wider std::runtime_error, where refusal() would let everything but a
    // CivaLawError through. The message has to start with the companion's name, since that is the
    // file that could not be read.
    const QString message = [&] {
        try {
            readCivaLawFile(alone);
        } catch (const std::runtime_error &error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    }();
    EXPECT_TRUE(message.startsWith(alone.companionSource().name())) << message.toStdString();
}

TEST_F(CivaLawFileTest, aClonedPairReadsWhatTheOriginalRead)
{
    // Declared outside the block so that it outlives the pair, which is destroyed at the closing
    // brace. The clone may therefore hold no reference to the pair; the nodes themselves stay in
    // the tree.
    std::unique_ptr<FocalLawSource> clone;
    {
        const LawFilePair pair = pairOf(lawFileOf(goodLaws()), pointFileOf(goodPoints()));
        clone = pair.clone();
    }
    EXPECT_EQ(clone->sequenceCount(), 2);
    EXPECT_EQ(clone->read(0)->lawCount(), 2);
}

TEST(CivaSequence, theQueriesSpanEveryLawOfTheSequence)
{
    CivaSequence sequence;
    // With no law there is no element number to return, so the query throws instead of giving a
    // value such as -1 that could pass for an index.
    EXPECT_THROW(sequence.firstTransmitElement(), CivaLawError) << "no law";
    // Law 0 fires 2 to 4 and receives on 3; law 1 fires 1 and receives on 5 to 6.
    const struct
    {
        int law;
        int element;
        bool transmits;
        bool receives;
    } lines[] = {{0, 2, true, false}, {0, 3, true, true},  {0, 4, true, false},
                 {1, 1, true, false}, {1, 5, false, true}, {1, 6, false, true}};
    for (const auto &line : lines)
        sequence.addLawLine(parseLawRecordFields(
            lawLine(0, line.law, line.element, 1.0, 1.0, line.transmits, line.receives).split(QLatin1Char(';'))));
    // The first and last elements span both laws and count from 0: the lowest that fires is
    // element 1 of law 1, hence 0, and the highest is element 4 of law 0, hence 3. The maxima are
    // taken per law, not over the union: law 0 fires three elements, although four different ones
    // fire in all.
    EXPECT_EQ(sequence.firstTransmitElement(), 0);
    EXPECT_EQ(sequence.lastTransmitElement(), 3);
    EXPECT_EQ(sequence.firstReceiveElement(), 2);
    EXPECT_EQ(sequence.lastReceiveElement(), 5);
    EXPECT_EQ(sequence.maxTransmitElements(), 3);
    EXPECT_EQ(sequence.maxReceiveElements(), 2);

    CivaSequence silent;
    // The line carries a receive delay but its receive flag is 0. The flag decides, so the
    // sequence counts as having no receiving element.
    silent.addLawLine(parseLawRecordFields(lawLine(0, 0, 1, 1.0, 1.0, true, false).split(QLatin1Char(';'))));
    EXPECT_THROW(silent.lastReceiveElement(), CivaLawError) << "a law that receives on no element";
}

TEST(CivaSequence, theDelaysOfEachLawFillTablesOfTheProbesElements)
{
    CivaSequence sequence;
    for (const QString &line :
         {lawLine(0, 0, 1, 0.0012, 2.5), lawLine(0, 0, 3, -0.0019, 1.0, true, false), lawLine(0, 1, 2, 4.0, 4.0)})
        sequence.addLawLine(parseLawRecordFields(line.split(QLatin1Char(';'))));
    // The x values fall from 5.0 for law 0 to 1.0 for law 1. This descending order is what makes
    // the default call of timingTables() below turn the laws round.
    sequence.addCompanionLine(parseCompanionRecordFields(pointLine(0, 0, 5.0).split(QLatin1Char(';'))));
    sequence.addCompanionLine(parseCompanionRecordFields(pointLine(0, 1, 1.0).split(QLatin1Char(';'))));

    // With true as the third argument the laws stay in file order. The tables are sized by the
    // probe's 4 transmit and 3 receive elements, not by the law, and unused places are left unset.
    // Delays are scaled by 1000 and cut: 0.0012 becomes 1.2 and then 1, and -0.0019 becomes -1.9
    // and then -1, where rounding down would give -2.
    const LawTimingTables kept = sequence.timingTables(4, 3, true);
    ASSERT_EQ(kept.size(), 2);
    ASSERT_EQ(kept.at(0).transmit.size(), 4);
    ASSERT_EQ(kept.at(0).receive.size(), 3);
    EXPECT_EQ(kept.at(0).transmit.at(0).value, 1) << "truncated towards zero";
    EXPECT_EQ(kept.at(0).transmit.at(2).value, -1) << "truncated towards zero";
    EXPECT_TRUE(kept.at(0).transmit.at(2).set);
    EXPECT_FALSE(kept.at(0).transmit.at(1).set);
    EXPECT_FALSE(kept.at(0).receive.at(2).set) << "element 3 does not receive";
    EXPECT_EQ(kept.at(0).receive.at(0).value, 2500);
    EXPECT_EQ(kept.at(1).transmit.at(1).value, 4000);

    // Without the third argument the laws are put in order of rising x, so law 1 comes first, and
    // its delay of 4.0 on element 2 appears as 4000 at index 1.
    const LawTimingTables turned = sequence.timingTables(4, 3);
    EXPECT_EQ(turned.at(0).transmit.at(1).value, 4000) << "the points run towards lower x";

    // With 2 transmit elements, element 3 of law 0 does not fit. With 1 receive element, element 2
    // of law 1 does not. Each count is checked against its own side.
    const struct
    {
        int transmitCount;
        int receiveCount;
    } tooFew[] = {{2, 3}, {4, 1}};
    for (const auto &c : tooFew) {
        SCOPED_TRACE(c.transmitCount);
        try {
            sequence.timingTables(c.transmitCount, c.receiveCount);
            // Reached when timingTables() returns normally, which would mean that the element was
            // dropped or written outside the table.
            ADD_FAILURE() << "an element beyond the probe is taken";
        } catch (const CivaLawElementError &error) {
            EXPECT_EQ(error.code(), HException::MissingObject);
            EXPECT_TRUE(error.message().contains(QLatin1String("beyond"))) << error.message().toStdString();
        }
    }

    CivaSequence huge;
    // 1e300 is a valid double, so the line parses and is stored. The range is checked when the
    // value is converted for the table, and element 1 fits the probe, so the delay is the cause of
    // the refusal.
    huge.addLawLine(parseLawRecordFields(lawLine(0, 0, 1, 1e300, 1.0).split(QLatin1Char(';'))));
    EXPECT_THROW(huge.timingTables(1, 1), CivaLawElementError) << "a delay no instrument holds";
}

TEST(CivaHeaderTag, theVersionOfAThreeLineHeaderIsItsTag)
{
    const struct
    {
        QByteArray header;
        // The second header needs its explicit length of 15: built from the literal alone, the
        // array would stop at the zero byte after the 3 and lose the other two lines. The tag ends
        // at that zero byte, giving 3 and not 3 followed by x.
        const char *tag;
    } cases[] = {{"Version 2.1\nb\nc", "2.1"},     {QByteArray("Version 3\0x\nb\nc", 15), "3"},
                 {"Version 2.1\nb", "unknown"},    {"Release 2.1\nb\nc", "unknown"},
                 {"Version 2 1\nb\nc", "unknown"}, {"", "unknown"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        EXPECT_EQ(civaHeaderTag(c.header), QLatin1String(c.tag));
    }
}

} // namespace
