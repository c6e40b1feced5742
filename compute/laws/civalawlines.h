#pragma once

#include <QStringList>
#include <QtGlobal>

#include <stdexcept>

// A CIVA focal-law file pair that cannot be read: the text says what is
// wrong and in which file.
class CivaLawError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One data line of the law file: one element of one law.
struct LawLineRecord
{
    qint32 first = 0;
    qint32 sequence = 0;
    qint32 law = 0;
    qint32 fourth = 0;
    // Counted from 1.
    qint32 element = 0;
    double transmitDelay = 0.0;
    float transmitFlag = 0.0f;
    double receiveDelay = 0.0;
    float receiveFlag = 0.0f;
};

// One data line of the companion file: the point of one law, in the frame
// of the probe.
struct CompanionLineRecord
{
    qint32 first = 0;
    qint32 sequence = 0;
    qint32 law = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The fields of a split line, converted strictly in order, then counted: 9
// for a law line, 7 for a companion line (whose fourth field is not read).
// Throw CivaLawError naming the field that is not a number or the count.
LawLineRecord parseLawRecordFields(const QStringList &fields);
CompanionLineRecord parseCompanionRecordFields(const QStringList &fields);
