// The wedge position reads the direction of the part's own weld: on a curved
// part a weld along the index axis, as a new part's weld lies, bounds the
// index offset to half the circumference, whatever weld type replaced it.

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionangles.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/paramlocker.h"

#include "common/configfilefixture.h"
#include "common/probewedge.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

constexpr double kWeldedPartDiameter = 200.0;

class WedgePositionWeldTest : public ConfigFileTest
{
protected:
    void SetUp() override
    {
        ConfigFileTest::SetUp();
        ParamLocker locker;
        PartConfig *part = config->part();
        part->child(QStringLiteral("diameter"))->setValueFromVariant(kWeldedPartDiameter);
        part->partGeometry()->setValueFromVariant(1u);
        ProbeList *probes = config->probes();
        if (probes->count() == 0)
            probes->append(ProbeConfig::typeName());
        auto *probe = static_cast<ProbeConfig *>(probes->childAt(0));
        setProbeWedgeClass(probe, WedgeParams::typeName());
        // A flat wedge: its probe may go half around the part.
        probe->wedge()->contactSurface()->setValueFromVariant(0u);
        position = probe->wedgePosition();
        config->scans()->append(SettingsGroupBeta::typeName());
    }

    WedgePositionParams *position = nullptr;
};

TEST_F(WedgePositionWeldTest, theIndexOffsetFollowsTheDirectionOfThePartsWeld)
{
    const double halfAround = kWeldedPartDiameter / 2.0 * wedgeposition::kPi;
    const struct
    {
        const char *step;
        int weldType;
        int direction;
        double bound;
    } steps[] = {
        {"a new part's weld", -1, -1, halfAround},
        {"a bevelled weld in its place keeps the direction", 2, -1, halfAround},
        {"a weld across the index axis", -1, 0, wedgeposition::kOffsetMaximum},
        {"and along it again", 5, 1, halfAround},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.step);
        {
            ParamLocker locker;
            if (s.weldType >= 0)
                config->part()->firstWeld()->child(QStringLiteral("weldtype"))->setValueFromVariant(uint(s.weldType));
            if (s.direction >= 0)
                config->part()->firstWeld()->child(QStringLiteral("direction"))->setValueFromVariant(uint(s.direction));
        }
        ParamLocker locker;
        EXPECT_NEAR(position->indexOffset()->maximum(), s.bound, 1e-9);
        EXPECT_NEAR(position->indexOffset()->minimum(), -s.bound, 1e-9);
    }
}

} // namespace
