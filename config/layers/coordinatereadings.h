#pragma once

// The readings of a cursor point that place it in the part and seen from the
// receiving probe, the reference coordinates that show one of them as the
// inspection chooses, the depth below the part surface and the leg. On a
// scan whose flag member is clear (or for a rectangle box) they follow the
// data coordinates through the layer's frame chain and the part thickness.
// In the beam-path mode they follow the point's beam instead: the x
// readings are distances along the part's surface, the depth is the
// distance to the surface and the leg the segment of the beam's path that
// the point lies on. A beam that is none of the scan's paths leaves them as
// they were.

#include "config/layers/cursorreadings.h" // the reading shape and families
#include "config/layers/tripleparam.h"    // the factories' interface

#include <QPointer>

class KindTaggedNode;

namespace coordinatereadings {

template <int Axis>
struct AxisBase;
template <>
struct AxisBase<0>
{
    using type = ComputedDoubleUpsilonNodeParamA;
};
template <>
struct AxisBase<1>
{
    using type = ComputedDoubleUpsilonNodeParamB;
};
template <>
struct AxisBase<2>
{
    using type = ComputedDoubleUpsilonNodeParamC;
};

} // namespace coordinatereadings

// A coordinate of the point in the part's reference.
template <int Axis>
class PartCoordinateReading : public PointReading<typename coordinatereadings::AxisBase<Axis>::type>
{
    using Base = PointReading<typename coordinatereadings::AxisBase<Axis>::type>;
    HMI_PARAM_TYPE(PartCoordinateReading, typename coordinatereadings::AxisBase<Axis>::type)

public:
    PartCoordinateReading(CursorMeasurements *point, const QString &name);
    ~PartCoordinateReading() override;
    bool isValid(QString *message = nullptr) override;
    // Places the point at the data coordinates of the part coordinates with
    // this one changed; in the beam-path mode too, the x is taken as a
    // coordinate. False as the other reading setters are, and with an error
    // line when the frames cannot be followed.
    bool setValue(const double &value) override;

protected:
    bool recompute() override;
};

// A coordinate of the point seen from the receiving probe.
template <int Axis>
class ProbeCoordinateReading : public PointReading<typename coordinatereadings::AxisBase<Axis>::type>
{
    using Base = PointReading<typename coordinatereadings::AxisBase<Axis>::type>;
    HMI_PARAM_TYPE(ProbeCoordinateReading, typename coordinatereadings::AxisBase<Axis>::type)

public:
    ProbeCoordinateReading(CursorMeasurements *point, const QString &name);
    ~ProbeCoordinateReading() override;
    bool isValid(QString *message = nullptr) override;
    // As the part reading's, through the receiving probe's frames first.
    bool setValue(const double &value) override;

protected:
    bool recompute() override;
};

// A reference coordinate: the value of the part or the probe reading of its
// axis, as the inspection's encoded-axis reference designates (0 the probe,
// 1 the part, any other value keeps the last one); the third follows the
// depth in the beam-path mode.
class ReferenceCoordinateSource : public PointReading<ComputedSignedLengthLeaf>
{
    HMI_PARAM_TYPE(ReferenceCoordinateSource, ComputedSignedLengthLeaf)

public:
    ReferenceCoordinateSource(CursorMeasurements *point, const QString &name, int axis,
                              hmi::param::Param *initialSource);
    ~ReferenceCoordinateSource() override;

    hmi::param::Param *currentSource() const { return m_source.data(); }
    // Written to the current source.
    bool setValue(const double &value) override;
    void watchedParamChanged(hmi::param::Param *source) override;
    bool isValid(QString *message = nullptr) override;

protected:
    bool recompute() override;

private:
    void retarget();
    void setSource(hmi::param::Param *source);

    int m_axis;
    QPointer<hmi::param::Param> m_source;
    // The scan whose configuration chose the source.
    QPointer<KindTaggedNode> m_targetScan;
};

// The depth of the point below the part surface: in the beam-path mode (but
// on a TOFD scan) its distance to the surface, otherwise its data depth
// folded at the back wall and at the surface by the part thickness.
class DepthReading : public PointReading<ComputedDoubleLeafUpsilon>
{
    HMI_PARAM_TYPE(DepthReading, ComputedDoubleLeafUpsilon)

public:
    DepthReading(CursorMeasurements *point, const QString &name);
    ~DepthReading() override;
    void watchedParamChanged(hmi::param::Param *source) override;
    bool isValid(QString *message = nullptr) override;

    // The depth of a data depth in a part of the thickness.
    static double foldedDepth(double z, double thickness);

protected:
    bool recompute() override;

private:
    // The scan on which the inputs were chosen.
    QPointer<KindTaggedNode> m_inputsScan;
};

// The leg of the point: which bounce of the beam it lies on, as a label
// with the depth's name.
class LegReading : public PointReading<ComputedTextLeaf>
{
    HMI_PARAM_TYPE(LegReading, ComputedTextLeaf)

public:
    LegReading(CursorMeasurements *point, const QString &name);
    ~LegReading() override;
    void watchedParamChanged(hmi::param::Param *source) override;
    bool isValid(QString *message = nullptr) override;

    // The leg of a data depth in a part of the thickness: 1 on the first,
    // negative above the surface.
    static int legNumber(double z, double thickness);

protected:
    bool recompute() override;

private:
    // The scan on which the inputs were chosen.
    QPointer<KindTaggedNode> m_inputsScan;
};

// The factories of the triples: the data, part and probe readings by the
// triple's kind, and the reference readings over the part triple.
class CoordinateTripleFactory : public CoordinateReadingFactory
{
public:
    explicit CoordinateTripleFactory(int kind);
    hmi::param::Param *create(CursorMeasurements *point, int index) const override;

private:
    int m_kind;
};

class ReferenceTripleFactory : public CoordinateReadingFactory
{
public:
    ReferenceTripleFactory(int kind, TripleParam *triple);
    hmi::param::Param *create(CursorMeasurements *point, int index) const override;

private:
    int m_kind;
    TripleParam *m_triple;
};

// The triples of a point: enabled only for the data coordinates (kind 0).
TripleParam *makeCoordinateTriple(CursorMeasurements *point, int kind);
TripleParam *makeReferenceTriple(CursorMeasurements *point, int kind, TripleParam *partCoordinates);
