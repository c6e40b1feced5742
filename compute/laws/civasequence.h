#pragma once

#include "compute/laws/focallawset.h" // base class

#include "support/hexception.h" // the conversions' failure
#include "support/pointtypes.h" // the points are held by value

#include <QMap>
#include <QVector>

struct CompanionLineRecord;
struct LawLineRecord;

// One element of a CIVA law.
struct CivaLawElement
{
    // The element number less one.
    int index = 0;
    double transmitDelay = 0.0;
    double receiveDelay = 0.0;
    bool transmitActive = false;
    bool receiveActive = false;

    bool operator==(const CivaLawElement &other) const
    {
        return index == other.index && transmitDelay == other.transmitDelay && receiveDelay == other.receiveDelay
            && transmitActive == other.transmitActive && receiveActive == other.receiveActive;
    }
};

// A law's elements by element number.
using CivaLaw = QMap<int, CivaLawElement>;

// An element a law activates beyond its probe's elements, or a delay the
// instrument cannot hold.
class CivaLawElementError : public HException
{
public:
    explicit CivaLawElementError(const QString &message)
        : HException(message, HException::MissingObject)
    {
    }
};

// A law whose central ray does not refract into the part.
class CivaRefractionError : public HException
{
public:
    explicit CivaRefractionError(const QString &message)
        : HException(message, HException::MissingObject)
    {
    }
};

// One sequence of a CIVA focal-law file pair: its laws in law order and,
// once both files are read, one point per law.
class CivaSequence : public FocalLawSet
{
public:
    // An element's flag equals it when the element fires or receives.
    static constexpr float kActivityValue = 1.0f;
    // Delays in microseconds become instrument units of a nanosecond.
    static constexpr double kDelayScale = 1000.0;

    // Appends a law line: the law number must be the current law's or the
    // next one's, the element number positive and new in its law. Throws
    // CivaLawError.
    void addLawLine(const LawLineRecord &record);
    // Appends a law's point: the law number must be the number of points
    // held. Throws CivaLawError.
    void addCompanionLine(const CompanionLineRecord &record);

    const QVector<CivaLaw> &laws() const { return m_laws; }
    const QVector<Point3D> &points() const { return m_points; }

    std::unique_ptr<FocalLawSet> clone() const override;
    int lawCount() const override { return m_laws.size(); }
    // Each throws CivaLawError while the sequence has no law or a law has
    // no element of that side.
    int firstTransmitElement() const override;
    int lastTransmitElement() const override;
    int firstReceiveElement() const override;
    int lastReceiveElement() const override;
    int maxTransmitElements() const override;
    int maxReceiveElements() const override;
    LawTimingTables timingTables(int transmitCount, int receiveCount) const override;
    // Unless keepOrder, laws whose points run towards lower x are given in
    // reverse. Throws CivaLawElementError naming the law and the element
    // when an active element lies beyond its side's count or its delay does
    // not fit.
    LawTimingTables timingTables(int transmitCount, int receiveCount, bool keepOrder) const;
    // Each law on the pair's probes, its point turned onto the receiving
    // wedge (or, mirrored, the transmitting one) from the element centroid,
    // refracted into the part; unless mirrored, laws whose points run
    // towards lower x are given in reverse. Throws CivaLawElementError as
    // timingTables does, CivaRefractionError for a law whose ray does not
    // refract, and CivaLawError for a law without its point or with a side
    // that uses no element.
    FocalLaws focalLaws(const PlacedProbePair &pair) const override;

private:
    QVector<CivaLaw> m_laws;
    QVector<Point3D> m_points;
};
