#pragma once

#include <QString>

// One record of a view's hit list: the cursor kind it stands for, the
// view's file and the layer its data-source link designates.
struct ViewHitRecord
{
    bool flag = false;
    int cursorKind = 0;
    QString fileKey;
    QString dataSourcePath;
    int first = 0;
    int second = 0;

    bool operator==(const ViewHitRecord &other) const
    {
        return flag == other.flag && cursorKind == other.cursorKind && fileKey == other.fileKey
            && dataSourcePath == other.dataSourcePath && first == other.first && second == other.second;
    }
};
