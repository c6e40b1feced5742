#include "config/inspection/secondaryprofileref.h"

#include "config/configflags.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/devices/devicefolderlist.h"
#include "param/devices/devicelist.h"
#include "param/values/prevalidation.h"

namespace {

hmi::param::Param *secondaryProfileList()
{
    try {
        return hmi::param::ParamSys::localDevice()->folders();
    } catch (const hmi::param::ParamException &) {
        // A tree without its device list has no folders.
        return nullptr;
    }
}

} // namespace

SecondaryProfileRef::SecondaryProfileRef(hmi::param::Param *parent, const QString &name,
                                         AcquisitionDataFlag *acquisitionData)
    : ParamRef(parent, name, secondaryProfileList(), false, false)
    , m_acquisitionData(acquisitionData)
{
    hmi::param::ParamLocker locker;
    if (acquisitionData)
        watch(acquisitionData);
    if (container())
        setTargetName(defaultName());
}

SecondaryProfileRef::~SecondaryProfileRef() = default;

const QString &SecondaryProfileRef::defaultName()
{
    return hmi::param::DeviceRecord::folderEntryName();
}

bool SecondaryProfileRef::setValue(const QString &value)
{
    hmi::param::ParamLocker locker;
    return container() && ParamRef::setValue(value);
}

void SecondaryProfileRef::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (container() && setTargetName(defaultName()))
        return;
    ParamRef::watchedParamChanged(source);
}

int SecondaryProfileRef::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    if (m_acquisitionData && m_acquisitionData->value())
        return hmi::param::PreValidation::Valid;
    return ParamRef::preValidate(message);
}
