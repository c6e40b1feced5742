/*
 * Sets up a node's working state, with a zero-filled scratch buffer of 13312 × 16 = 212992 bytes.
 */
#include "config/processing/processingworkarea.h"

#include "config/processing/sampleaxis.h"

ProcessingWorkArea::ProcessingWorkArea(hmi::param::Param *settingsParam, const QSharedPointer<SampleAxis> &axis)
    : settings(settingsParam)
    , buffer(new std::uint8_t[kBufferSize]())
    , source(axis)
{
}

ProcessingWorkArea::~ProcessingWorkArea() = default;
