/*
 * Turns a node path into a translated message and passes it to the base class with the
 * MissingElement code.
 */
#include "document/filenodenotfoundexception.h"

#include <QCoreApplication>

FileNodeNotFoundException::FileNodeNotFoundException(const QString &nodePath)
    : HException(QCoreApplication::translate("FileNode", "The node %1 belongs to no open file.").arg(nodePath),
                 HException::MissingElement)
{
}

FileNodeNotFoundException::~FileNodeNotFoundException() = default;
