/*
 * Answers curve settings by finding the scan's DAC group anew on each call, keeping no copy, so a
 * changed parameter shows at the next read. The getters hold the parameter lock across both lookup
 * and read.
 */
#include "config/processing/dacsource.h"

#include "config/scan/kindtaggednode.h"
#include "config/scantypes/scanconfigmemberalpha.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/valueleaf.h"

#include <QVariant>

DacSource::DacSource(hmi::param::Param *node)
    : SampleAxis(node)
{
}

DacSource::~DacSource() = default;

ScanConfigMemberAlpha *DacSource::dacGroup(hmi::param::Param *node)
{
    return hmi::param::typedChild<ScanConfigMemberAlpha>(scanElementOf(node), QStringLiteral("dacParams"));
}

hmi::param::Param *DacSource::toleranceNode(hmi::param::Param *node, int channel)
{
    // This lock nests inside the one channelFactor holds. It ends on return, so a caller that goes
    // on to use the node needs its own.
    hmi::param::ParamLocker locker;
    return dacGroup(node)->tolerances()->childAt(channel)->child(QStringLiteral("tol"));
}

bool DacSource::interpolationEnabled() const
{
    hmi::param::ParamLocker locker;
    return dacGroup(node())->autoRefresh()->value();
}

double DacSource::channelFactor(int channel) const
{
    hmi::param::ParamLocker locker;
    // A value that does not convert to a number reads as 0.0.
    return toleranceNode(node(), channel)->variantValue().toDouble();
}

bool DacSource::stepsEnabled() const
{
    hmi::param::ParamLocker locker;
    return dacGroup(node())->split()->value();
}

bool DacSource::linearFit() const
{
    hmi::param::ParamLocker locker;
    return dacGroup(node())->linear()->value();
}

int DacSource::channelCount() const
{
    hmi::param::ParamLocker locker;
    return dacGroup(node())->subCurveCount()->value();
}
