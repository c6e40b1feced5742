#include "document/live/acquisitionmode.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"

#include "param/core/paramlocker.h"

namespace AcquisitionMode {

int modeOf(const ConfigRoot &config)
{
    hmi::param::ParamLocker locker;
    return qint32(config.analysisState()->value());
}

bool setMode(ConfigRoot &config, int mode)
{
    hmi::param::ParamLocker locker;
    return config.analysisState()->setValue(FourWayChoiceM(mode));
}

} // namespace AcquisitionMode
