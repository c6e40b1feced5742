/*
 * Returns a given location unchanged, without testing that the folder exists.
 */
#include "app/platform/documentsfolder.h"

#include <QDir>

QString documentsFolder(const QString &location)
{
    return location.isEmpty() ? QDir::homePath() : location;
}
