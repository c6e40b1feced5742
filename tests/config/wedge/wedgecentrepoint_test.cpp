// Where the probe's centre meets the part, for the three wedge classes, on a
// probe that places itself by its footprint and on one that does not.

#include "config/configroot.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/wedge/wedgevariantbeta.h"

#include "param/core/paramlocker.h"
#include "param/core/preferencesnode.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/probewedge.h"

#include <QVariant>

#include <cmath>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class WedgeCentrePointTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
        file = new Param(root(), QStringLiteral("file"));
        configuration = new ConfigRoot(file, QStringLiteral("config"), QStringLiteral("P1"));
        EXPECT_EQ(takeLoggedErrors(), QStringList());
    }
    void TearDown() override
    {
        {
            ParamLocker locker;
            delete file;
        }
        ParamTreeTest::TearDown();
    }

    Param *file = nullptr;
    ConfigRoot *configuration = nullptr;
};

TEST_F(WedgeCentrePointTest, theCentreLiesMidFootprintOrMidWedgeAndFollowsTheInclinedFace)
{
    const double cut = 30.0;
    const double rad = M_PI / 180.0;
    const struct
    {
        const char *what;
        bool placing;
        int type;
        double cutAngle;
        // The expected point from the probe's footprint (pl, pw), the wedge's
        // length and width, the back distance b, the side distance s and the
        // back height h.
        std::function<Point3D(double pl, double pw, double l, double w, double b, double s, double h)> expected;
    } cases[] = {
        {"a block under a probe of its own place", false, 2, 0.0,
         [](double, double, double l, double w, double, double, double) { return Point3D(0.5 * l, 0.5 * w, 0.0); }},
        {"a block under a placing probe", true, 2, 0.0,
         [](double pl, double pw, double, double, double b, double s, double) {
             return Point3D(0.5 * pl + b, 0.5 * pw + s, 0.0);
         }},
        {"a flat-part wedge under a placing probe", true, 0, 0.0,
         [](double pl, double pw, double, double, double b, double s, double) {
             return Point3D(0.5 * pl + b, 0.5 * pw + s, 0.0);
         }},
        {"an inclined wedge under a probe of its own place", false, 1, cut,
         [](double, double, double l, double w, double, double, double) { return Point3D(l, 0.5 * w, 0.0); }},
        {"a flat inclined wedge under a placing probe", true, 1, 0.0,
         [](double pl, double pw, double, double, double b, double s, double) {
             return Point3D(0.5 * pl + b, 0.5 * pw + s, 0.0);
         }},
        {"an inclined wedge under a placing probe", true, 1, cut,
         [cut, rad](double pl, double pw, double, double, double b, double s, double h) {
             const double a = 0.5 * pl + b;
             return Point3D(a * std::cos(cut * rad) + std::tan(cut * rad) * (a * std::sin(cut * rad) + h), 0.5 * pw + s,
                            0.0);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        ProbeList *probes = configuration->probes();
        auto *probe = static_cast<ProbeConfig *>(
            probes->append(c.placing ? ProbeVariantGamma::typeName() : ProbeVariantAlpha::typeName()));
        ASSERT_NE(probe, nullptr);
        ASSERT_EQ(probe->usesWedgePlacement(), c.placing);
        setProbeWedgeClass(probe, WedgeParams::typeNameForValue(c.type));
        WedgeParams *wedge = probe->wedge();
        if (c.type == 1) {
            wedge->cutAngle()->setValue(c.cutAngle);
            wedge->roofAngle()->setValue(0.0);
            wedge->probeInset()->setValue(0.0);
        }
        if (c.type != 0)
            wedge->probeSideDistance()->setValue(1.5);
        const double pl = probe->child(QStringLiteral("length"))->variantValue().toDouble();
        const double pw = probe->child(QStringLiteral("width"))->variantValue().toDouble();
        ASSERT_NEAR(wedge->cutAngle()->value(), c.cutAngle, 1e-9);
        Point3D point(-1.0, -1.0, -1.0);
        ASSERT_TRUE(wedge->probeCentrePoint(point));
        const Point3D want =
            c.expected(pl, pw, wedge->length()->value(), wedge->width()->value(), wedge->probeBackDistance()->value(),
                       wedge->probeSideDistance()->value(), wedge->backHeight()->value());
        EXPECT_NEAR(point.x(), want.x(), 1e-4);
        EXPECT_NEAR(point.y(), want.y(), 1e-4);
        EXPECT_EQ(point.z(), 0.0) << "on the part";
        probes->remove(probe);
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

} // namespace
