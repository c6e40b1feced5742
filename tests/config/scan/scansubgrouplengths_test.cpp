// The two indexed lengths of a scan's contact sub-group: on a curved part
// with the third contact type they start at a share of the part's
// thickness and reach the thickness at most; elsewhere they keep their fixed
// lengths and limit, and a length beyond its limit goes back to its default.

#include "config/part/partconfig.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scan/scansubgroupgamma.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "common/configfilefixture.h"

namespace {

using hmi::param::ParamLocker;
using namespace scansubgroupgamma;

class ScanSubgroupLengthsTest : public ConfigFileTest
{
};

TEST_F(ScanSubgroupLengthsTest, theLengthsFollowTheThicknessOnlyForTheThirdContactOnACurvedPart)
{
    ParamLocker locker;
    auto *scan = dynamic_cast<BeamScan *>(config->scans()->append(BeamScan::typeName()));
    ASSERT_NE(scan, nullptr);
    auto *group = static_cast<ScanSubgroupGamma *>(scan->child(QStringLiteral("subgroupA")));
    PartConfig *part = config->part();
    const struct
    {
        int geometry;
        int type;
        double thickness;
        double maximum;
        double firstDefault;
        double secondDefault;
    } cases[] = {
        {0, 2, 12.0, kIndexedLimit, kIndexedLength, 2 * kIndexedLength},
        {1, 0, 12.0, kIndexedLimit, kIndexedLength, 2 * kIndexedLength},
        {1, 2, 12.0, 12.0, 3.0, 6.0},
        {1, 2, 40.0, 40.0, 10.0, 20.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "geometry " << c.geometry << ", type " << c.type << ", thickness "
                                        << c.thickness);
        part->partGeometry()->setValue(ThreeWayChoiceE(c.geometry));
        part->thickness()->setValue(c.thickness);
        group->focusMode()->setValue(ThreeWayChoiceR(c.type));
        for (ScanSubgroupGamma::SubgroupIndexedValue *length : {group->firstLength(), group->secondLength()})
            EXPECT_DOUBLE_EQ(length->maximum(), c.maximum);
        EXPECT_DOUBLE_EQ(group->firstLength()->defaultValue(), c.firstDefault);
        EXPECT_DOUBLE_EQ(group->secondLength()->defaultValue(), c.secondDefault);
    }
    // A thinner part takes a length beyond it back to its default; one
    // within it stays.
    group->firstLength()->setValue(5.0);
    group->secondLength()->setValue(30.0);
    part->thickness()->setValue(16.0);
    EXPECT_DOUBLE_EQ(group->firstLength()->value(), 5.0);
    EXPECT_DOUBLE_EQ(group->secondLength()->value(), 8.0);
}

} // namespace
