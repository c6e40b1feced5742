#include "gui/export/exportedscan.h"

#include "config/configroot.h"
#include "config/layers/cursorreadingsetters.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"

#include "param/core/leaf.h"
#include "param/enums/scankind.h"

#include "support/hexception.h"

#include <QCoreApplication>

namespace exportedscan {

// The samples of a law as the scan stores them (the depth points of the
// region for a full-matrix-capture scan).
const char kPointsPerLawKey[] = "computedIntH";

QString text(const char *source)
{
    return QCoreApplication::translate("ExportedScan", source);
}

} // namespace exportedscan

ExportedScan::ExportedScan(const QString &fileId, const QString &scanKey)
{
    const FileNode *file = openFileNodeOf(fileId);
    if (!file)
        throw HException(exportedscan::text("no file %1 is open").arg(fileId), HException::MissingObject);
    m_ptrScan = file->configRoot()->scans()->typedChild(scanKey);
    if (!m_ptrScan)
        throw HException(exportedscan::text("file %1 has no scan %2").arg(fileId, scanKey), HException::MissingElement);
}

quint32 ExportedScan::pointsPerLaw() const
{
    const auto *leaf =
        dynamic_cast<const hmi::param::Leaf *>(m_ptrScan->child(QLatin1String(exportedscan::kPointsPerLawKey)));
    if (!leaf)
        throw HException(exportedscan::text("the scan %1 has no value %2")
                             .arg(m_ptrScan->objectName(), QLatin1String(exportedscan::kPointsPerLawKey)),
                         HException::MissingElement);
    return quint32(qMax(0, leaf->integerValue()));
}

ExportedScan::Axis ExportedScan::sampleAxis() const
{
    const SourceScan scan(*m_ptrScan);
    if (scan.scanKind() == FmcScanKind) {
        const std::optional<cursorreadingsetters::FmcAxis> region = cursorreadingsetters::fmcAxisOf(scan);
        if (!region)
            throw HException(exportedscan::text("the scan %1 of kind 5 has no TFM region").arg(m_ptrScan->objectName()),
                             HException::MissingObject);
        return Axis{region->start, region->end - region->start};
    }
    return Axis{scan.startValue(), scan.rangeValue()};
}

int ExportedScan::sampleAxisUnit() const
{
    const auto *range = dynamic_cast<const hmi::param::Leaf *>(SourceScan(*m_ptrScan).rangeLeaf());
    if (!range)
        throw HException(exportedscan::text("the scan %1 has no sample axis").arg(m_ptrScan->objectName()),
                         HException::MissingElement);
    return range->unitCode();
}

BeamProfile ExportedScan::lawGeometry() const
{
    return SourceScan(*m_ptrScan).geometryTableProfile();
}
