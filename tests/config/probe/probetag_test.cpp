// Which probes a tagged reference may designate, by its tag.

#include "config/probe/probelist.h"
#include "config/probe/probetag.h"
#include "config/probe/probevariantdelta.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"

#include <vector>

namespace {

using hmi::param::ParamLocker;

// One probe of each of four types is made in a single list and put to acceptsProbe() with each
// tag. The named tags select all probes or one channel kind, and a tag from 0 upwards selects the
// probes whose user type equals it.
class ProbeTagTest : public ParamTreeTest
{
};

TEST_F(ProbeTagTest, aTagAcceptsEveryProbeAChannelKindOrAUserType)
{
    ParamLocker locker;
    ProbeList probes(root(), QStringLiteral("probes"));
    // User types 0, 1, 3 and 2, in this order.
    const QString types[] = {ProbeVariantAlpha::typeName(), ProbeVariantBeta::typeName(), ProbeVariantGamma::typeName(),
                             ProbeVariantDelta::typeName()};
    std::vector<ProbeConfig *> made;
    for (const QString &type : types)
        made.push_back(dynamic_cast<ProbeConfig *>(probes.append(type)));
    struct Case
    {
        int tag;
        std::vector<bool> accepted;
    };
    // Each row's answers stand in the order in which the probes were made. Tag 2 thus matches only
    // the last, Delta, and tag 3 the one before it. Tag 4 matches none, since a Delta probe as
    // made has user type 2.
    const Case cases[] = {
        {probetag::kAnyProbe, {true, true, true, true}},
        {probetag::kConventionalProbe, {false, false, true, true}},
        {probetag::kPhasedArrayProbe, {true, true, false, false}},
        {0, {true, false, false, false}},
        {1, {false, true, false, false}},
        {2, {false, false, false, true}},
        {3, {false, false, true, false}},
        {4, {false, false, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        std::vector<bool> accepted;
        for (ProbeConfig *probe : made)
            accepted.push_back(probetag::acceptsProbe(*probe, c.tag));
        EXPECT_EQ(accepted, c.accepted);
    }
}

} // namespace
