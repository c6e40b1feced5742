#pragma once

#include <QString>

// One dimension of the data a view shows: the axis kind along it, with the
// texts and bounds the view types describe it by.
struct DataDimension
{
    bool shown = true;
    qint32 axisKind = 0;
    QString name;
    QString unitText;
    qint32 first = 0;
    qint32 count = 0;
};
