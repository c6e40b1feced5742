// An ESBT law file reads into its laws, or is refused whole with a message
// that says what is wrong and where; a law is placed on its probes only
// when every element it uses lies on them.

#include "config/scan/beamrecord.h"
#include "config/scan/esbtlawset.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/lawrecord.h"

#include "support/hexception.h"

#include <gtest/gtest.h>

namespace {

// A law line announcing count elements, first elements tx and rx.
QByteArray lawLine(int count, int tx = 1, int rx = 1, int required = 1, int offset = 0)
{
    return QStringLiteral("%1; 0; 0; 0; %2; 0; 4500; %3; %4; 250; 0; %5; 0; 0; 0; 0\n")
        .arg(count)
        .arg(required)
        .arg(tx)
        .arg(rx)
        .arg(offset)
        .toLatin1();
}

QByteArray elementLine(int number, int transmitDelay = 10, int receiveDelay = 20)
{
    return QStringLiteral("%1; 0; %2; %3; 0; 0\n").arg(number).arg(transmitDelay).arg(receiveDelay).toLatin1();
}

QByteArray file(int laws, const QByteArray &body, const char *version = "5.2")
{
    return "ESBT " + QByteArray(version) + ' ' + QByteArray::number(laws) + '\n' + body;
}

TEST(EsbtLawSet, aFileOfThreeLawsReadsIntoThem)
{
    const QByteArray body = lawLine(2, 1, 3, 1, 7) + elementLine(1) + elementLine(2, 65535, 30) + lawLine(1, 4, 4)
        + elementLine(1) + lawLine(3) + elementLine(1) + elementLine(2) + elementLine(3);
    const EsbtLawSet set = EsbtLawSet::read(file(3, body));
    ASSERT_EQ(set.lawCount(), 3);
    const EsbtLaw &first = set.law(0);
    EXPECT_EQ(first.elements.size(), 2);
    EXPECT_DOUBLE_EQ(first.angleDeg, 45.0);
    EXPECT_DOUBLE_EQ(set.lawOffset(0), 0.25);
    EXPECT_EQ(first.firstTransmitElement(), 0);
    EXPECT_EQ(first.lastTransmitElement(), 0) << "the second element does not transmit";
    EXPECT_EQ(first.firstReceiveElement(), 2);
    EXPECT_EQ(first.lastReceiveElement(), 3);
    EXPECT_EQ(first.usedTransmitElements(), 1);
    EXPECT_EQ(set.law(1).firstTransmitElement(), 3);
    EXPECT_FALSE(set.hasLawWithoutRequiredValue());
    EXPECT_TRUE(EsbtLawSet::header(file(3, body)).isValid());
    EXPECT_FALSE(EsbtLawSet::header(file(3, body, "5.1")).isValid()) << "read, but not a supported version";
    EXPECT_TRUE(EsbtLawSet::read(file(1, lawLine(1, 1, 1, 0) + elementLine(1))).hasLawWithoutRequiredValue());
}

TEST(EsbtLawSet, damagedFilesAreRefusedSayingWhatIsWrong)
{
    struct Case
    {
        const char *what;
        QByteArray content;
        const char *message;
    };
    const Case cases[] = {
        {"header only", "ESBT 5.2 1", "ends in its header"},
        {"negative count", file(-1, lawLine(1) + elementLine(1)), "negative"},
        {"count mismatch", file(2, lawLine(1) + elementLine(1)), "announces 2 laws"},
        {"no header", lawLine(1) + elementLine(1), "Line 2 is neither"},
        {"element out of order", file(1, lawLine(3) + elementLine(1) + elementLine(2) + elementLine(4)),
         "Line 5: Element 4 is out of order"},
        {"element beyond the count", file(1, lawLine(1) + elementLine(1) + elementLine(2)),
         "Element 2 is out of order"},
        {"missing element", file(1, lawLine(4) + elementLine(1) + elementLine(2) + elementLine(3)),
         "Law 1 announces 4 elements and holds 3"},
        {"blank line", file(1, lawLine(1) + "\n" + elementLine(1)), "Line 3 is neither"},
        {"element before a law", file(1, elementLine(1) + lawLine(1) + elementLine(1)), "Line 2 is neither"},
        {"negative field", file(1, lawLine(1) + "1; -3; 0; 0; 0; 0\n"), "negative (-3)"},
        {"not an integer", file(1, lawLine(1) + "1; x; 0; 0; 0; 0\n"), "\"x\" is not an integer"},
        {"integer too large", file(1, lawLine(1) + "1; 99999999999; 0; 0; 0; 0\n"), "not an integer"},
        {"first element 0", file(1, lawLine(1, 0, 1) + elementLine(1)), "outside the probe"},
        {"first element at the limit",
         file(1, lawLine(3, 2147483647, 1) + elementLine(1) + elementLine(2) + elementLine(3)), "outside the probe"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            EsbtLawSet::read(c.content);
            ADD_FAILURE() << "read";
        } catch (const EsbtFormatError &error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(EsbtLawSet, textEndsAtItsFirstNulByte)
{
    QByteArray content = file(1, lawLine(1) + elementLine(1));
    content.append('\0');
    content.append("garbage that is no line");
    EXPECT_EQ(EsbtLawSet::read(content).lawCount(), 1);
}

TEST(EsbtLawSet, aLawIsPlacedOnlyWithinItsProbes)
{
    const EsbtLawSet set = EsbtLawSet::read(
        file(1, lawLine(3, 2, 1, 1, -7) + elementLine(1, 5, 65535) + elementLine(2, 6, 8) + elementLine(3, 65535, 9)));
    const EsbtLaw &law = set.law(0);
    BeamRecord beam;
    LawRecord record;
    ImportedSequenceNode::placeLaw(law, 1, 4, 3, QStringLiteral("T"), QStringLiteral("R"), beam, record);
    ASSERT_EQ(beam.transmit.elements.size(), 4);
    ASSERT_EQ(beam.receive.elements.size(), 3);
    EXPECT_FALSE(beam.transmit.elements.at(0).isUsed());
    EXPECT_TRUE(beam.transmit.elements.at(1).isUsed());
    EXPECT_TRUE(beam.transmit.elements.at(2).isUsed());
    EXPECT_FALSE(beam.transmit.elements.at(3).isUsed()) << "its transmit delay is 65535";
    EXPECT_EQ(record.transmit.delays, (QVector<std::int64_t>{0, 5, 6, 0}));
    EXPECT_EQ(record.receive.delays, (QVector<std::int64_t>{0, 8, 9}));
    EXPECT_EQ(record.transmit.shift, -3);
    EXPECT_EQ(record.receive.shift, -4);

    struct Case
    {
        int transmitCount;
        int receiveCount;
        const char *message;
    };
    const Case refused[] = {{2, 3, "Law 1 fires element 3, beyond the 2 elements of the probe T"},
                            {4, 2, "Law 1 receives on element 3, beyond the 2 elements of the probe R"},
                            {0, 0, "beyond the 0 elements"}};
    for (const Case &c : refused) {
        SCOPED_TRACE(c.message);
        try {
            ImportedSequenceNode::placeLaw(law, 1, c.transmitCount, c.receiveCount, QStringLiteral("T"),
                                           QStringLiteral("R"), beam, record);
            ADD_FAILURE() << "placed";
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::MissingObject);
            EXPECT_TRUE(error.message().contains(QLatin1String(c.message))) << error.message().toStdString();
        }
    }
}

} // namespace
