// A scan hands the computations its probes' element blocks and records,
// with their wedges' parts, the transmitting probe first.

#include "config/probe/elementstatenode.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/proberecord.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanrecord.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "../scanfixture.h"
#include "common/loggederrors.h"
#include "common/probewedge.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

// A scan fills two element blocks in a caller's buffer and two probe records, one for the
// transmitter and one for the receiver. The case gives probes A and B different element counts and
// wedge heights, so that swapped probes would be noticed. It then takes away first the buffer and
// later the receiver's wedge, to show how far filling gets before it fails.
class ScanProbeRecordsTest : public ScanFixture
{
protected:
    static ProbeConfig *asProbe(hmi::param::Param *node) { return static_cast<ProbeConfig *>(node); }
    static void setCount(hmi::param::Param *probe, unsigned int count)
    {
        static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(count);
    }
};

TEST_F(ScanProbeRecordsTest, theBlocksAndRecordsOfBothProbesFollowTheTransmittingOne)
{
    ScanConfig *scan = appendScan<SettingsGroupBeta>()->scanParameters();
    ParamLocker locker;
    setCount(probeA, 16);
    setCount(probeB, 8);
    // Elements are counted from 0, so this turns off the fourth: 0xFF without bit 3, which is
    // 0x08, leaves the 0xF7 expected below.
    asProbe(probeB)->elementStates()->setElement(3, false);
    for (hmi::param::Param *probe : {probeA, probeB})
        setProbeWedgeClass(asProbe(probe), WedgeParams::typeName());
    asProbe(probeB)->wedge()->height()->setValue(17.0);
    // The receiving probe is named on its own only together with this switch; both are set before
    // the record is filled.
    scan->separateRxProbe()->setValue(true);
    scan->probeNameRx()->setValue(QStringLiteral("B"));

    // Room for both blocks, filled with a pattern so that bytes which were never written do not
    // pass for zeros. The record keeps only a pointer, so the vector has to outlive the filling.
    std::vector<unsigned char> blocks(2 * ScanRecord::kElementBlockSize, 0xAA);
    ScanRecord record;
    record.elementBlocks = blocks.data();
    ProbeRecord transmitter;
    ProbeRecord receiver;
    ASSERT_TRUE(scan->fillScanRecord(record, transmitter, receiver));
    quint32 first = 0;
    quint32 second = 0;
    // Copies the first 32 element bits out of the bytes, which avoids reading the byte buffer
    // through a pointer of another type.
    std::memcpy(&first, blocks.data(), sizeof(first));
    std::memcpy(&second, blocks.data() + ScanRecord::kElementBlockSize, sizeof(second));
    EXPECT_EQ(first, 0xFFFFu) << "A's 16 elements";
    EXPECT_EQ(second, 0xF7u) << "B's 8 elements, the fourth off";
    EXPECT_EQ(transmitter.elementsDim1, 16);
    EXPECT_EQ(receiver.elementsDim1, 8);
    EXPECT_EQ(receiver.wedge.height, 17.0);
    // A's wedge kept its own height, so the 17 in the receiver's record came from B.
    EXPECT_NE(transmitter.wedge.height, 17.0);

    // Without a buffer, or with a receiver whose list has lost its wedge,
    // nothing more.
    ScanRecord bufferless;
    EXPECT_FALSE(scan->fillScanRecord(bufferless, transmitter, receiver));
    asProbe(probeB)->wedgeList()->remove(asProbe(probeB)->wedge());
    ProbeRecord untouched;
    // A value that no probe gives, so that a write to the field can be seen.
    untouched.elementsDim1 = -1;
    // Failure does not mean an untouched record: the -1 has become 8 although the call returns
    // false, so a caller must go by the result and not by the contents.
    EXPECT_FALSE(scan->fillScanRecord(record, transmitter, untouched));
    EXPECT_EQ(untouched.elementsDim1, 8) << "the probe's part came before its wedge's";
    EXPECT_EQ(takeLoggedErrors().size(), 1) << "the missing wedge is logged";
    // Drops the changes, the removed wedge among them, while the locker is still held.
    hmi::param::ParamSys::rejectPendingChanges();
}

} // namespace
