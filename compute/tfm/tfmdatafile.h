#pragma once

#include "compute/tfm/tfmframeitem.h"

#include <QString>

#include <vector>

class FileNode;

// What writing a TFM result file came to.
struct TfmDataFileResult
{
    // Empty when the file was written; else what failed, naming the file.
    QString error;
    int writtenFrames = 0;
    // Frames whose source record lacks the group record of one of the scans.
    int skippedFrames = 0;

    bool succeeded() const { return error.isEmpty(); }
};

// Writes the job's images of the source file's FMC scan at scanIndex as a new
// data file at path, which the program opens like a recording: the source's
// configuration with that scan made a TFM scan of the box, and per image a
// record in which the scan's group record holds the image and every other
// scan's group record is the source's, byte for byte. Empty images give no
// record; a list without an image that can be written writes no file. The
// file is written beside the target under a temporary name and renamed over
// it at the end, so a failure leaves no partial file and keeps an existing
// one; a new file gets the mode the umask gives, a replaced one keeps its
// mode. The temporary node of the list of open files is removed in every
// case. Takes the parameter lock.
TfmDataFileResult writeTfmDataFile(FileNode *source, int scanIndex, const std::vector<TfmFrameItem> &frames,
                                   const QString &path);
