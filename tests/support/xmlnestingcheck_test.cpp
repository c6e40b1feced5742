/*
 * Checks the XML nesting check on both sides of its two limits: generated documents that reach the
 * allowed depth or element count must pass, and one step more must be refused with the place where
 * the limit is crossed. One test runs a table of inputs through the verdict, the line and both
 * message texts; the other fixes the wording of the refusals.
 */
#include "support/xmlnestingcheck.h"

#include "common/nesteddocuments.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

constexpr int kDepth = XmlNestingCheck::kMaxDepth;
constexpr qint64 kElements = XmlNestingCheck::kMaxElements;

TEST(XmlNestingCheckTest, documentsBeyondEitherLimitAreRefusedWhereTheyPassIt)
{
    struct Row
    {
        const char *what;
        QByteArray bytes;
        XmlNestingCheck::Verdict verdict;
        qint64 line;
    };
    // Each tag stands on a line of its own and none is closed, so level kDepth + 1 opens on line
    // kDepth + 1, which is the line the verdict must name.
    QByteArray unclosed;
    for (int i = 0; i < kDepth + 5; ++i)
        unclosed += "<n>\n";
    // The root counts as an element too: kElements - 1 children reach the limit exactly, and
    // kElements children pass it by one.
    const Row rows[] = {
        {"as deep as the limit", nestedDocument("root", kDepth), XmlNestingCheck::Acceptable, 0},
        {"one level deeper", nestedDocument("root", kDepth + 1), XmlNestingCheck::TooDeep, kDepth + 1},
        {"deeper and never closed", unclosed, XmlNestingCheck::TooDeep, kDepth + 1},
        {"as many elements as the limit", wideDocument("root", kElements - 1), XmlNestingCheck::Acceptable, 0},
        {"one element more", wideDocument("root", kElements), XmlNestingCheck::TooManyElements, 1},
        {"short and not well-formed, left to the parser", "<a><b></a>", XmlNestingCheck::Acceptable, 0},
        {"not well-formed with more markup than the depth limit",
         wideDocument("root", kDepth).replace("</root>", "</other>"), XmlNestingCheck::NotWellFormed, 1},
        {"empty", QByteArray(), XmlNestingCheck::Acceptable, 0},
        {"a document of the program's own form",
         "<!DOCTYPE QuillonParameters>\n<prefs xmlMode=\"Debug\">\n <unitSystem value=\"1\"/>\n</prefs>\n",
         XmlNestingCheck::Acceptable, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const XmlNestingCheck check(row.bytes);
        EXPECT_EQ(check.verdict(), row.verdict);
        EXPECT_EQ(check.line(), row.line);
        // The two texts exclude each other: errorText is filled for NotWellFormed alone,
        // limitMessage for the two limit verdicts, and an acceptable document has neither.
        EXPECT_EQ(check.errorText().isEmpty(), row.verdict != XmlNestingCheck::NotWellFormed);
        EXPECT_EQ(check.limitMessage(QStringLiteral("x.xml")).isEmpty(),
                  row.verdict == XmlNestingCheck::Acceptable || row.verdict == XmlNestingCheck::NotWellFormed);
    }
}

TEST(XmlNestingCheckTest, theRefusalNamesTheSourceTheLimitAndThePlace)
{
    const XmlNestingCheck deep(nestedDocument("root", kDepth + 1));
    // The limit is spelled out here, so a change of kMaxDepth has to be carried into these
    // strings.
    EXPECT_EQ(deep.limitMessage(QStringLiteral("/data/weld.utcfg")),
              QStringLiteral("The XML document of /data/weld.utcfg nests elements deeper than 256 levels (line 257, "
                             "column 3)."));
    EXPECT_EQ(deep.limitMessage(QString()),
              QStringLiteral("The XML document nests elements deeper than 256 levels (line 257, column 3)."));
    const XmlNestingCheck wide(wideDocument("root", kElements));
    // The column is 6 for "<root>" plus 4 for each child: 6 + 4 * 2000000 = 8000006.
    EXPECT_EQ(wide.limitMessage(QStringLiteral("prefs.xml")),
              QStringLiteral("The XML document of prefs.xml holds more than 2000000 elements (line 1, column %1).")
                  .arg(6 + 4 * kElements));
}

} // namespace
