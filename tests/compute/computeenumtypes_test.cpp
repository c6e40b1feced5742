#include "compute/computeenumtypes.h"

#include "common/enumtypechecks.h"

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

} // namespace
