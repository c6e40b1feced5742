/*
 * Collects Qt's drive list in its order, converting each path's separators.
 */
#include "app/platform/driveroots.h"

#include <QDir>
#include <QFileInfo>

QStringList driveRoots()
{
    QStringList roots;
    for (const QFileInfo &drive : QDir::drives())
        roots << QDir::fromNativeSeparators(drive.absoluteFilePath());
    return roots;
}
