#pragma once

#include "param/core/xmlsnapshot.h" // member

#include <QSharedPointer>

#include <cstdint>
#include <memory>

class SampleAxis;

// The working state of a data-processing node: its change flags, the XML of
// its results at the last commit, the settings parameter it watches, and a
// scratch buffer of one 16-byte record per beam index that is allocated
// once with the node.
struct ProcessingWorkArea
{
    static constexpr int kRecordCount = 13312;
    static constexpr int kRecordSize = 16;
    static constexpr int kBufferSize = kRecordCount * kRecordSize;

    ProcessingWorkArea(hmi::param::Param *settings, const QSharedPointer<SampleAxis> &source);
    ~ProcessingWorkArea();

    ProcessingWorkArea(const ProcessingWorkArea &) = delete;
    ProcessingWorkArea &operator=(const ProcessingWorkArea &) = delete;

    bool axisChanged = false;
    // The derived curves were made for another beam count.
    bool beamCountChanged = false;
    // A new node has never been brought up to its settings.
    bool dirty = true;
    hmi::param::XmlSnapshot snapshot;
    hmi::param::Param *settings;
    std::unique_ptr<std::uint8_t[]> buffer;
    // The beam count the results stand at, for a node that tracks it.
    int cachedBeamCount = 0;
    // From a read until its transaction ends: the scan's members read after
    // the node still change its beams, and asking for them would compute
    // beams that are thrown away. The count is taken at the commit.
    bool beamCountAfterRead = false;
    QSharedPointer<SampleAxis> source;
};
