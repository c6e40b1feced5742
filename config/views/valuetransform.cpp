#include "config/views/valuetransform.h"

#include "config/configroot.h"
#include "config/layers/sourcescan.h"
#include "config/part/partconfig.h"
#include "config/scan/geometrytransformrecord.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/tofdscanconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/linearmapping.h"
#include "support/partgeometrymapping.h"

#include <QtGlobal>

#include <exception>
#include <memory>

namespace valuetransform {

constexpr double kValueTransformOffsetTolerance = 1e-9;

// The linear kind's mapping: the shared straight-line map.
class LinearTransformMapping : public ValueTransform::Mapping
{
public:
    LinearTransformMapping(const Point2D &p0, const Point2D &p1)
        : m_line(p0, p1)
    {
    }

    double forward(double value) const override { return m_line.map(value); }
    double inverse(double value) const override { return m_line.mapBack(value); }
    double derivative(double) const override { return m_line.slope(); }
    bool equals(const AxisConversion *other) const override
    {
        const auto *linear = dynamic_cast<const LinearTransformMapping *>(other);
        return linear && m_line.equals(&linear->m_line);
    }

private:
    LinearMapping m_line;
};

// The part-geometry kind's mapping: single values along its linear base.
class PartGeometryTransformMapping : public ValueTransform::Mapping
{
public:
    explicit PartGeometryTransformMapping(const PartGeometryMapping &part)
        : m_part(part)
    {
    }

    const PartGeometryMapping &part() const { return m_part; }
    double forward(double value) const override { return m_part.map(value); }
    double inverse(double value) const override { return m_part.mapBack(value); }
    double derivative(double) const override { return m_part.slope(); }
    bool equals(const AxisConversion *other) const override
    {
        const auto *part = dynamic_cast<const PartGeometryTransformMapping *>(other);
        return part && m_part.equals(&part->m_part);
    }

private:
    PartGeometryMapping m_part;
};

// The scan-geometry kind's mapping: the record maps a depth to the time
// axis, the transform the axis to a depth, as every axis transform maps its
// span to the values it shows.
class ScanGeometryTransformMapping : public ValueTransform::Mapping
{
public:
    explicit ScanGeometryTransformMapping(const GeometryTransformRecord &record)
        : m_record(record)
    {
    }

    double forward(double value) const override { return m_record.inverse(value); }
    double inverse(double depth) const override { return m_record.forward(depth); }
    double derivative(double value) const override { return m_record.slope(value); }
    bool equals(const AxisConversion *other) const override
    {
        const auto *scan = dynamic_cast<const ScanGeometryTransformMapping *>(other);
        return scan && m_record.equals(&scan->m_record);
    }

private:
    GeometryTransformRecord m_record;
};

} // namespace valuetransform

bool ValueTransform::operator==(const ValueTransform &other) const
{
    if (m_kind != other.m_kind || m_flag != other.m_flag
        || !fuzzyEqual(m_offset, other.m_offset, valuetransform::kValueTransformOffsetTolerance))
        return false;
    if (!m_mapping || !other.m_mapping)
        return !m_mapping && !other.m_mapping;
    return m_mapping->equals(other.m_mapping.data());
}

double ValueTransform::forward(double value) const
{
    return m_mapping ? m_mapping->forward(value) : 0.0;
}

double ValueTransform::inverse(double value) const
{
    return m_mapping ? m_mapping->inverse(value) : 0.0;
}

double ValueTransform::derivative(double value) const
{
    return m_mapping ? m_mapping->derivative(value) : 0.0;
}

void ValueTransform::clear()
{
    m_kind = None;
    m_mapping.reset();
}

void ValueTransform::setFunction(Mapping *mapping)
{
    if (m_mapping)
        qCritical("A value transform's mapping is replaced");
    clear();
    if (mapping)
        m_mapping.reset(mapping);
}

void ValueTransform::setLinear(const Point2D &p0, const Point2D &p1)
{
    setFunction(new valuetransform::LinearTransformMapping(p0, p1));
    m_kind = Linear;
}

void ValueTransform::setPartGeometry(double wallThickness, double outerRadius, double beamAngle, double start,
                                     double range, const Point2D &p0, const Point2D &p1)
{
    setFunction(new valuetransform::PartGeometryTransformMapping(
        PartGeometryMapping(wallThickness, outerRadius, beamAngle, start, range, p0, p1)));
    m_kind = PartGeometry;
}

namespace valuetransform {

// The configuration of the open file of the key.
ConfigRoot *configOfFile(const QString &fileKey)
{
    using hmi::param::Param;
    Param *files = hmi::param::ParamSys::hasRoot()
        ? hmi::param::ParamSys::root()->child(hmi::param::StandardNames::files())
        : nullptr;
    Param *file = files ? files->child(fileKey) : nullptr;
    ConfigRoot *config = nullptr;
    for (Param *child : file ? file->children() : QList<Param *>())
        config = config ? config : dynamic_cast<ConfigRoot *>(child);
    if (!config)
        throw hmi::param::ParamException(
            QStringLiteral("There is no open file \"%1\" with a configuration").arg(fileKey));
    return config;
}

// The scan of the key in the configuration of the open file.
KindTaggedNode *scanOfFile(ConfigRoot *config, const QString &fileKey, const QString &scanKey)
{
    auto *scan = dynamic_cast<KindTaggedNode *>(config->scans()->child(scanKey));
    if (!scan)
        throw hmi::param::ParamException(QStringLiteral("File \"%1\" has no scan \"%2\"").arg(fileKey, scanKey));
    return scan;
}

} // namespace valuetransform

int ValueTransform::scaledAxisRange(const hmi::param::Param &scan, double &start, double &range)
{
    hmi::param::ParamLocker locker;
    auto &element = const_cast<KindTaggedNode &>(dynamic_cast<const KindTaggedNode &>(scan));
    const SourceScan source(element);
    const int mode = source.modeSetting()->integerValue();
    if (mode == 2 || mode == 3) {
        const double velocity = source.mirroredValue()->variantValue().toDouble();
        start *= velocity;
        range *= velocity;
    }
    if (mode == 0 || mode == 2) {
        start *= roundTripFactor;
        range *= roundTripFactor;
    }
    const int samples = source.sampleCount();
    // Without samples there are no steps to shorten the range to.
    if (samples > 0)
        range = range * (samples - 1) / samples;
    return samples - 1;
}

void ValueTransform::setFromPartGeometry(const Point2D &p0, const Point2D &p1, const QString &fileKey,
                                         const QString &scanKey, int beam)
{
    hmi::param::ParamLocker locker;
    ConfigRoot *config = valuetransform::configOfFile(fileKey);
    KindTaggedNode *scan = valuetransform::scanOfFile(config, fileKey, scanKey);
    const SourceScan source(*scan);
    const QVector<SourceScan::Beam> beams = source.beams();
    if (beam < 0 || beam >= beams.size())
        throw HException(QStringLiteral("Scan \"%1\" of file \"%2\" has no beam %3 (it has %4)")
                             .arg(scanKey, fileKey)
                             .arg(beam)
                             .arg(beams.size()),
                         HException::MissingObject);
    double start = source.startValue();
    double range = source.rangeValue();
    scaledAxisRange(*scan, start, range);
    PartConfig *part = config->part();
    const double thickness = part->thickness()->variantValue().toDouble();
    part->radius()->updateIfNeeded();
    const double radius = part->radius()->variantValue().toDouble();
    setPartGeometry(thickness, radius, beams.at(beam).angle, start, range, p0, p1);
}

void ValueTransform::setFromScanGeometry(const QString &fileKey, const QString &scanKey, int convertLength)
{
    hmi::param::ParamLocker locker;
    ConfigRoot *config = valuetransform::configOfFile(fileKey);
    KindTaggedNode *scan = valuetransform::scanOfFile(config, fileKey, scanKey);
    const auto *tofd = dynamic_cast<const TofdScanConfig *>(scan->scanParameters());
    if (!tofd) {
        clear();
        return;
    }
    std::unique_ptr<GeometryTransformRecord> record;
    try {
        record = tofd->depthMapping(convertLength);
    } catch (const HException &) {
        // No depths to show: the views that show them say why.
        clear();
        return;
    }
    setFunction(new valuetransform::ScanGeometryTransformMapping(*record));
    m_kind = ScanGeometry;
}

const PartGeometryMapping *ValueTransform::partMapping() const
{
    if (!isPartGeometry())
        return nullptr;
    const auto *mapping = dynamic_cast<const valuetransform::PartGeometryTransformMapping *>(m_mapping.data());
    return mapping ? &mapping->part() : nullptr;
}

QList<double> ValueTransform::unfoldList(const QList<double> &values) const
{
    QList<double> result;
    const PartGeometryMapping *part = partMapping();
    if (!part)
        return result;
    try {
        result = part->mapList(values);
        part->unfoldSkips(result);
    } catch (const std::exception &e) {
        qCritical("A list of values cannot be unfolded through the part geometry: %s", e.what());
    }
    return result;
}

double ValueTransform::partStart() const
{
    const PartGeometryMapping *part = partMapping();
    return part ? part->start() : 0.0;
}

double ValueTransform::partDepthLimit() const
{
    const PartGeometryMapping *part = partMapping();
    return part ? part->depthLimit() : 0.0;
}

double ValueTransform::partRange() const
{
    const PartGeometryMapping *part = partMapping();
    return part ? part->range() : 0.0;
}
