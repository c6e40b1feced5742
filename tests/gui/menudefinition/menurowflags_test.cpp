// The flags of expanded rows written into the tags of the nodes they name.
#include "gui/menudefinition/menurowflags.h"

#include "common/offscreenwarnings.h"
#include "common/paramtreefixture.h"

using hmi::gui::MenuRow;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

const quint32 kAllBits = Param::LockableTag | Param::HideableTag | Param::MenuGroupEntryTag;

class MenuRowFlagsTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
        first = new Param(group, QStringLiteral("first"));
        second = new Param(group, QStringLiteral("second"));
    }

    Param *group = nullptr;
    Param *first = nullptr;
    Param *second = nullptr;
};

TEST_F(MenuRowFlagsTest, aRowSetsAndClearsTheLockableAndHideableBitsOfItsNodeAndKeepsTheOthers)
{
    struct Case
    {
        MenuRow row;
        quint32 first;
        quint32 second;
    };
    const quint32 firstBefore = kAllBits;
    const quint32 secondBefore = Param::MenuGroupEntryTag;
    const Case cases[] = {
        {{QStringLiteral("group/first/@"), false, false}, Param::MenuGroupEntryTag, secondBefore},
        {{QStringLiteral(">group/second/@"), true, false}, firstBefore, Param::MenuGroupEntryTag | Param::LockableTag},
        {{QStringLiteral("group/#1/@"), false, true}, firstBefore, Param::MenuGroupEntryTag | Param::HideableTag},
        {{QStringLiteral("group/~^fir/@"), true, true}, kAllBits, secondBefore},
        {{QStringLiteral("//group//second//@"), true, false},
         firstBefore,
         Param::MenuGroupEntryTag | Param::LockableTag},
        {{QStringLiteral("group/missing/@"), false, false}, firstBefore, secondBefore},
        {{QStringLiteral("group/#7/@"), false, false}, firstBefore, secondBefore},
        {{QStringLiteral("%PROBE%/first/@"), false, false}, firstBefore, secondBefore},
        {{QStringLiteral("group/~(/@"), false, false}, firstBefore, secondBefore},
        {{QStringLiteral(">"), true, true}, firstBefore, secondBefore},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row.text.toStdString());
        {
            ParamLocker locker;
            first->setTag(firstBefore);
            second->setTag(secondBefore);
        }
        hmi::gui::applyMenuRowFlags({c.row});
        ParamLocker locker;
        EXPECT_EQ(first->tag(), c.first);
        EXPECT_EQ(second->tag(), c.second);
        EXPECT_EQ(root()->tag(), 0u);
        EXPECT_EQ(group->tag(), 0u);
    }
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList()) << "a bad pattern is no warning";
}

TEST_F(MenuRowFlagsTest, theLastRowOfANodeDecidesItsFlagsAndThePathsKeepTheirOrder)
{
    const QVector<MenuRow> rows = {{QStringLiteral("group/first/@"), true, true},
                                   {QStringLiteral(">group/second/@"), true, false},
                                   {QStringLiteral("group/first/@"), false, true}};
    hmi::gui::applyMenuRowFlags(rows);
    {
        ParamLocker locker;
        EXPECT_EQ(first->tag(), quint32(Param::HideableTag));
        EXPECT_EQ(second->tag(), quint32(Param::LockableTag));
    }
    EXPECT_EQ(hmi::gui::menuRowPaths(rows),
              QStringList({QStringLiteral("group/first/@"), QStringLiteral(">group/second/@"),
                           QStringLiteral("group/first/@")}));
}

TEST_F(MenuRowFlagsTest, rowsOfOneListFindTheNodesThatEachRowFindsAlone)
{
    // Siblings after a missing parent, and a search that stops at "." before
    // a sibling of the same parent.
    const QVector<MenuRow> rows = {
        {QStringLiteral("missing/first/@"), true, true}, {QStringLiteral("missing/second/@"), true, true},
        {QStringLiteral("group/first/@"), true, false},  {QStringLiteral("group/./second/@"), false, true},
        {QStringLiteral(">group/second/@"), true, true}, {QStringLiteral("group/first/.//@"), true, true}};
    hmi::gui::applyMenuRowFlags(rows);
    ParamLocker locker;
    EXPECT_EQ(group->tag(), quint32(Param::HideableTag));
    EXPECT_EQ(first->tag(), quint32(Param::LockableTag | Param::HideableTag));
    EXPECT_EQ(second->tag(), quint32(Param::LockableTag | Param::HideableTag));
}

} // namespace
