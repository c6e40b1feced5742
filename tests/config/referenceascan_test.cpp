// Reference A-scans: their samples and label through the configuration XML
// of both versions, damaged data read as no samples, every write a change,
// and the labels the list chooses.
#include "config/referenceascan.h"
#include "config/referenceascanlist.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "common/paramtreefixture.h"

#include <QDomDocument>
#include <QtEndian>

namespace {

using hmi::param::ParamLocker;
using Samples = ReferenceAScan::Samples;

class ReferenceAScanTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        list = new ReferenceAScanList(root(), QStringLiteral("references"));
    }

    // addReferenceAScan returns the key of the new child, not the child, so the pointer is looked
    // up in the list. The list keeps the reference; callers must not delete it.
    ReferenceAScan *add(const QString &label, const Samples &samples)
    {
        ParamLocker locker;
        return list->typedChild(addReferenceAScan(list, label, samples));
    }
    static QDomElement written(ReferenceAScan *reference, QDomDocument &into)
    {
        ParamLocker locker;
        hmi::param::XmlSnapshot snapshot;
        // Copies of a QDomDocument share one tree. Handing the caller a copy keeps the document of
        // the returned element alive once the local snapshot is gone.
        into = snapshot;
        return reference->writeXml(snapshot);
    }
    // A fresh reference that has read the element.
    ReferenceAScan *readBack(const QDomElement &element)
    {
        ParamLocker locker;
        // The reference starts with samples and a label of its own, so a test can tell an element
        // that clears them from one that leaves them alone.
        ReferenceAScan *reference = list->typedChild(addReferenceAScan(list, QStringLiteral("before"), {1, 2, 3}));
        reference->readXml(element);
        return reference;
    }
    // The caller supplies the document and must keep it as long as it uses the returned element.
    static QDomElement parsed(const QString &xml, QDomDocument &document)
    {
        EXPECT_TRUE(document.setContent(xml)) << xml.toStdString();
        return document.documentElement();
    }

    ReferenceAScanList *list = nullptr;
};

// qCompress's form, in base 64: the uncompressed length, then the zlib stream.
QString compressedText(const QByteArray &bytes)
{
    return QString::fromLatin1(qCompress(bytes, 1).toBase64());
}

TEST_F(ReferenceAScanTest, samplesAndLabelComeBackFromTheXml)
{
    // The first case holds both ends of the 16-bit range, the second a single sample with no
    // label, the third a long run of equal values.
    const struct
    {
        Samples samples;
        QString label;
    } cases[] = {
        {{-32768, 0, 32767}, QStringLiteral("weld A.csv")},
        {{7}, QString()},
        {Samples(5000, -1), QStringLiteral("Envelope")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        QDomDocument document;
        const QDomElement element = written(add(c.label, c.samples), document);
        EXPECT_EQ(element.attribute(QStringLiteral("ver")), QStringLiteral("2"));
        // The fallback text tells a missing attribute from an empty one: the reference without a
        // label must still write the attribute, because it has samples.
        EXPECT_EQ(element.attribute(QStringLiteral("label"), QStringLiteral("absent")), c.label);
        ReferenceAScan *read = readBack(element);
        ParamLocker locker;
        EXPECT_EQ(read->samples(), c.samples);
        EXPECT_EQ(read->label(), c.label);
    }
}

TEST_F(ReferenceAScanTest, aReferenceWithoutSamplesIsWrittenWithoutTextOrLabel)
{
    QDomDocument document;
    const QDomElement element = written(add(QStringLiteral("empty"), Samples()), document);
    EXPECT_FALSE(element.hasChildNodes());
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("label")));

    // The fresh reference held {1, 2, 3} and the label "before", so both being empty afterwards
    // shows that reading replaced them.
    ReferenceAScan *read = readBack(element);
    ParamLocker locker;
    EXPECT_TRUE(read->samples().isEmpty());
    EXPECT_TRUE(read->label().isEmpty());
}

TEST_F(ReferenceAScanTest, theElementsOfBothVersionsAndDamagedOnesAreRead)
{
    // Two samples of two bytes each: -2 is stored as FE FF and 300, which is 0x012C, as 2C 01. The
    // case that appends 'z' has five bytes, and the fifth forms no sample.
    QByteArray littleEndian(4, '\0');
    qToLittleEndian<qint16>(-2, littleEndian.data());
    qToLittleEndian<qint16>(300, littleEndian.data() + 2);
    // A length field that claims 4 GiB in front of a sound stream.
    QByteArray hugeClaim = qCompress(littleEndian, 1);
    qToBigEndian<quint32>(0xffffffffu, hugeClaim.data());
    QByteArray cut = qCompress(QByteArray(4000, 'x'), 1);
    // A zlib stream ends in a four-byte checksum, so losing eight bytes removes the checksum and
    // some of the data before it.
    cut.chop(8);

    // In version 1 an empty part yields no sample, so "10,,-3," gives two, whereas an unreadable
    // part keeps its place as 0: in "x,40000,5" the number 40000 exceeds 32767 and reads as 0 like
    // the x. Damaged version 2 data clears the samples, but an unknown version leaves the {1, 2,
    // 3} that readBack put there.
    const struct
    {
        const char *what;
        QString xml;
        Samples expected;
    } cases[] = {
        {"version 1: decimal text with an empty part and a trailing comma",
         QStringLiteral("<r samples=\"%1\" label=\"old\"/>").arg(compressedText("10,,-3,")),
         {10, -3}},
        {"version 1: a part that is no 16-bit number reads as 0",
         QStringLiteral("<r samples=\"%1\"/>").arg(compressedText("x,40000,5")),
         {0, 0, 5}},
        {"version 2: little-endian samples, an odd last byte left out",
         QStringLiteral("<r ver=\"2\">%1</r>").arg(compressedText(littleEndian + 'z')),
         {-2, 300}},
        {"version 2: a length that claims more than the stream holds",
         QStringLiteral("<r ver=\"2\">%1</r>").arg(QString::fromLatin1(hugeClaim.toBase64())),
         {}},
        {"version 2: a stream cut short",
         QStringLiteral("<r ver=\"2\">%1</r>").arg(QString::fromLatin1(cut.toBase64())),
         {}},
        {"version 2: text that is no compressed data", QStringLiteral("<r ver=\"2\">AAAAAQ==</r>"), {}},
        {"version 2 without text", QStringLiteral("<r ver=\"2\"/>"), {}},
        {"a later version keeps the samples",
         QStringLiteral("<r ver=\"3\">%1</r>").arg(compressedText("ab")),
         {1, 2, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDomDocument document;
        ReferenceAScan *read = readBack(parsed(c.xml, document));
        ParamLocker locker;
        EXPECT_EQ(read->samples(), c.expected);
    }
}

TEST_F(ReferenceAScanTest, everyWriteIsAChangeAndARejectRestoresTheCommittedSamples)
{
    ReferenceAScan *reference = add(QStringLiteral("r"), {1, 2});
    quint64 stamp = 0;
    {
        ParamLocker locker;
        stamp = reference->modificationStamp();
    }
    // Writes the value that is already stored, twice. Each write must still return true, mark the
    // reference as changed and raise the stamp above the one before.
    for (int write = 0; write < 2; ++write) {
        ParamLocker locker;
        EXPECT_TRUE(reference->setValue({1, 2}));
        EXPECT_TRUE(reference->isChanged());
        EXPECT_GT(reference->modificationStamp(), stamp) << "write " << write;
        stamp = reference->modificationStamp();
        // Makes {1, 2} the committed state, to which the reject further down returns.
        reference->commit();
    }

    ParamLocker locker;
    reference->setValue({9});
    // A second write before the reject: the samples must go back to the committed {1, 2}, not to
    // the {9} of the write before.
    reference->setValue({8, 8});
    reference->reject();
    EXPECT_EQ(reference->samples(), (Samples{1, 2}));
    EXPECT_FALSE(reference->isChanged());
}

TEST_F(ReferenceAScanTest, theListNamesItsReferencesAndChoosesFreeLabels)
{
    // The returned strings are keys into the list and separate from the labels, which is why the
    // children are looked up by them below.
    const QString first = addReferenceAScan(list, QStringLiteral("Reference 3"), {1});
    addReferenceAScan(list, QStringLiteral("Reference 4"), {2});
    // With 3 and 4 taken the label becomes "Reference 5", although 1 and 2 are free.
    const QString chosen = addReferenceAScanAutoLabel(list, {3});

    ParamLocker locker;
    EXPECT_NE(first, chosen);
    EXPECT_EQ(list->typedChild(chosen)->label(), QStringLiteral("Reference 5"));
    EXPECT_EQ(list->typedChild(chosen)->samples(), (Samples{3}));
    EXPECT_EQ(list->typedChild(first)->label(), QStringLiteral("Reference 3"));
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->typedChild(addReferenceAScanAutoLabel(list, {4}))->label(), QStringLiteral("Reference 6"));
}

TEST_F(ReferenceAScanTest, aListBeyondItsMaximumIsReportedByItsCountCheck)
{
    ParamLocker locker;
    EXPECT_EQ(list->minimumCount(), 0u);
    EXPECT_EQ(list->maximumCount(), 100u);
    EXPECT_EQ(list->count(), 0);
    // Fills the list to exactly its maximum of 100, which the check still accepts.
    for (int i = 0; i < 100; ++i)
        addReferenceAScanAutoLabel(list, {qint16(i)});
    QString message = QStringLiteral("");
    EXPECT_TRUE(list->checkCount(false, &message)) << message.toStdString();
    // Adding does not enforce the maximum: the 101st reference goes in, and only checkCount
    // reports it, with the actual count in its message.
    addReferenceAScanAutoLabel(list, {1});
    EXPECT_EQ(list->count(), 101);
    EXPECT_FALSE(list->checkCount(false, &message));
    EXPECT_TRUE(message.contains(QStringLiteral("101"))) << message.toStdString();
}

} // namespace
