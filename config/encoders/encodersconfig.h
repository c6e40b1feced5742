#pragma once

#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersentries.h"

#include "param/core/param.h" // base class

class QDomElement;

#define QUILLON_ENCODERS_MEMBER(Name, Parent, members)                                                                 \
    QUILLON_NESTED_CATALOGUE_CLASS(EncodersConfig, Name, Parent, members)

// The encoders section of a configuration: how acquisition positions are
// obtained. Its set-up chooses no encoder (positions by time, optionally a
// timed recording), one encoded axis or two; it holds the scan and index
// axes, the placement of the encoding area on the part and the number of
// grid positions. A point of the two axes has the grid index scan index +
// index index x the scan axis's position count (scan-major). Every accessor
// takes the lock.
class EncodersConfig : public hmi::param::Param
{
    HMI_PARAM_TYPE(EncodersConfig, hmi::param::Param)

public:
    QUILLON_ENCODERS_ENTRIES(QUILLON_ENCODERS_MEMBER)

    EncodersConfig(hmi::param::Param *parent, const QString &name);
    ~EncodersConfig() override;

    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    // The set-up first: whether a member is enabled, and so whether its
    // stored value is read, follows it.
    void readXml(const QDomElement &element) override;

    int setupValue() const;
    bool isEncoded() const;
    bool isTwoAxisSetup() const;
    // 1 for set-ups 1 and 3, 2 for set-up 2, else 0.
    int encodedAxisCount() const;

    // The index axis when true, else the scan axis.
    EncoderAxisConfig &axis(bool index);
    const EncoderAxisConfig &axisConst(bool index) const;

    // Inside the scan axis and then inside the index axis.
    bool containsPoint(double scanPosition, double indexPosition) const;
    // In 64 bits: a point beyond the axes has an index beyond the grid.
    qint64 gridIndexOf(double scanPosition, double indexPosition) const;
    // The number of grid positions of the set-up; a set-up of more than an
    // int holds is refused.
    int positionCountValue() const;

    Name *name() const { return m_name; }
    Setup *setup() const { return m_setup; }
    EncoderAxisConfig *scanAxis() const { return m_scanAxis; }
    EncoderAxisConfig *indexAxis() const { return m_indexAxis; }
    PositionCount *positionCount() const { return m_positionCount; }
    CircumferentialReset *circumferentialReset() const { return m_circumferentialReset; }
    EncodingAreaCenterLinePosition *centerLinePosition() const { return m_centerLinePosition; }
    EncodingAreaCenterLineOffset *centerLineOffset() const { return m_centerLineOffset; }
    EncodingAreaRotation *rotation() const { return m_rotation; }
    TimedRecording *timedRecording() const { return m_timedRecording; }
    RecordingDuration *recordingDuration() const { return m_recordingDuration; }
    PlacementFrame *placementFrame() const { return m_placementFrame; }
    AreaFrame *encodingAreaFrame() const { return m_areaFrame; }

private:
    Name *m_name = nullptr;
    Setup *m_setup = nullptr;
    EncoderAxisConfig *m_scanAxis = nullptr;
    EncoderAxisConfig *m_indexAxis = nullptr;
    PositionCount *m_positionCount = nullptr;
    CircumferentialReset *m_circumferentialReset = nullptr;
    EncodingAreaCenterLinePosition *m_centerLinePosition = nullptr;
    EncodingAreaCenterLineOffset *m_centerLineOffset = nullptr;
    EncodingAreaRotation *m_rotation = nullptr;
    TimedRecording *m_timedRecording = nullptr;
    RecordingDuration *m_recordingDuration = nullptr;
    PlacementFrame *m_placementFrame = nullptr;
    AreaFrame *m_areaFrame = nullptr;
};

#undef QUILLON_ENCODERS_MEMBER
