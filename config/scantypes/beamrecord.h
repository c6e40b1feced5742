#pragma once

#include <QVector>

#include <cstdint>

// One element of one side of a beam: its position, the same position when
// it is active (zeros otherwise), further law data, its value in the law and
// its active flag.
struct BeamLawElement
{
    double position[3] = {0.0, 0.0, 0.0};
    double activePosition[3] = {0.0, 0.0, 0.0};
    double further[3] = {0.0, 0.0, 0.0};
    double lawValue = 0.0;
    bool active = false;
};

// One side (transmit or receive) of a beam, as the focal-law computation
// fills it.
struct BeamLaw
{
    // 1 marks a path with an intermediate point.
    std::int64_t pathKind = 0;
    double firstPoint[3] = {0.0, 0.0, 0.0};
    double furtherPoint[3] = {0.0, 0.0, 0.0};
    double intermediatePoint[3] = {0.0, 0.0, 0.0};
    double endPoint[3] = {0.0, 0.0, 0.0};
    double furtherData[3] = {0.0, 0.0, 0.0};
    double secondAngle = 0.0;
    double secondAngleComputed = 0.0;
    // The beam's angle in the unit of the scan's angle settings: the value
    // every lookup of the record table compares.
    double beamAngle = 0.0;
    double beamAngleComputed = 0.0;
    double signSource = 0.0;
    double endToReference = 0.0;
    double nearField = 0.0;
    double apertureCentre[3] = {0.0, 0.0, 0.0};
    bool flag = false;
    QVector<BeamLawElement> elements;
};

// One beam of a scan's record table. The two sides are addressed by column:
// 0 transmit, 1 receive; a copy addresses its own laws.
struct BeamRecord
{
    enum Column { TransmitColumn = 0, ReceiveColumn = 1 };

    BeamRecord() = default;
    BeamRecord(const BeamRecord &other)
        : transmit(other.transmit)
        , receive(other.receive)
    {
    }
    BeamRecord &operator=(const BeamRecord &other)
    {
        transmit = other.transmit;
        receive = other.receive;
        return *this;
    }

    const BeamLaw &law(int column) const { return column == TransmitColumn ? transmit : receive; }
    BeamLaw &law(int column) { return column == TransmitColumn ? transmit : receive; }

    BeamLaw transmit;
    BeamLaw receive;
};

using BeamRecords = QVector<BeamRecord>;
