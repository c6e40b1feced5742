#include "config/inspection/datafilenameparam.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>

namespace {

DataFilenameParam::NextNameSource &nextNameSource()
{
    static DataFilenameParam::NextNameSource source;
    return source;
}

} // namespace

void DataFilenameParam::setNextNameSource(NextNameSource source)
{
    nextNameSource() = std::move(source);
}

void DataFilenameParam::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    InspectionDataFilename::readXml(element);
    if (value().isEmpty())
        setValue(defaultValue());
}

QString DataFilenameParam::descriptionText() const
{
    const QString name = nextNameSource() ? nextNameSource()(this) : QString();
    if (name.isEmpty())
        return InspectionDataFilename::descriptionText();
    return QCoreApplication::translate("DataFilenameParam",
                                       "Name of the data files recorded automatically; the next "
                                       "one in an empty folder is named: %1")
        .arg(name);
}
