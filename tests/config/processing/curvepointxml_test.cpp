// Curve points written as XML read back in order with six significant
// digits; the sample index of a point wins over its position; a damaged
// point fails its whole list, which is logged and read as empty.

#include "config/processing/curvepointxml.h"

#include "support/hexception.h"

#include "common/loggederrors.h"

#include "processingscan.h"

#include <QDomDocument>

namespace {

using CurvePointXmlTest = ProcessingScanTest;

// Uses EXPECT because a fatal ASSERT returns without a value and cannot stand in a function that
// returns one. The caller owns the document and keeps it beside the element.
QDomElement parsed(QDomDocument &document, const QString &text)
{
    EXPECT_TRUE(document.setContent(text)) << text.toStdString();
    return document.documentElement();
}

TEST_F(CurvePointXmlTest, aWrittenListReadsBackWithSixDigitsAndIndexesFromThePositions)
{
    const CurvePointList points{{10.123456789, 10, 1.0}, {49.999999, 50, 0.333333333}, {70.0, 70, 2e-9}};
    QDomDocument document;
    const QDomElement list = writeCurvePointList(document, points);
    EXPECT_TRUE(list.firstChildElement().firstChildElement(QStringLiteral("index")).isNull());
    const CurvePointList back = readCurvePointList(*axis, list);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back.at(0).position, 10.1235);
    EXPECT_EQ(back.at(1).value, 0.333333);
    EXPECT_EQ(back.at(2).value, 2e-9);
    EXPECT_EQ(back.at(1).sampleIndex, axis->indexOf(50.0));
    // An empty list is valid input and logs nothing, unlike a damaged one that also reads as
    // empty.
    EXPECT_TRUE(readCurvePointList(*axis, writeCurvePointList(document, CurvePointList())).isEmpty());
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(CurvePointXmlTest, theIndexWinsOverThePositionAndNamesOfOtherCaseAreSkipped)
{
    QDomDocument document;
    // The names of the list and its points match in any case, but a point's own fields must be in
    // lower case: Position and VALUE are passed over, so their contents do no harm. The bad
    // position of the first point is not an error, because its index is enough.
    const QDomElement list =
        parsed(document,
               QStringLiteral(
                   "<CurvePoints><!-- note --><POINT><index>12</index><position>bad</position><value>3</value></POINT>"
                   "text<other/><point><Position>1</Position><position>20</position><value>4</value><VALUE>x</VALUE>"
                   "</point></CurvePoints>"));
    const CurvePointList points = readCurvePointList(*axis, list);
    ASSERT_EQ(points.size(), 2);
    // The position comes from the index, with a step of 100 / 101 units: index 12 lies at about
    // 11.88.
    EXPECT_EQ(points.at(0), (CurvePoint{12 * 100.0 / 101, 12, 3.0}));
    EXPECT_EQ(points.at(1), (CurvePoint{20.0, 20, 4.0}));
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(CurvePointXmlTest, aDamagedPointIsAnErrorThatEmptiesItsList)
{
    // The rows cover a fractional index, a missing place, a missing value, text that is no number,
    // and numbers that are not finite.
    const char *const damaged[] = {
        "<point><index>1.5</index><value>1</value></point>",
        "<point><value>1</value></point>",
        "<point><position>abc</position><value>1</value></point>",
        "<point><position>nan</position><value>1</value></point>",
        "<point><position>1</position></point>",
        "<point><position>1</position><value>inf</value></point>",
        "<point><position>1</position><value>abc</value></point>",
    };
    for (const char *text : damaged) {
        SCOPED_TRACE(text);
        QDomDocument document;
        const QDomElement point = parsed(document, QString::fromLatin1(text));
        // Read alone, the point throws to its caller; read within a list, the same point must not
        // let an exception out.
        try {
            readCurvePoint(*axis, point);
            ADD_FAILURE() << "read";
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::Internal);
        }
        QDomDocument listDocument;
        const QDomElement list =
            parsed(listDocument,
                   QStringLiteral("<curvepoints><point><position>1</position><value>1</value></point>\n"
                                  "<point><position>2</position><value>2</value></point>\n%1</curvepoints>")
                       .arg(QString::fromLatin1(text)));
        EXPECT_TRUE(readCurvePointList(*axis, list).isEmpty());
        // Taking the errors also empties the log, so each round counts just its own two entries.
        const QStringList errors = takeLoggedErrors();
        ASSERT_EQ(errors.size(), 2);
        EXPECT_TRUE(errors.at(0).contains(QStringLiteral("line 3"))) << errors.at(0).toStdString();
    }
}

TEST_F(CurvePointXmlTest, aListOfAnotherNameIsLoggedWithItsLine)
{
    QDomDocument document;
    const QDomElement list = parsed(document, QStringLiteral("\n<points><point/></points>"));
    EXPECT_TRUE(readCurvePointList(*axis, list).isEmpty());
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("line 2")));
    // A null element is treated like a wrong name: an empty list and one log entry.
    EXPECT_TRUE(readCurvePointList(*axis, QDomElement()).isEmpty());
    EXPECT_EQ(takeLoggedErrors().size(), 1);
}

} // namespace
