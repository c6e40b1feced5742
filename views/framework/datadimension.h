#pragma once

#include <QString>

// One dimension of the data a view shows, also its hit record: the axis
// kind along it, the view's file and the layer its data-source link
// designates, with the bounds the view types describe it by.
struct DataDimension
{
    bool shown = true;
    qint32 axisKind = 0;
    QString fileKey;
    QString dataSourcePath;
    qint32 first = 0;
    qint32 count = 0;

    bool operator==(const DataDimension &other) const
    {
        return shown == other.shown && axisKind == other.axisKind && fileKey == other.fileKey
            && dataSourcePath == other.dataSourcePath && first == other.first && count == other.count;
    }
};
