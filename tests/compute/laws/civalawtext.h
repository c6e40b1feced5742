#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A CIVA law or companion file: its signature, the two header lines that
// follow it and the given lines.
inline QByteArray civaLawFileOf(const QByteArray &signature, const QStringList &lines)
{
    QByteArray bytes = signature + "\nsecond header line\nthird header line\n";
    for (const QString &line : lines)
        bytes += line.toLatin1() + '\n';
    return bytes;
}
