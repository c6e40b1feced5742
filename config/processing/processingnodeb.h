#pragma once

#include "config/processing/dataprocessingnode.h"

#include <cstdint>

class TfmBox;

// One of the two gain-curve nodes of a scan, built one after the other after
// its gain-curve settings: one gain curve per beam, placed by hand or, in
// the settings' slope mode, a ramp of the slope for every beam. The first
// node hands its curves to the second when it is reset. Its gain table
// encodes every curve for the instrument.
class ProcessingNodeB : public DataProcessingNode
{
    Q_OBJECT
    HMI_PARAM_TYPE(ProcessingNodeB, DataProcessingNode)

public:
    // The gain table: one record per beam of 16 packed entries (time in 21
    // bits and an 11-bit gain code in four bytes, a use flag, the slope to
    // the next entry as a double), little-endian.
    static constexpr int kTableBeams = 1024;
    static constexpr int kEntryCount = 16;
    static constexpr int kEntrySize = 13;
    static constexpr int kRecordSize = kEntryCount * kEntrySize;
    // Gain codes count tenths of a decibel, up to the largest code.
    static constexpr double kGainScale = 10.0;
    static constexpr int kMaximumCode = 1023;

    // The parent is the scan element, which holds the gain-curve settings.
    ProcessingNodeB(hmi::param::Param *parent, const QString &name);
    ~ProcessingNodeB() override;

    QString elementTypeName() const override { return typeName(); }

    void update() override;
    // The curves move to the scan's second gain-curve node; this node ends
    // empty.
    void resetResults() override;
    // Turns the slope's ramp into editable points on beam 0 and leaves slope
    // mode; the other beams follow beam 0.
    void convertSlopeToPoints();
    // A ramp of the slope over the rows of the box for every column.
    void setFromTfmBox(const TfmBox &box);
    std::uint8_t *buildGainTable();

    double slope() const { return m_slope; }
    // The 11-bit two's-complement code of a gain value.
    static int gainCode(double value);

private:
    double m_slope = 0.0;
};
