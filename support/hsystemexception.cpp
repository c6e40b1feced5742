#include "support/hsystemexception.h"

#include <QCoreApplication>

#include <cstring>

namespace {

QString systemErrorMessage(const char *objectName, const char *callName, int errorNumber)
{
    // One pass, so that place markers inside the names are not expanded.
    return QCoreApplication::translate("HSystemException", "%1: %2 failed with error %3 (%4)")
        .arg(QString::fromLatin1(objectName), QString::fromLatin1(callName), QString::number(errorNumber),
             QString::fromLocal8Bit(std::strerror(errorNumber)));
}

} // namespace

HSystemException::HSystemException(const char *objectName, const char *callName, int errorNumber)
    : HException(systemErrorMessage(objectName, callName, errorNumber), HException::Internal)
{
}
