/*
 * Exercises the two XML forms of a family of curves and the code that puts them into a document.
 * The compressed form is base64 text of a qCompress'ed QDataStream map; its tests round-trip maps,
 * then cut, alter and mislabel the data and expect an empty map, never part of one. The element
 * form is written and read as Curve and Points elements, with lenient parsing. The last tests read
 * a curve from comma-separated lines and replace or clear the CurveFamily container of a document.
 */
#include "support/xmlvalueserializer.h"

#include "common/qtwarnings.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QDomDocument>
#include <QDomElement>
#include <QDomText>
#include <QStringList>
#include <QVector>
#include <QtEndian>

namespace {

DoubleListValue curve(double key, const QVector<Point2D> &points)
{
    DoubleListValue value(key);
    value.appendPoints(points);
    return value;
}

// Files each curve under its own key. The map keeps several curves under one key, so an insert
// does not displace an earlier curve.
DoubleListValueMap family(const QList<DoubleListValue> &curves)
{
    DoubleListValueMap map;
    for (const DoubleListValue &c : curves)
        map.insert(c.key(), c);
    return map;
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value;
// after a failure the caller goes on with whatever the document holds.
QDomDocument parse(const QString &xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(xml)) << xml.toStdString();
    return document;
}

// The curves of an element-form text, "<CurveFamily>...</CurveFamily>".
DoubleListValueMap readElements(const QString &curves)
{
    const QDomDocument document = parse(QStringLiteral("<CurveFamily>%1</CurveFamily>").arg(curves));
    return XmlValueSerializer().readMapFromNode(document.documentElement());
}

class CompressedForm : public testing::Test
{
protected:
    QString write(const DoubleListValueMap &map) const { return serializer.writeBinaryMapToXml(map).nodeValue(); }

    const XmlValueSerializer serializer{};
    const DoubleListValueMap oneCurve = family({curve(2.5, {{0, 1}, {10, 0.5}})});
    // Enough points for several lines, two curves under one key, and a
    // curve without points.
    const DoubleListValueMap large = [] {
        // Fifty points with values 1, 1/2, 1/3 and so on give the compressor little to fold
        // together, so the text is long enough to wrap.
        DoubleListValue dense(1.0);
        for (int i = 0; i < 50; ++i)
            dense.append({i * 0.1, 1.0 / (i + 1)});
        DoubleListValueMap map = family({dense, curve(7.0, {}), curve(0.0, {{3, 3}})});
        map.insert(1.0, curve(1.0, {{-1, 2}}));
        return map;
    }();
};

} // namespace

TEST_F(CompressedForm, roundTripsAFamilyInLinesOfSixtyCharacters)
{
    for (const DoubleListValueMap &map : {oneCurve, large}) {
        const QString text = write(map);
        ASSERT_TRUE(text.startsWith(QLatin1Char('\n')));
        ASSERT_TRUE(text.endsWith(QLatin1Char('\n')));
        // The text begins and ends with a line break, so the first and last pieces of the split
        // are empty. For "\nA\nB\n" the pieces are "", A, B, "": the loop checks A alone for full
        // width, and B, at size() - 2, may be shorter.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 1; i + 2 < lines.size(); ++i)
            EXPECT_EQ(lines[i].size(), 60) << i;
        EXPECT_LE(lines[lines.size() - 2].size(), 60);
        EXPECT_EQ(serializer.readBinaryMapFromXml(text), map);
    }
    // Guards the fixture itself: without two curves under 1.0 the round trip would not cover
    // repeated keys.
    EXPECT_EQ(large.values(1.0).size(), 2);
}

TEST_F(CompressedForm, ignoresOtherLineEndsAndIndentation)
{
    QString text = write(large);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n      "));
    EXPECT_EQ(serializer.readBinaryMapFromXml(text), large);
}

TEST_F(CompressedForm, isReadFromTextAndCharacterDataNodes)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("param"));
    document.appendChild(element);
    element.appendChild(serializer.writeBinaryMapToXml(large));
    // Goes through text and back, so the map is read from a node that the parser made and not from
    // the one just written.
    const QDomDocument reread = parse(document.toString());
    EXPECT_EQ(serializer.readMapFromNode(reread.documentElement().firstChild()), large);
    const QDomNode cdata = document.createCDATASection(write(large));
    EXPECT_EQ(serializer.readMapFromNode(cdata), large);
    // The same valid text in a comment must not count as data: the kind of node decides.
    EXPECT_TRUE(serializer.readMapFromNode(document.createComment(write(large))).isEmpty());
}

TEST_F(CompressedForm, ofAnEmptyFamilyIsNoNodeAndReadsBackSilently)
{
    EXPECT_TRUE(serializer.writeBinaryMapToXml({}).isNull());
    EXPECT_TRUE(serializer.readBinaryMapFromXml(QString()).isEmpty());
    EXPECT_TRUE(serializer.readBinaryMapFromXml(QStringLiteral("\n  \n")).isEmpty());
}

TEST_F(CompressedForm, truncatedAtAnyPlaceReadsAsAnEmptyFamily)
{
    const QString text = write(large);
    // The longest prefix tried lacks five characters: the final line break and the last four
    // base64 characters, which carry at least one byte of the stream. Cutting fewer could remove
    // just the line break or padding and leave the data whole.
    for (int length = 0; length < text.size() - 4; ++length)
        EXPECT_TRUE(serializer.readBinaryMapFromXml(text.left(length)).isEmpty()) << length;
    // Complaints from qUncompress itself are expected for cut data; a warning from any other
    // source fails the test.
    for (const QString &warning : takeQtWarnings())
        EXPECT_TRUE(warning.startsWith(QLatin1String("qUncompress"))) << warning.toStdString();
}

TEST_F(CompressedForm, damagedReadsAsAnEmptyFamilyOrTheWholeOne)
{
    const QString text = write(large);
    int damagedReads = 0;
    int empty = 0;
    // A step of three keeps the run short and still reaches all four positions of a base64 group,
    // since 3 and 4 share no factor.
    for (int i = 1; i < text.size(); i += 3) {
        if (text[i] == QLatin1Char('\n'))
            continue;
        QString damaged = text;
        // The replacement always differs from the character it replaces and stays within the
        // base64 alphabet, so the damage reaches the decoded bytes instead of being dropped as a
        // foreign character.
        damaged[i] = damaged[i] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        const DoubleListValueMap read = serializer.readBinaryMapFromXml(damaged);
        // The length field or the padding bits may take damage without
        // harm; a part of the family is never read.
        EXPECT_TRUE(read.isEmpty() || read == large) << i;
        ++damagedReads;
        empty += read.isEmpty();
    }
    // Keeps the loop from passing on harmless changes alone: of 100 damaged reads, at least 91
    // must come back empty.
    EXPECT_GT(empty, damagedReads * 9 / 10);
    EXPECT_TRUE(serializer.readBinaryMapFromXml(QStringLiteral("not a curve family")).isEmpty());
    // Discards the warnings, as which ones appear depends on the character that was hit.
    takeQtWarnings();
}

TEST_F(CompressedForm, aDecompressedStreamCutShortGivesNoPartialFamily)
{
    // Wraps a raw stream just as the reader expects it, but without line breaks, so that the tests
    // below can hand over contents that the writer would never produce.
    const auto encode = [](const QByteArray &stream) { return QString::fromLatin1(qCompress(stream).toBase64()); };
    QByteArray stream;
    {
        QDataStream out(&stream, QIODevice::WriteOnly);
        out << quint32(3); // three entries announced, two written
        out << 1.0 << curve(1.0, {{1, 1}});
        out << 2.0 << curve(2.0, {{2, 2}});
    }
    EXPECT_TRUE(serializer.readBinaryMapFromXml(encode(stream)).isEmpty());
    // A point count far beyond the data.
    QByteArray huge;
    // One entry with key 1.0 announces 2147483647 points and is followed by a single double. At 16
    // bytes a point that would be nearly 32 GiB, so the count cannot be taken at its word.
    QDataStream(&huge, QIODevice::WriteOnly) << quint32(1) << 1.0 << quint32(0x7FFFFFFF) << 1.0;
    EXPECT_TRUE(serializer.readBinaryMapFromXml(encode(huge)).isEmpty());
    // A length field claiming gigabytes in front of sound data.
    QByteArray valid;
    {
        QDataStream out(&valid, QIODevice::WriteOnly);
        out << quint32(1) << 1.0 << curve(1.0, {{1, 1}});
    }
    // The control: the same encoding is read when nothing is wrong, so the empty result below
    // comes from the altered length alone.
    ASSERT_EQ(serializer.readBinaryMapFromXml(encode(valid)).size(), 1);
    QByteArray claimed = qCompress(valid);
    // qCompress puts the uncompressed size in the first four bytes, highest byte first. 0x7F there
    // claims at least 0x7F000000 = 2130706432 bytes, while the compressed data behind it stays
    // intact.
    claimed[0] = char(0x7F);
    EXPECT_TRUE(serializer.readBinaryMapFromXml(QString::fromLatin1(claimed.toBase64())).isEmpty());
}

// qCompress's length field in front of a stream that inflates to another
// size: far more than it claims (1 MiB behind a claim of 100 bytes, a
// decompression bomb's shape), a byte more or less, or a claim at or above
// the 256 MiB limit. Only the exact size is read; inflation stops one byte
// past the claim.
TEST_F(CompressedForm, aStreamOfAnotherSizeThanItsLengthFieldReadsAsAnEmptyFamily)
{
    QByteArray sound;
    {
        // One curve of 65 536 points at the origin: 1 MiB of zeros.
        QDataStream out(&sound, QIODevice::WriteOnly);
        out << quint32(1) << 1.0 << curve(1.0, QVector<Point2D>(1 << 16));
    }
    const QByteArray compressed = qCompress(sound, 9);
    // Makes sure that the input really is small for what it inflates to: less than 4 KiB for 1
    // MiB, a ratio above 256.
    ASSERT_LT(compressed.size(), 4096);
    // Works on a copy of the compressed bytes and overwrites just the four length bytes, so each
    // claim stands before the same sound stream.
    const auto claiming = [&](quint32 length) {
        QByteArray text = compressed;
        qToBigEndian(length, text.data());
        return QString::fromLatin1(text.toBase64());
    };
    // The true size must be accepted, or the refusals in the loop would prove nothing about the
    // length.
    ASSERT_EQ(serializer.readBinaryMapFromXml(claiming(quint32(sound.size()))).size(), 1);
    const quint32 limit = 256u * 1024u * 1024u;
    for (const quint32 claimed : {100u, quint32(sound.size() - 1), quint32(sound.size() + 1), limit, limit + 1}) {
        EXPECT_TRUE(serializer.readBinaryMapFromXml(claiming(claimed)).isEmpty()) << claimed;
    }
}

TEST(ElementForm, writesOneCurveElementPerCurveWithPoints)
{
    const XmlValueSerializer serializer{};
    const DoubleListValueMap map =
        family({curve(0.0, {{0, 1}, {10, 0.5}}), curve(1.0 / 3.0, {{1234567, 1e-7}}), curve(4.0, {})});
    const QDomElement container = serializer.writeMapAsElements(map).toElement();
    EXPECT_EQ(container.tagName(), QStringLiteral("CurveFamily"));
    EXPECT_EQ(container.tagName(), serializer.containerElementName());
    ASSERT_EQ(container.childNodes().size(), 2) << "the curve without points is left out";
    // The map is ordered by key, so the curve with key 0 comes first and the one with key 1/3
    // follows it.
    const QDomElement zero = container.firstChildElement();
    EXPECT_EQ(zero.tagName(), QStringLiteral("Curve"));
    EXPECT_EQ(zero.attribute(QStringLiteral("key")), QStringLiteral("zero_key"));
    const QDomElement points = zero.firstChildElement(QStringLiteral("Points"));
    EXPECT_EQ(points.attribute(QStringLiteral("pointList")), QStringLiteral("(0,1);(10,0.5)"));
    const QDomElement oneThird = zero.nextSiblingElement();
    // Keys are written with 16 significant digits but coordinates with six: 1234567 becomes
    // 1.23457e+06 and would read back as 1234570.
    EXPECT_EQ(oneThird.attribute(QStringLiteral("key")), QStringLiteral("0.3333333333333333"));
    EXPECT_EQ(oneThird.firstChildElement().attribute(QStringLiteral("pointList")),
              QStringLiteral("(1.23457e+06,1e-07)"));
    EXPECT_TRUE(serializer.writeMapAsElements({}).isNull());
}

TEST(ElementForm, roundTripsCurvesOfSixDigits)
{
    const XmlValueSerializer serializer{};
    // The values have at most six significant digits, 123456 being the widest; more would be
    // rounded in writing and the maps would differ.
    const DoubleListValueMap map = family({curve(0.0, {{0, 1}, {10, 0.5}}), curve(2.5, {{-3, 4.25}, {1e-5, 123456}})});
    QDomDocument document(QStringLiteral("curves"));
    document.appendChild(serializer.writeMapAsElements(map));
    EXPECT_EQ(serializer.readMapFromNode(parse(document.toString()).documentElement()), map);
}

TEST(ElementForm, readsKeysAndPointsLeniently)
{
    // What each curve shows: the zero key is matched in any letter case; a lone number serves as
    // both coordinates, (5) giving (5,5); one unreadable coordinate empties the whole list, so
    // (1,2) goes with (3,x); of three numbers the first and last count, 1,2,3 giving (1,3); and a
    // curve without Points is kept, empty.
    const DoubleListValueMap read =
        readElements(QStringLiteral("<Curve key='ZERO_Key'><Points pointList='(5)'/></Curve>"
                                    "<Curve key='1.5'><Points pointList='(1,2);(3,x)'/></Curve>"
                                    "<Curve key='2'><Points pointList='1,2,3;4,5'/></Curve>"
                                    "<Curve key='3'/>"));
    EXPECT_EQ(read, family({curve(0.0, {{5, 5}}), curve(1.5, {}), curve(2.0, {{1, 3}, {4, 5}}), curve(3.0, {})}));
    EXPECT_TRUE(readElements(QStringLiteral("<Curve key='1'><Points pointList=''/></Curve>")).value(1.0).isEmpty());
}

TEST(ElementForm, skipsCurvesWithoutAUsableKeyAndKeepsTheLaterOfOneKey)
{
    // A missing, negative, non-numeric or NaN key drops the curve, as does another tag name. 4 and
    // 4.0 are the same number, and here the later curve replaces the earlier one, unlike the
    // compressed form, which keeps both curves of a repeated key.
    const DoubleListValueMap read =
        readElements(QStringLiteral("<Curve><Points pointList='(1,1)'/></Curve>"
                                    "<Curve key='-2'><Points pointList='(1,1)'/></Curve>"
                                    "<Curve key='abc'><Points pointList='(1,1)'/></Curve>"
                                    "<Curve key='nan'><Points pointList='(1,1)'/></Curve>"
                                    "<Other key='1'><Points pointList='(1,1)'/></Other>"
                                    "text"
                                    "<Curve key='4'><Points pointList='(1,1)'/></Curve>"
                                    "<Curve key='4.0'><Points pointList='(2,2)'/></Curve>"));
    EXPECT_EQ(read, family({curve(4.0, {{2, 2}})}));
}

TEST(ReadCurveFromLines, takesTheNonNegativePointsAfterTheHeader)
{
    const XmlValueSerializer serializer{};
    // Of the data lines, -1,3 falls out for its negative value and 4,abc for its unreadable one,
    // both without a warning; 1,2,3 is the one line that is reported.
    const DoubleListValue read = serializer.readCurveFromLines(
        QStringLiteral("x,y\r\n0,1\r\n2.5,0.5\r\n-1,3\r\n4,abc\r\n1,2,3\r\n6,7\r\n"), QStringLiteral("12"));
    EXPECT_EQ(read, curve(12.0, {{0, 1}, {2.5, 0.5}, {6, 7}}));
    EXPECT_EQ(takeQtWarnings(), QStringList{QStringLiteral("Curve line without two columns: 1,2,3")});
    // An unusable key gives a default curve although the points are sound.
    EXPECT_EQ(serializer.readCurveFromLines(QStringLiteral("x,y\n1,1\n"), QStringLiteral("-1")), DoubleListValue());
    // The first line is dropped as the header whatever it holds, so 1,1 is lost here.
    EXPECT_EQ(serializer.readCurveFromLines(QStringLiteral("1,1\n2,2"), QStringLiteral("zero_key")),
              curve(0.0, {{2, 2}}));
}

TEST(ReplaceValueInDocument, putsTheNewContentAloneIntoTheFirstContainer)
{
    const XmlValueSerializer serializer{};
    const DoubleListValueMap map = family({curve(1.0, {{1, 2}})});
    const QDomDocument document =
        parse(QStringLiteral("<config><a/><CurveFamily><Curve key='1'/></CurveFamily><CurveFamily/></config>"));
    const QByteArray bytes = serializer.replaceValueInDocument(serializer.writeBinaryMapToXml(map), document);
    EXPECT_TRUE(bytes.startsWith("<config>\n <a/>\n <CurveFamily>")) << bytes.constData();
    const QDomElement root = parse(QString::fromUtf8(bytes)).documentElement();
    const QDomElement container = root.firstChildElement(QStringLiteral("CurveFamily"));
    // One child means that the old Curve element was removed and not merely joined by the new
    // text.
    ASSERT_EQ(container.childNodes().size(), 1);
    EXPECT_EQ(serializer.readMapFromNode(container.firstChild()), map);
    EXPECT_EQ(container.nextSiblingElement().childNodes().size(), 0);
    // Copies of a QDomDocument share one tree, so the replacement has to work on a deep copy for
    // this to hold.
    EXPECT_EQ(document.documentElement().firstChildElement(QStringLiteral("CurveFamily")).firstChildElement().tagName(),
              QStringLiteral("Curve"))
        << "the caller's document is left as it is";
}

TEST(ReplaceValueInDocument, createsTheContainerWhenTheRootHasNone)
{
    const XmlValueSerializer serializer{};
    const DoubleListValueMap map = family({curve(3.0, {{3, 3}})});
    // The content is itself a CurveFamily element and goes inside the newly created container,
    // which is why the map is read from the container's first child below.
    const QByteArray bytes =
        serializer.replaceValueInDocument(serializer.writeMapAsElements(map), parse(QStringLiteral("<config/>")));
    const QDomElement container =
        parse(QString::fromUtf8(bytes)).documentElement().firstChildElement(QStringLiteral("CurveFamily"));
    EXPECT_EQ(serializer.readMapFromNode(container.firstChild()), map);
}

TEST(ReplaceValueInDocument, withoutContentRemovesTheFirstContainerOfEachLevel)
{
    const XmlValueSerializer serializer{};
    // A null node stands for no content. simplified() turns line breaks and indentation into
    // single spaces, so the expected texts do not depend on the layout.
    const auto cleared = [&serializer](const char *xml) {
        const QDomDocument document = parse(QString::fromLatin1(xml));
        return QString::fromUtf8(serializer.replaceValueInDocument(QDomNode(), document)).simplified();
    };
    // The root has containers of its own: the first goes, the second stays, and the one nested in
    // s is not touched.
    EXPECT_EQ(cleared("<r><CurveFamily/><CurveFamily/><s><CurveFamily/></s></r>"),
              QStringLiteral("<r> <CurveFamily/> <s> <CurveFamily/> </s> </r>"));
    // The root has none, so each branch is searched: s loses the first of its two, and t, having
    // none either, passes the search on to u.
    EXPECT_EQ(cleared("<r><s><CurveFamily/><CurveFamily/></s><t><u><CurveFamily/></u></t></r>"),
              QStringLiteral("<r> <s> <CurveFamily/> </s> <t> <u/> </t> </r>"));
}
