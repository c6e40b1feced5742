#pragma once

#include <QColor> // the colour is held by value

class CursorMeasurements;

namespace hmi {
namespace param {
class Leaf;
class Param;
} // namespace param
} // namespace hmi

// One kind of display axis with its settings: which reading of a cursor
// point it reads, writes, nudges, clamps and links, the unit it is shown in
// and the background colour of its rulers. The colour is taken from the
// appearance settings when the object is made; copyFrom carries every field
// over, so that a copy keeps its source's colour. Point operations take the
// parameter lock themselves and let the tree's exceptions through.
class AxisKind
{
public:
    // The step of the kinds whose coordinate moves in whole units: one focal
    // law, one percent of amplitude, one plain step.
    static constexpr double fixedStep = 1.0;

    virtual ~AxisKind();
    AxisKind(const AxisKind &) = delete;
    AxisKind &operator=(const AxisKind &) = delete;

    int kindId() const { return m_kindId; }
    QColor color() const { return m_color; }
    int unitCode() const { return m_unitCode; }
    // The quantisation step of the kind; 0 for a kind without one.
    double stepField() const { return m_step; }
    double lowerLimit() const { return m_lowerLimit; }
    double upperLimit() const { return m_upperLimit; }
    bool hasLimits() const { return m_hasLimits; }
    // Rulers print value labels along the axis.
    bool showsLabels() const { return m_showsLabels; }
    bool offsetCorrection() const { return m_offsetCorrection; }
    void setOffsetCorrection(bool on) { m_offsetCorrection = on; }

    // The limits in either order; they are in force from now on.
    void setLimits(double a, double b);
    // Writes the nearer limit into the point's reading when its value lies
    // outside the limits; nothing without limits or for a NaN value.
    void clamp(CursorMeasurements &point) const;
    // Every field of the other kind object, its kind and colour included.
    void copyFrom(const AxisKind &other);
    // Every field that copyFrom copies is equal.
    bool sameSettings(const AxisKind &other) const;

    // The follower's reading joins the leader's chain and takes its value;
    // points of two files are refused with an error line, nothing changed.
    virtual void copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const = 0;
    // Moves the reading by delta: v + delta, an int reading truncated.
    virtual void moveBy(CursorMeasurements &point, double delta) const;
    virtual double value(CursorMeasurements &point) const;
    // An int reading receives the value truncated toward zero (a NaN writes
    // nothing there).
    virtual void setValue(CursorMeasurements &point, double value) const;
    // The node whose change means that the coordinate changed.
    virtual hmi::param::Param *watchNode(CursorMeasurements &point) const;
    // The node that parameter lists and reports show for the coordinate.
    virtual hmi::param::Param *valueNode(CursorMeasurements &point) const;
    // The step for the point: the step field unless a kind knows better.
    virtual double step(CursorMeasurements &point) const;

protected:
    enum class ReadingType {
        Double,
        Int
    };

    // The colour as an opaque RGB colour, whatever its top byte.
    AxisKind(int kindId, quint32 color, int unitCode, double step, ReadingType type);
    AxisKind(int kindId, const QColor &color, int unitCode, double step, ReadingType type);

    // The reading of the point that holds the kind's coordinate.
    virtual hmi::param::Leaf *reading(CursorMeasurements &point) const = 0;
    // Writes the reading as it is, without any correction of the kind.
    void writeReading(CursorMeasurements &point, double value) const;

private:
    int m_kindId;
    QColor m_color;
    int m_unitCode;
    double m_step;
    double m_lowerLimit = 0.0;
    double m_upperLimit = 0.0;
    bool m_hasLimits = false;
    bool m_showsLabels = true;
    bool m_offsetCorrection = false;
    ReadingType m_readingType;
};
