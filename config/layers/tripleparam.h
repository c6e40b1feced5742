#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

#include <QList>
#include <QPointer> // the readings go with the point, maybe before the triple

class CursorMeasurements;
class LinkableLeaf;
struct CrossReference;

// Makes the three readings of a coordinate triple of a cursor point.
class CoordinateReadingFactory
{
public:
    virtual ~CoordinateReadingFactory();
    // A new reading under the point for the index (0 to 2).
    virtual hmi::param::Param *create(CursorMeasurements *point, int index) const = 0;
};

// Three same-typed readings of a cursor point, one per coordinate. The
// readings are children of the point, not of the triple; the triple points
// to them, and each of them watches it. Only the data coordinates' triple is
// enabled: its readings are the ones that links between cursors carry.
class TripleParam : public hmi::param::Param
{
    HMI_PARAM_TYPE(TripleParam, hmi::param::Param)

public:
    TripleParam(CursorMeasurements *point, const QString &name, const CoordinateReadingFactory &factory, bool enabled);
    ~TripleParam() override;

    bool isTripleEnabled() const { return m_enabled; }
    hmi::param::Param *first() const { return m_readings[0]; }
    hmi::param::Param *second() const { return m_readings[1]; }
    hmi::param::Param *third() const { return m_readings[2]; }
    // The reading at the index (0 to 2); null for any other index.
    hmi::param::Param *reading(int index) const;
    // The readings as linkable readings; std::bad_cast for a reading of
    // another class.
    LinkableLeaf &firstChild() const { return linkableAt(0); }
    LinkableLeaf &secondChild() const { return linkableAt(1); }
    LinkableLeaf &thirdChild() const { return linkableAt(2); }

    // Appends the cross references of the three readings' links, first to
    // third, each coded by its coordinate index; nothing for a disabled
    // triple. std::bad_cast, with nothing appended, when a reading is not
    // linkable. The caller holds the lock.
    void applyToChildren(QList<CrossReference> &list) const;
    // Writes the value to the first reading unless it is the unset value
    // (CursorPointRecord::unsetValue); a NaN is written. The result is the
    // reading's setter's; false for the unset value.
    bool setFirstUnlessUnset(double value) const;

    // The readings' values, brought up to date; the caller holds the lock.
    double firstValue() const { return valueOf(0); }
    double secondValue() const { return valueOf(1); }
    double thirdValue() const { return valueOf(2); }
    double valueOf(int index) const;

private:
    LinkableLeaf &linkableAt(int index) const;

    bool m_enabled;
    QPointer<hmi::param::Param> m_readings[3];
};
