#include "config/probe/probevariantdelta.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"

#include "support/fuzzycompare.h"

ProbeVariantDelta::ProbeVariantDelta(hmi::param::Param *parent, const QString &name)
    : ProbeVariantGamma(parent, name)
{
    hmi::param::ParamLocker locker;
    hmi::param::typedChild<ProbeConfig::Mode>(this, QStringLiteral("mode"))->setValue(static_cast<ThreeWayChoiceO>(1));
    watch(child(QStringLiteral("elementSizeDim1")));
    kindMember()->invalidate();
    watchedParamChanged(this);
}

ProbeVariantDelta::~ProbeVariantDelta() = default;

void ProbeVariantDelta::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    auto *along = static_cast<hmi::param::Leaf *>(child(QStringLiteral("elementSizeDim1")));
    auto *across = static_cast<hmi::param::Leaf *>(child(QStringLiteral("elementSizeDim2")));
    if (along && across && !across->isLockedByOtherTransaction()) {
        const double size = along->variantValue().toDouble();
        if (!fuzzyEqual(across->variantValue().toDouble(), size, sizeTolerance))
            across->setValueFromVariant(size);
    }
    notifyChanged();
}
