/*
 * Checks that record holders without a computation of their own fall back to an empty list, that a
 * list read earlier survives this reset, and that each table's type path extends its holder's. The
 * holders are filled by hand first, so that an empty result can only come from the reset.
 */
#include "config/scan/beamrecordtable.h"
#include "config/scan/recordholders.h"
#include "config/scan/recordvectorleaf.h"

#include "common/groupnodeholdercheck.h"

namespace {

template <typename Records>
bool isEmptyRecords(const Records &records)
{
    return records.isEmpty();
}

TEST_F(GroupNodeHolderTest, aRecordHolderNobodyComputesReadsAsNoRecordsOnEveryRead)
{
    // The lists of 3 and 2 records start out non-empty, so the check can tell a reset from a value
    // that was never set.
    expectDefaultAfterEveryCompute<GroupNodeBeamRecords>(BeamRecords(3), &isEmptyRecords<BeamRecords>);
    expectDefaultAfterEveryCompute<GroupNodeLawRecords>(LawRecords(2), &isEmptyRecords<LawRecords>);
}

TEST_F(GroupNodeHolderTest, recordsReadBeforeTheResetKeepTheirElements)
{
    hmi::param::ParamLocker locker;
    auto *holder = new Poked<GroupNodeBeamRecords>(part, QStringLiteral("beams"));
    holder->addInput(input);
    holder->updateIfNeeded();
    holder->poke(BeamRecords(4));
    // Taken by value before the input changes; the reset must replace the holder's list without
    // touching this one.
    const BeamRecords kept = holder->value();
    // The changed input makes the next read compute again, which drops the four poked records.
    input->setValue(1);
    EXPECT_TRUE(holder->value().isEmpty());
    EXPECT_EQ(kept.size(), 4);
    delete holder;
}

TEST(RecordHolders, theTablesSitBelowTheHoldersOfTheirRecords)
{
    struct Row
    {
        const QString &typePath;
        const QString &holderPath;
        const QString &typeName;
    };
    const QString &computed = hmi::param::typePath<hmi::param::ComputedParam, hmi::param::Param>();
    const Row rows[] = {
        {GroupNodeBeamRecords::typePath(), computed, GroupNodeBeamRecords::typeName()},
        {GroupNodeLawRecords::typePath(), computed, GroupNodeLawRecords::typeName()},
        {BeamRecordTable::typePath(), GroupNodeBeamRecords::typePath(), BeamRecordTable::typeName()},
        {RecordVectorLeaf::typePath(), GroupNodeLawRecords::typePath(), RecordVectorLeaf::typeName()},
    };
    // A type path is the parent's path followed by the type's own name in square brackets.
    for (const Row &row : rows)
        EXPECT_EQ(row.typePath, row.holderPath + QLatin1Char('[') + row.typeName + QLatin1Char(']'));
}

} // namespace
