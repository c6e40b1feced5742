#pragma once

#include <QtGlobal>

// How a scan measures its sound paths (its member choiceSettingB): the half
// path, one way, or the full path there and back, each in length or as a
// time. Files rely on the numbers.
enum ScanPathMode : qint32 {
    HalfPathLength = 0,
    FullPathLength = 1,
    HalfPathTime = 2,
    FullPathTime = 3,
};
