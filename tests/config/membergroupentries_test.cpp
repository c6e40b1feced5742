// The member classes of the probe and of its wedge: the nested classes carry
// their group in their type name only, never as a level of their type path.

#include "config/probe/probeconfig.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class MemberGroupEntriesTest : public ParamTreeTest
{
};

TEST_F(MemberGroupEntriesTest, nestedMembersNameTheirGroupOnlyInTheirTypeName)
{
    // The lock is held to the end of the test, because building the probe and reading its members
    // both happen under it.
    ParamLocker locker;
    auto *probe = new ProbeConfig(root(), QStringLiteral("probe"));
    Param *wedge = probe->wedge();
    using W = WedgeParams;
    using P = ProbeConfig;
    const struct
    {
        // The node whose children are searched for the key. The wedge rows search the wedge that
        // the probe made, not the probe itself.
        Param *group;
        const char *groupName;
        const char *key;
        const char *typeName;
        const QString &(*typePath)();
    } cases[] = {
        {probe, "ProbeConfig", "serial", "ProbeConfig::Serial", &P::Serial::typePath},
        {probe, "ProbeConfig", "userType", "ProbeConfig::UserType", &P::UserType::typePath},
        {wedge, "WedgeParams", "manufacturer", "WedgeParams::WedgeManufacturer", &W::WedgeManufacturer::typePath},
        {wedge, "WedgeParams", "model", "WedgeParams::WedgeModel", &W::WedgeModel::typePath},
        {wedge, "WedgeParams", "serial", "WedgeParams::WedgeSerial", &W::WedgeSerial::typePath},
        {wedge, "WedgeParams", "type", "WedgeParams::WedgeType", &W::WedgeType::typePath},
        {wedge, "WedgeParams", "contactSurface", "WedgeParams::ContactSurface", &W::ContactSurface::typePath},
        {wedge, "WedgeParams", "refractedAngle", "WedgeParams::WedgeRefractedAngle", &W::WedgeRefractedAngle::typePath},
        {wedge, "WedgeParams", "width", "WedgeParams::WedgeWidth", &W::WedgeWidth::typePath},
        {wedge, "WedgeParams", "xOffset", "WedgeParams::XOffset", &W::XOffset::typePath},
        {wedge, "WedgeParams", "roofAngle", "WedgeParams::RoofAngle", &W::RoofAngle::typePath},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        Param *member = c.group->findChild(QLatin1String(c.key));
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->elementTypeName(), QLatin1String(c.typeName));
        const QString path = c.typePath();
        // The last element of the path spells the full type name, as in "[ProbeConfig::Serial]",
        // and so contains the group's name itself. It has to be cut off before the group can be
        // looked for in the rest. The ASSERT guards that cut: without the expected ending, left()
        // would keep the wrong part of the path.
        const QString own = QStringLiteral("[%1]").arg(QLatin1String(c.typeName));
        ASSERT_TRUE(path.endsWith(own)) << qPrintable(path);
        EXPECT_FALSE(path.left(path.size() - own.size()).contains(QLatin1String(c.groupName))) << qPrintable(path);
    }
    EXPECT_EQ(probe->version(), 9u);
    EXPECT_FALSE(probe->usesWedgePlacement());
    // The static_cast is unchecked and relies on wedge() returning a WedgeParams. The default is
    // read from the type leaf, so this holds whatever value the leaf has at present.
    EXPECT_EQ(int(static_cast<WedgeParams *>(wedge)->type()->defaultValue()), 1) << "a new wedge is angled";
}

} // namespace
