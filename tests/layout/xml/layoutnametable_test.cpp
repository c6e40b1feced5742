// The name tables of layout XML: every code of each table reads back as
// itself (the view types whose registered labels repeat included), no name
// stands twice, names are held normalised and matched in any spelling of
// capitals, dashes and spaces.
#include "layout/xml/layoutnametable.h"
#include "layout/xml/normalizeenumname.h"

#include "param/enums/enumvaluename.h"
#include "param/enums/viewtype.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Walks each table from code to name and back. The counts are written out here, so a code added to
// a table or dropped from it shows up as a failure.
TEST(LayoutNameTableTest, everyCodeReadsBackAsItselfUnderANameOfItsOwn)
{
    struct Row
    {
        const char *what;
        const LayoutNameTable &table;
        int count;
    };
    const Row rows[] = {
        {"view types", LayoutNameTable::viewTypeNames(), 34},
        {"kinds of 3D view", LayoutNameTable::model3DKindNames(), 8},
        {"layer kinds", LayoutNameTable::layerKindNames(), 17},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.table.count(), row.count);
        // A new set for each table: a name has to be unique within its own table, not across the
        // three.
        QSet<QString> names;
        for (int code = 0; code < row.table.count(); ++code) {
            const QString name = row.table.nameOf(code);
            EXPECT_FALSE(name.isEmpty()) << code;
            EXPECT_EQ(name, normalizeEnumName(name)) << code;
            EXPECT_FALSE(names.contains(name)) << code << " takes the name " << qPrintable(name) << " again";
            names.insert(name);
            // Not a code of the table, so a lookup that reports success without storing a code
            // fails the comparison below.
            int back = -1;
            EXPECT_TRUE(row.table.codeOf(name, back)) << qPrintable(name);
            EXPECT_EQ(back, code) << qPrintable(name);
        }
        // The codes run from 0 to count - 1; the neighbours on both sides, such as -1 and 34 for
        // the view types, have no name.
        EXPECT_TRUE(row.table.nameOf(-1).isEmpty());
        EXPECT_TRUE(row.table.nameOf(row.count).isEmpty());
    }
}

TEST(LayoutNameTableTest, namesAreTheRegisteredLabelsWhereTheyAreDistinctAndMatchInAnySpelling)
{
    const LayoutNameTable &viewTypes = LayoutNameTable::viewTypeNames();
    // Labels that two view types share stay with the first of them.
    const QString shared = hmi::param::enumValueName<ThirtyFourWayChoice>(MetalPathViewType);
    EXPECT_EQ(shared, hmi::param::enumValueName<ThirtyFourWayChoice>(SecondMetalPathViewType));
    // The shared label goes to one code; the other gets a numbered name, so that both can be read
    // back.
    EXPECT_EQ(viewTypes.nameOf(SecondMetalPathViewType), normalizeEnumName(shared));
    EXPECT_EQ(viewTypes.nameOf(MetalPathViewType), QStringLiteral("viewtype8"));
    EXPECT_EQ(viewTypes.nameOf(SecondBeamProfileImageViewType), QStringLiteral("viewtype18"));
    EXPECT_EQ(viewTypes.nameOf(TopViewType), QStringLiteral("top"));
    // The number in these names is one above the code: code 7 gives 8 and code 16 gives 17.
    EXPECT_EQ(LayoutNameTable::model3DKindNames().nameOf(7), QStringLiteral("displaymode8"));
    EXPECT_EQ(LayoutNameTable::layerKindNames().nameOf(16), QStringLiteral("option17"));

    struct Row
    {
        const char *text;
        bool found;
        int code;
    };
    // Lies outside the 34 view types. A failed lookup must leave the caller's variable as it was,
    // so the rows that find nothing expect this value back.
    const int untouched = 99;
    // Capitals, dashes and spaces make no difference, but an underscore is not dropped. Number 35
    // is one past the last view type, and a name without its number finds nothing.
    const Row rows[] = {
        {"View type 3", true, SecondMetalPathViewType},
        {"VIEW-TYPE-8", true, MetalPathViewType},
        {" view - type 18 ", true, SecondBeamProfileImageViewType},
        {"Top", true, TopViewType},
        {"view type", false, untouched},
        {"viewtype35", false, untouched},
        {"", false, untouched},
        {"view_type_3", false, untouched},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        int code = untouched;
        EXPECT_EQ(viewTypes.codeOf(QLatin1String(row.text), code), row.found);
        EXPECT_EQ(code, row.code);
    }
}

} // namespace
