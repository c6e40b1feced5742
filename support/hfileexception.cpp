#include "support/hfileexception.h"

#include <QCoreApplication>

namespace {

QString fileErrorMessage(const QString &fileName, const QString &detail)
{
    // One pass: place markers inside the name or the detail stay as they are.
    return QCoreApplication::translate("FrameStore", "Error in file %1: %2").arg(fileName, detail);
}

} // namespace

HFileException::HFileException(const QString &fileName, const QString &detail)
    : HException(fileErrorMessage(fileName, detail), HException::FileFormat)
    , m_detail(detail)
{
}
