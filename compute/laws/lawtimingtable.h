#pragma once

#include <QVector>
#include <QtGlobal>

// The delay of one element in one law, in the instrument's delay unit, and
// whether the element takes part.
struct ElementTiming
{
    qint32 value = 0;
    bool set = false;
};

// The element delays of one law: per side a shift and one timing per
// element of the side's probe.
struct LawTimingTable
{
    qint32 transmitShift = 0;
    QVector<ElementTiming> transmit;
    qint32 receiveShift = 0;
    QVector<ElementTiming> receive;
};

using LawTimingTables = QVector<LawTimingTable>;
