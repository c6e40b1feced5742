// The probe list counts the probes that are not marked, is written with its
// version and makes probes of the registered types, which survive a trip
// through XML.

#include "config/probelist.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "common/paramtreefixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// A probe of the probe schema that answers the marked test.
class MarkedProbe final : public ProbeConfig
{
public:
    using ProbeConfig::ProbeConfig;
    bool isMarked() const override { return true; }
};

class ProbeListTest : public ParamTreeTest
{
};

TEST_F(ProbeListTest, countsTheChildrenThatAreNotMarked)
{
    ParamLocker locker;
    ProbeList probes(root(), QStringLiteral("probes"));
    EXPECT_EQ(probes.countUnmarkedChildren(), 0) << "an empty list";
    probes.append(ProbeConfig::typeName());
    probes.append(ProbeVariantGamma::typeName());
    EXPECT_EQ(probes.countUnmarkedChildren(), 1) << "the base answer is false, a conventional probe is marked";
    new MarkedProbe(&probes, QStringLiteral("marked"));
    new Param(&probes, QStringLiteral("stranger"));
    EXPECT_EQ(probes.countUnmarkedChildren(), 2) << "a marked probe is left out, a stranger counted";
}

TEST_F(ProbeListTest, isWrittenWithItsVersionAndCarriesItsProbesThroughXml)
{
    ParamLocker locker;
    ProbeList probes(root(), QStringLiteral("probes"));
    probes.append(ProbeVariantBeta::typeName());
    probes.append(ProbeVariantGamma::typeName());
    EXPECT_EQ(probes.version(), 3u);
    const XmlSnapshot written(&probes, hmi::param::XmlIdentity);
    EXPECT_EQ(written.documentElement().attribute(QStringLiteral("ver")), QStringLiteral("3"));

    ProbeList copy(root(), QStringLiteral("copy"));
    written.restoreInto(&copy);
    copy.setObjectName(QStringLiteral("probes"));
    EXPECT_EQ(XmlSnapshot(&copy, hmi::param::XmlIdentity).toString(), written.toString());
    ASSERT_EQ(copy.count(), 2);
    EXPECT_EQ(static_cast<ProbeConfig *>(copy.children().at(0))->probeKind(), 2);
    EXPECT_EQ(static_cast<ProbeConfig *>(copy.children().at(1))->probeKind(), 3);
}

} // namespace
