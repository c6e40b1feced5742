/*
 * Checks that one enum type is registered with thirty distinct labels, streams as one qint32, and
 * names its values by those labels.
 */
#include "compute/computeenumtypes.h"

#include "common/enumtypechecks.h"

#include "param/enums/enumvaluename.h"

namespace {

TEST(ComputeEnumTypes, theSolverTypeIsRegisteredWithThirtyDistinctLabels)
{
    const enum_checks::EnumTypeRow row = QUILLON_ENUM_TYPE_ROW(RegisteredTypeAL, 30);
    enum_checks::expectRegistered(row);
    enum_checks::expectDistinctLabelsBut(row, 0);
}

TEST(ComputeEnumTypes, theSolverTypeStreamsAsOneQint32)
{
    enum_checks::expectStreamsAsOneQint32(qMetaTypeId<RegisteredTypeAL>());
}

TEST(ComputeEnumTypes, theValueNamesAreTheThirtyLabelsInOrderAndAnyOtherValueIsBad)
{
    const QStringList &labels = *hmi::param::EnumTypeRegistry::labels(qMetaTypeId<RegisteredTypeAL>());
    // Stops the test on a wrong count, because the loop reads the labels at 0 to 29.
    ASSERT_EQ(labels.size(), 30);
    for (int value = 0; value < 30; ++value)
        EXPECT_EQ(hmi::param::enumValueName<RegisteredTypeAL>(value), labels.at(value)) << value;
    // The nearest values outside the range, 30 and -1, get a text with the number instead of a
    // label.
    EXPECT_EQ(hmi::param::enumValueName<RegisteredTypeAL>(30), QStringLiteral("RegisteredTypeAL::30(BAD)"));
    EXPECT_EQ(hmi::param::enumValueName<RegisteredTypeAL>(-1), QStringLiteral("RegisteredTypeAL::-1(BAD)"));
}

} // namespace
