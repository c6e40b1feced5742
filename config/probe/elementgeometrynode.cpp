/*
 * Turns the probe's element counts, sizes, pitches and offsets into one rectangle and one centre
 * per element, first in the probe's own coordinates and then through the probe frame of its wedge.
 * The constructor registers the probe members as inputs, so they have to exist before the node is
 * built. Both accessors bring the node up to date under the lock before they hand out a stored
 * workspace. A run of compute() fills two local workspaces and stores them together at its end.
 */
#include "config/probe/elementgeometrynode.h"

#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"

#include <QVector3D>

namespace {

double elementGeometryValue(ProbeConfig *probe, const char *key)
{
    return probe->child(QLatin1String(key))->variantValue().toDouble();
}

} // namespace

const QStringList &ElementGeometryNode::inputKeys()
{
    static const QStringList keys = {
        QStringLiteral("userType"),        QStringLiteral("nbElements"),       QStringLiteral("elementSizeDim1"),
        QStringLiteral("elementSizeDim2"), QStringLiteral("elementLayout"),    QStringLiteral("elementStates"),
        QStringLiteral("nbElementsDim1"),  QStringLiteral("elementPitchDim1"), QStringLiteral("elementOffsetDim1"),
        QStringLiteral("nbElementsDim2"),  QStringLiteral("elementPitchDim2"), QStringLiteral("elementOffsetDim2"),
        QStringLiteral("frequency")};
    return keys;
}

ElementGeometryNode::ElementGeometryNode(ProbeConfig *probe, const QString &name)
    : GroupNodeTypeL(probe, name)
    , m_probe(probe)
{
    hmi::param::ParamLocker locker;
    for (const QString &key : inputKeys())
        addInput(probe->child(key));
}

ElementGeometryNode::~ElementGeometryNode() = default;

const hmi::param::RayPathWorkspace &ElementGeometryNode::probeElements()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_firstWorkspace;
}

const hmi::param::RayPathWorkspace &ElementGeometryNode::wedgeElements()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_secondWorkspace;
}

bool ElementGeometryNode::compute()
{
    // Counts arrive as doubles through the shared helper and are cut back to whole numbers here. A
    // zero count in either dimension leaves both workspaces without entries.
    const int along = int(elementGeometryValue(m_probe, "nbElementsDim1"));
    const int rows = int(elementGeometryValue(m_probe, "nbElementsDim2"));
    const double size1 = elementGeometryValue(m_probe, "elementSizeDim1");
    const double size2 = elementGeometryValue(m_probe, "elementSizeDim2");
    const double pitch1 = elementGeometryValue(m_probe, "elementPitchDim1");
    const double pitch2 = elementGeometryValue(m_probe, "elementPitchDim2");
    const double offset1 = elementGeometryValue(m_probe, "elementOffsetDim1");
    const double offset2 = elementGeometryValue(m_probe, "elementOffsetDim2");
    // The array's corner, seen from its centre.
    const double startX = -0.5 * elementGeometryValue(m_probe, "length") + offset1;
    // "length" and "width" are missing from inputKeys(), but the probe builds them from the
    // counts, sizes, pitches and offsets, which are watched.
    const double startY = -0.5 * elementGeometryValue(m_probe, "width") + offset2;

    hmi::param::RayPathWorkspace own;
    own.entries.reserve(along * rows);
    // Rows are the outer loop, so ids run along the first dimension first: with 4 elements along,
    // element 2 of row 1 gets id 1 * 4 + 2 = 6.
    for (int row = 0; row < rows; ++row) {
        for (int element = 0; element < along; ++element) {
            const QPointF corner(startX + element * pitch1, startY + row * pitch2);
            hmi::param::RayPathElementEntry entry;
            entry.first = corner;
            entry.second = corner + QPointF(size1, size2);
            entry.elementId = row * along + element;
            own.entries.append(entry);
            own.flags.append(true);
            // Three numbers per element, x, y and z, so readers step through the list by 3. The z
            // of 0 puts the faces in the probe's own plane.
            own.centres << corner.x() + 0.5 * size1 << corner.y() + 0.5 * size2 << 0.0;
        }
    }

    hmi::param::RayPathWorkspace placed;
    // A contact probe's elements lie where the probe places them.
    WedgeParams *wedge = m_probe->hasWedge() ? m_probe->wedge() : nullptr;
    if (wedge) {
        // A change of the probe's place in the wedge moves the elements.
        WedgeParams::ProbeFrame *frame = wedge->probeFrame();
        // The wedge list can replace its wedge, so the frame is fetched from the current wedge in
        // each run and not kept from the constructor.
        addInput(frame);
        frame->updateIfNeeded();
        const QMatrix4x4 &matrix = frame->matrix();
        placed.flags = own.flags;
        for (const hmi::param::RayPathElementEntry &entry : qAsConst(own.entries)) {
            hmi::param::RayPathElementEntry mapped = entry;
            const QVector3D first = matrix.map(QVector3D(entry.first));
            const QVector3D second = matrix.map(QVector3D(entry.second));
            // The mapped y is dropped, so rows that differ only in the wedge's y share one
            // projected rectangle; the centres below keep all three coordinates. The copied entry
            // keeps its elementId.
            mapped.first = QPointF(first.x(), first.z());
            mapped.second = QPointF(second.x(), second.z());
            placed.entries.append(mapped);
        }
        for (int i = 0; i + 2 < own.centres.size(); i += 3) {
            const QVector3D centre =
                matrix.map(QVector3D(float(own.centres[i]), float(own.centres[i + 1]), float(own.centres[i + 2])));
            placed.centres << centre.x() << centre.y() << centre.z();
        }
    }
    m_firstWorkspace = own;
    m_secondWorkspace = placed;
    return true;
}
