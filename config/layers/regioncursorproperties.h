#pragma once

#include "config/layers/layerpointentries.h"  // the box and peak points
#include "config/layers/layerproperties.h"    // base class
#include "param/catalogue/catalogueparents.h" // the range readings' family

#include "support/fuzzycompare.h"

#include <QStringList>

// A reading of a box cursor that the cursor's peak search sets: a value and
// a flag that says it is not available, which the column that shows the
// reading turns into the placeholder. Any setter clears the flag. Row is the
// reading's catalogue class, a computed leaf; the reading computes nothing
// and keeps what it was given.
template <typename Row>
class CursorReadingParam : public Row
{
public:
    using Value = typename Row::Value;

    CursorReadingParam(hmi::param::Param *parent, const QString &name)
        : Row(parent, name)
    {
    }

    // Flag set, a new stamp, marked changed.
    void markNotAvailable()
    {
        hmi::param::ParamLocker locker;
        m_notAvailable = true;
        this->setStamp(hmi::param::ParamSys::nextStamp());
        this->markChanged(false);
    }
    bool isNotAvailable() const { return m_notAvailable; }

    // The ordinary setter: the flag is cleared; the value is stored, stamped
    // and told unless another transaction holds the reading or it is equal
    // within the leaf's tolerance.
    bool setValue(const Value &value) override
    {
        hmi::param::ParamLocker locker;
        m_notAvailable = false;
        return store(value, Row::constants.tolerance);
    }

    // The same within the setters' fixed tolerance; true exactly when it
    // stored.
    bool setIfDifferent(const Value &value)
    {
        hmi::param::ParamLocker locker;
        m_notAvailable = false;
        return store(value, setterTolerance);
    }

    void commit() override
    {
        m_committed = Row::value();
        Row::commit();
    }

    // A rejected transaction takes back what it stored.
    void reject() override
    {
        if (this->isChanged())
            this->setComputedValue(m_committed);
        Row::reject();
    }

    static constexpr double setterTolerance = 1e-9;

protected:
    bool recompute() override { return true; }

private:
    bool store(const Value &value, double tolerance)
    {
        if (this->isLockedByOtherTransaction() || fuzzyEqual(Row::value(), value, tolerance))
            return false;
        this->setComputedValue(value);
        this->setStamp(hmi::param::ParamSys::nextStamp());
        this->markChanged(false);
        return true;
    }

    bool m_notAvailable = false;
    Value m_committed = Value();
};

// The property structure of the box cursors, whose layer holds the four
// corners of the box as its points 0 to 3: the layer's members, then the
// extents and the area of the box, a point inside it, the readings of the
// peak search over it and its ranges. Two domain words say along which
// coordinates the box's sides lie: domain 0 along the corners' scan
// positions, 1 along the first and 2 along the third of their reference
// coordinates. The box cursor sets the readings; the annotation table, its
// export and the report show them through the column texts.
class RegionCursorProperties : public LayerProperties
{
    HMI_PARAM_TYPE(RegionCursorProperties, Parameter::EntryD008)

public:
    // The corners whose distance makes the extents.
    static constexpr int cornerCount = 4;
    static constexpr int firstCorner = 0;
    static constexpr int lastCorner = 3;

    // An extent of the box: the distance of corners 0 and 3 along one
    // domain while the layer holds its four corners, else 0.
    template <typename Row>
    class Extent : public CursorReadingParam<Row>
    {
    public:
        Extent(RegionCursorProperties *box, const QString &name, int domain);
        void watchedParamChanged(hmi::param::Param *source) override;

    protected:
        bool recompute() override;

    private:
        RegionCursorProperties *m_box;
        int m_domain;
    };

    // The area of the box in its two domains.
    class Area : public CursorReadingParam<Parameter::EntryC001>
    {
    public:
        explicit Area(RegionCursorProperties *box, const QString &name);

    protected:
        bool recompute() override;

    private:
        RegionCursorProperties *m_box;
    };

    // The three range readings, one class per domain.
    QUILLON_THIN_PARAM(RangeAReading, ComputedSignedLengthLeaf)
    QUILLON_THIN_PARAM(RangeBReading, ComputedSignedLengthLeaf)
    QUILLON_THIN_PARAM(RangeCReading, ComputedSignedLengthLeaf)

    using ExtentA = Extent<Parameter::EntryC002>;
    using ExtentB = Extent<Parameter::EntryC003>;
    using ExtentC = Extent<Parameter::EntryC004>;
    using PeakAmplitude = CursorReadingParam<Parameter::EntryC007>;
    using PeakAmplitudeDb = CursorReadingParam<Parameter::EntryC009>;
    using SecondAmplitude = CursorReadingParam<Parameter::EntryC015>;
    using PeakValueA = CursorReadingParam<Parameter::EntryC010>;
    using PeakValueB = CursorReadingParam<Parameter::EntryC014>;
    using PeakValueC = CursorReadingParam<Parameter::EntryC005>;
    using BoxValue = CursorReadingParam<Parameter::EntryC006>;
    using RangeA = CursorReadingParam<RangeAReading>;
    using RangeB = CursorReadingParam<RangeBReading>;
    using RangeC = CursorReadingParam<RangeCReading>;

    // The text of a column whose reading is not available or does not
    // apply to the box's domains.
    static const char *const placeholderText;

    // As the layer structure's constructor, which runs first.
    RegionCursorProperties(hmi::param::ParamList *parent, const QString &name, int id, int kind, const AxisPair &axes,
                           const QString &viewKey);
    ~RegionCursorProperties() override;

    QString elementTypeName() const override { return typeName(); }

    // Every reading of the peak search not available, every peak point
    // unplaced: readings that the next search does not produce show the
    // placeholder.
    void invalidateReadings();
    // The range of the domain (0 to 2; any other changes nothing).
    void setRange(double start, double end, int domain);
    // The ranges of the two domains, from the box's first corner to its
    // second.
    void setExtents(const double starts[2], const double ends[2]);

    // The column texts of the annotation table, in its order.
    QString columnTextA() const;
    QString columnTextB() const;
    QString columnTextC() const;
    QString columnTextD() const;
    QString columnTextE() const;
    QString columnTextF() const;
    QString columnTextG() const;
    QString columnTextH() const;
    QString columnTextJ() const;
    QString columnTextI() const;
    QString columnTextK() const;
    QString columnTextL() const;
    QString columnTextM() const;
    QString columnTextN() const;
    QString columnTextO() const;
    QString columnTextP() const;
    QString columnTextQ() const;
    QString columnTextR() const;
    QString columnTextS() const;
    QString columnTextT() const;
    QString columnTextU() const;
    QString columnTextV() const;
    QString columnTextW() const;
    QString columnTextX() const;
    QString columnTextY() const;
    QString columnTextZ() const;
    QString columnTextAA() const;

    ExtentA *extentA() const { return m_extentA; }
    ExtentB *extentB() const { return m_extentB; }
    ExtentC *extentC() const { return m_extentC; }
    Area *area() const { return m_area; }
    Parameter::EntryC008 *boxPoint() const { return m_boxPoint; }
    PeakAmplitude *peakAmplitude() const { return m_peakAmplitude; }
    PeakAmplitudeDb *peakAmplitudeDb() const { return m_peakAmplitudeDb; }
    SecondAmplitude *secondAmplitude() const { return m_secondAmplitude; }
    PeakValueA *peakValueA() const { return m_peakValueA; }
    Parameter::EntryC011 *peakPoint() const { return m_peakPoint; }
    Parameter::EntryC012 *firstPeakPoint() const { return m_firstPeakPoint; }
    Parameter::EntryC013 *secondPeakPoint() const { return m_secondPeakPoint; }
    PeakValueB *peakValueB() const { return m_peakValueB; }
    PeakValueC *peakValueC() const { return m_peakValueC; }
    BoxValue *boxValue() const { return m_boxValue; }
    RangeA *rangeAStart() const { return m_rangeAStart; }
    RangeA *rangeAEnd() const { return m_rangeAEnd; }
    RangeB *rangeBStart() const { return m_rangeBStart; }
    RangeB *rangeBEnd() const { return m_rangeBEnd; }
    RangeC *rangeCStart() const { return m_rangeCStart; }
    RangeC *rangeCEnd() const { return m_rangeCEnd; }

    // The ids of the layers that make up the region; the box cursor fills it.
    QStringList memberIds;
    int firstDomain = 0;
    int secondDomain = 1;

    // Whether the box has both domains off 0, and whether one of them is
    // the domain.
    bool bothDomainsNonZero() const { return firstDomain != 0 && secondDomain != 0; }
    bool hasDomain(int domain) const { return firstDomain == domain || secondDomain == domain; }
    // The reading of a corner along a domain; null when the corner is none.
    hmi::param::Leaf *cornerReading(int corner, int domain) const;

private:
    ExtentA *m_extentA;
    ExtentB *m_extentB;
    ExtentC *m_extentC;
    Area *m_area;
    Parameter::EntryC008 *m_boxPoint;
    PeakAmplitude *m_peakAmplitude;
    PeakAmplitudeDb *m_peakAmplitudeDb;
    SecondAmplitude *m_secondAmplitude;
    PeakValueA *m_peakValueA;
    Parameter::EntryC011 *m_peakPoint;
    Parameter::EntryC012 *m_firstPeakPoint;
    Parameter::EntryC013 *m_secondPeakPoint;
    PeakValueB *m_peakValueB;
    PeakValueC *m_peakValueC;
    BoxValue *m_boxValue;
    RangeA *m_rangeAStart;
    RangeA *m_rangeAEnd;
    RangeB *m_rangeBStart;
    RangeB *m_rangeBEnd;
    RangeC *m_rangeCStart;
    RangeC *m_rangeCEnd;
};
