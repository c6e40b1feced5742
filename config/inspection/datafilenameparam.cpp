#include "config/inspection/datafilenameparam.h"

#include "param/core/paramlocker.h"

void DataFilenameParam::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    InspectionDataFilename::readXml(element);
    if (value().isEmpty())
        setValue(defaultValue());
}
