/*
 * Spells out the property keys, one function per key, so that readers and writers share a single
 * spelling. Function name and stored text can differ: configuration gives "config", firstAuxiliary
 * gives "auxiliaryLayout", secondAuxiliary gives "auxiliaryState" and framesRekeyed gives
 * "framesRekeyedFlag". Search for the stored text when tracing a file's content.
 */
#include "document/files/documentpropertykeys.h"

namespace DocumentPropertyKeys {

QString writerVersion()
{
    return QStringLiteral("writerVersion");
}
QString savedSystemText()
{
    return QStringLiteral("savedSystemText");
}
QString formatVersion()
{
    return QStringLiteral("formatVersion");
}
QString configuration()
{
    return QStringLiteral("config");
}
QString firstAuxiliary()
{
    return QStringLiteral("auxiliaryLayout");
}
QString sessionLayout()
{
    return QStringLiteral("sessionLayout");
}
QString secondAuxiliary()
{
    return QStringLiteral("auxiliaryState");
}
QString instrumentVersion()
{
    return QStringLiteral("instrumentVersion");
}
QString instrumentSettings()
{
    return QStringLiteral("instrumentSettings");
}
QString recordingDate()
{
    return QStringLiteral("recordingDate");
}
QString recordingSystemText()
{
    return QStringLiteral("recordingSystemText");
}
QString framesRekeyed()
{
    return QStringLiteral("framesRekeyedFlag");
}

} // namespace DocumentPropertyKeys
