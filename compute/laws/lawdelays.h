#pragma once

#include <QVector>
#include <QtGlobal>

// The delays of one law side, in the delay unit: one integer delay per
// element of the side's probe with whether the element takes part, the
// law's reference delay, and the two times it is formed from.
struct SideDelays
{
    qint32 referenceDelay = 0;
    double exitTime = 0.0;
    double fixedTime = 0.0;
    QVector<qint32> delays;
    QVector<bool> active;
};

// Both sides of one law, transmit first.
struct LawDelays
{
    SideDelays transmit;
    SideDelays receive;
};

using LawDelayTable = QVector<LawDelays>;
