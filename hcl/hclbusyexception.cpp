/*
 * Puts both names into a translated message and passes the FileFormat code to the base class.
 */
#include "hcl/hclbusyexception.h"

#include <QCoreApplication>
#include <QString>

HclBusyException::HclBusyException(const QString &objectName, const QString &owner)
    : HException(QCoreApplication::translate("HclBusyException", "%1 is already in use by %2.").arg(objectName, owner),
                 HException::FileFormat)
{
}
