#pragma once

#include <QtGlobal>

// The rectification mode of a view's samples (DataMapping::rectified), the
// scan's rectification setting: signed samples span the levels below and
// above 0, the rectified modes the levels from 0. A higher mode leaves the
// level range as it is.
enum RectificationMode : qint32 {
    SignedRectification = 0,
    FirstRectifiedMode = 1,
    LastRectifiedMode = 3,
};
