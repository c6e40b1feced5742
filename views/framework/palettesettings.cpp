/*
 * Condenses a view's options into the record for its palette bar. It reads the scale first, since
 * both ends of the window are divided by it, and the range mode before the rectified flag, which
 * depends on it.
 */
#include "views/framework/palettesettings.h"

#include "config/layers/sourcescan.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

namespace palettesettings {

// The lock lasts for this one read. The key must name an existing option, as the child is used
// without a check.
QVariant optionValue(DataViewParams *params, const char *key)
{
    hmi::param::ParamLocker locker;
    return params->options()->child(QLatin1String(key))->variantValue();
}

} // namespace palettesettings

void PaletteSettings::fromViewParams(PaletteSettings &record, DataViewParams *params)
{
    using palettesettings::optionValue;
    namespace keys = dataviewoptionkeys;
    double scale = 0.0;
    {
        hmi::param::ParamLocker locker;
        scale = params->kindValueOfOwner();
    }
    // With a scale of 200, bases of 50 and 150 become the window 0.25 to 0.75.
    const double start = optionValue(params, keys::lowThresholdBase).toDouble() / scale;
    const double end = optionValue(params, keys::highThresholdBase).toDouble() / scale;
    qint32 mode = 0;
    {
        hmi::param::ParamLocker locker;
        auto *depthAmplitude =
            qobject_cast<hmi::param::Leaf *>(params->options()->child(QLatin1String(keys::depthAmplitude)));
        // A missing or disabled option leaves the mode at 0.
        if (depthAmplitude && depthAmplitude->isEnabled())
            mode = depthAmplitude->integerValue();
    }
    bool rectified = true;
    {
        hmi::param::ParamLocker locker;
        // Mode 1 counts as rectified whatever the scan's setting; in other modes a setting of 0
        // makes the data signed.
        if (KindTaggedNode *scan = params->scan())
            rectified = SourceScan(*scan).rectification() != 0 || mode == 1;
    }
    const double lower = optionValue(params, keys::lowDepthThreshold).toDouble();
    const double upper = optionValue(params, keys::highDepthThreshold).toDouble();
    const QString name = optionValue(params, keys::palette).toString();
    // The record is replaced whole, after the last read, so no earlier value survives in it.
    record = PaletteSettings(name, start, end, lower, upper, scale, rectified, mode);
}
