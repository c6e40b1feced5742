#pragma once

#include <QVector>

// How the delays of a law table are formed. Velocities in mm/µs.
struct FocalLawDelaySettings
{
    // Each side's elements add their path through the wedge.
    bool receiveWedgeOffset = false;
    bool transmitWedgeOffset = false;
    double partVelocity = 0.0;
    double receiveWedgeVelocity = 0.0;
    double transmitWedgeVelocity = 0.0;
    // One delay correction per law, in µs of wedge path; empty for none.
    QVector<double> offsetValues;
    // The transmit side is a copy of the receive side.
    bool transmitCopiesReceive = false;
};
