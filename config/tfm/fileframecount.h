#pragma once

#include "param/core/paramfwd.h"

// How many frames the file that holds a configuration node has recorded.
// The document model installs one for the whole process; until one is
// installed every file counts none.
class FileFrameCount
{
public:
    virtual ~FileFrameCount();

    virtual int frameCount(const hmi::param::Param *node) const = 0;

    // Not owned; null uninstalls.
    static void install(const FileFrameCount *source);
    // The count of the installed source, 0 without one.
    static int of(const hmi::param::Param *node);
};
