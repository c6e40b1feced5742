#pragma once

#include <QVector>

#include <cstdint>

// The per-beam records that the ray-path computation fills and the beam
// record table of a scan keeps. Every field is an eight-byte word so that the
// word numbers that readers use stay those of the layout.

// One element of a beam: three points (nine coordinates), a value the
// producer sets, and whether the element fires in the beam.
struct BeamElementEntry
{
    double v[9];
    std::int64_t value = 0;
    // Eight bytes wide so that the entry is eleven whole words.
    std::int64_t used = 0;

    bool isUsed() const { return used != 0; }
};

// One side of a beam: its path from the start point (word 10) through the
// part to the end point (word 1), 28 words.
struct BeamRecordHalf
{
    std::int64_t pathKind = 0;
    double endPoint[3] = {0.0, 0.0, 0.0};
    double pointQ[3] = {0.0, 0.0, 0.0};
    double pointR[3] = {0.0, 0.0, 0.0};
    double startPoint[3] = {0.0, 0.0, 0.0};
    double pointFive[3] = {0.0, 0.0, 0.0};
    // The third of these (word 18) is the position the record lookups
    // compare; beams are ordered so that it grows with the record index.
    double further[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double pathValue = 0.0;
    double pointT[3] = {0.0, 0.0, 0.0};
    std::int64_t directionRays = 0;
    QVector<BeamElementEntry> elements;

    BeamRecordHalf() { elements.reserve(32); }

    double position() const { return further[2]; }
    void setPosition(double value) { further[2] = value; }
};

// The transmit side, the receive side and a pointer to the record's own
// first half, through which a column (0 transmit, 1 receive) is reached. A
// copy points to its own halves, never to those of its source.
class BeamRecord
{
public:
    BeamRecordHalf transmit;
    BeamRecordHalf receive;

    BeamRecord()
        : m_columns(&transmit)
    {
    }
    BeamRecord(const BeamRecord &other)
        : transmit(other.transmit)
        , receive(other.receive)
        , m_columns(&transmit)
    {
    }
    BeamRecord &operator=(const BeamRecord &other)
    {
        transmit = other.transmit;
        receive = other.receive;
        return *this;
    }

    // Column 0 is the transmit side, any other the receive side.
    const BeamRecordHalf &column(int column) const { return m_columns[column == 0 ? 0 : 1]; }
    BeamRecordHalf &column(int column) { return m_columns[column == 0 ? 0 : 1]; }
    const BeamRecordHalf *columns() const { return m_columns; }

private:
    BeamRecordHalf *m_columns;
};

static_assert(sizeof(BeamElementEntry) == 11 * 8, "an element entry is eleven words");
static_assert(sizeof(BeamRecordHalf) == 28 * 8, "a path record is 28 words");
static_assert(sizeof(BeamRecord) == 57 * 8, "a beam record is 57 words");

using BeamRecords = QVector<BeamRecord>;
