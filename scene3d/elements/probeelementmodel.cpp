/*
 * Turns a probe's stored counts, sizes, pitches and offsets into one flat rectangle per element
 * and keeps each element's transmit and receive state beside it. A load reads the configuration
 * under the parameter lock, fills the grid, derives the normal and the ordering flags from the
 * finished corners, and then marks element 0. Later calls to setElementRange add marks on top
 * until resetElementStates clears them. The last range is remembered so that repeating it costs
 * nothing.
 */
#include "scene3d/elements/probeelementmodel.h"

#include "config/configroot.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/wedge/wedgeparams.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/probekind.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

#include <Eigen/Geometry> // the cross product

#include <stdexcept>

namespace {

double numberOf(ProbeConfig &probe, const char *key)
{
    return probe.child(QLatin1String(key))->variantValue().toDouble();
}

int integerOf(ProbeConfig &probe, const char *key)
{
    return probe.child(QLatin1String(key))->variantValue().toInt();
}

// Below this the face of element 0 has no area and no direction of its own.
constexpr float kDegenerateArea = 1e-12f;

} // namespace

// Leaves the corners alone, so states can be cleared without building the grid again.
void ProbeElement::clearStates()
{
    active = false;
    txValue = 0.0;
    rxValue = 0.0;
    rx = false;
    tx = false;
}

bool ProbeElementModel::loadProbeElements(const QString &probeName, const QString &fileId)
{
    QString failure;
    try {
        // Held over the lookups and the load, so the tree cannot change between finding the probe
        // and reading it. loadFromProbe and buildElementGrid lock again inside it, so the lock has
        // to nest.
        hmi::param::ParamLocker locker;
        hmi::param::Param *files = hmi::param::ParamSys::root()->child(QStringLiteral("files"));
        auto *file = dynamic_cast<FileNode *>(files->child(fileId));
        // The cast gives null for a node of another type as well as for a null child. Both this
        // throw and the next come before loadFromProbe, so a failed lookup leaves the current
        // elements as they were.
        if (!file)
            throw HException(QCoreApplication::translate("ProbeElementModel", "%1 is not an open file.").arg(fileId),
                             HException::FileFormat);
        auto *probe = dynamic_cast<ProbeConfig *>(file->configRoot()->probes()->child(probeName));
        if (!probe)
            throw HException(QCoreApplication::translate("ProbeElementModel", "%1 is not a probe.").arg(probeName),
                             HException::FileFormat);
        loadFromProbe(*probe);
        return true;
    } catch (const HException &error) {
        failure = error.message();
    } catch (const std::runtime_error &error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    // The form of arg with several strings replaces all places in one pass, so a percent sign and
    // digit inside a name are not taken for a placeholder.
    logError(QCoreApplication::translate("ProbeElementModel", "Loading the elements of probe %1 of file %2 failed: %3")
                 .arg(probeName, fileId, failure));
    return false;
}

void ProbeElementModel::loadFromProbe(ProbeConfig &probe)
{
    {
        hmi::param::ParamLocker locker;
        // The tree's probes all follow the rectangular grid of their counts.
        m_elements.resize(qMax(0, integerOf(probe, "nbElements")));
        buildElementGrid(probe);
        m_probeKind = probe.probeKind();
        m_rowCount = integerOf(probe, "nbElementsDim2");
        m_marginDim2 = numberOf(probe, "elementOffsetDim2");
        m_marginDim1 = numberOf(probe, "elementOffsetDim1");
        // Read last and on its own: a probe without a wedge still shows its
        // elements, flat.
        try {
            m_wedgeAngle = probe.wedge()->cutAngle()->value();
        } catch (const HException &) {
            m_wedgeAngle = 0.0;
        }
    }
    m_rangeMarked = false;
    // updateNormalAndOrder reads the first and last element, which an empty list does not have.
    if (m_elements.isEmpty())
        return;
    updateNormalAndOrder();
    if (m_elements.size() == 1)
        m_elements[0].active = true;
    // The load replaced every state, so the last range no longer stands.
    setElementRange(0, 0, true, QList<double>(), false, true);
}

Vec3f ProbeElementModel::faceNormal(const ProbeElement &element)
{
    // The order e2 x e1 makes the normal point to +y for the grid's corners: e1 = (0.5, 0, 0) and
    // e2 = (0, 0, 10) give (0, 5, 0), which is then scaled to kNormalLength. The fallback points
    // the same way.
    const Vec3f e1 = element.corners[1] - element.corners[0];
    const Vec3f e2 = element.corners[3] - element.corners[0];
    const Vec3f cross = e2.cross(e1);
    const float length = cross.norm();
    // Dividing by a zero length would make every box point NaN.
    return length > kDegenerateArea ? Vec3f(cross * (kNormalLength / length)) : Vec3f(0.0f, kNormalLength, 0.0f);
}

void ProbeElementModel::updateNormalAndOrder()
{
    const ProbeElement &first = m_elements.first();
    m_elementNormal = faceNormal(first);
    const Vec3f &head = first.corners[0];
    const Vec3f &tail = m_elements.last().corners[0];
    m_firstDepthNotBelowLast = head.z() >= tail.z();
    m_firstXNotBelowLast = head.x() >= tail.x();
    // The exact comparison works because elements of one row get their z from the same expression
    // with the same i. Up to two elements count as row-major without a look at their corners.
    m_rowMajor = m_elements.size() <= 2 || m_elements[1].corners[0].z() == head.z();
}

void ProbeElementModel::buildElementGrid(ProbeConfig &probe)
{
    hmi::param::ParamLocker locker;
    const double s1 = numberOf(probe, "elementSizeDim1");
    const double s2 = numberOf(probe, "elementSizeDim2");
    const double p1 = numberOf(probe, "elementPitchDim1");
    const double p2 = numberOf(probe, "elementPitchDim2");
    const double o1 = numberOf(probe, "elementOffsetDim1");
    const double o2 = numberOf(probe, "elementOffsetDim2");
    const int n1 = integerOf(probe, "nbElementsDim1");
    const int n2 = integerOf(probe, "nbElementsDim2");
    const double w1 = s1 * kHalfFactor;
    const double w2 = s2 * kHalfFactor;
    for (int i = 0; i < n2; ++i) {
        for (int j = 0; j < n1; ++j) {
            const int index = j + i * n1;
            // nbElements may be smaller than the product of the counts: with 4 by 2 and nbElements
            // 6, filling stops at the third element of the second row.
            if (index >= m_elements.size())
                return;
            // The offset is the outer edge of the first element, not its centre. With o1 = 2, w1 =
            // 0.5 and p1 = 1.5, element j = 2 has its centre at 5.5 and reaches from 5 to 6.
            const double c1 = o1 + w1 + j * p1;
            const double c2 = o2 + w2 + i * p2;
            ProbeElement &element = m_elements[index];
            // The corners run around the rectangle, and faceNormal relies on 1 and 3 being the
            // neighbours of 0. The second dimension is negated, so rows with a positive pitch
            // advance towards -z.
            element.corners[0] = Vec3f(float(c1 - w1), 0.0f, float(-(c2 + w2)));
            element.corners[1] = Vec3f(float(c1 + w1), 0.0f, float(-(c2 + w2)));
            element.corners[2] = Vec3f(float(c1 + w1), 0.0f, float(-(c2 - w2)));
            element.corners[3] = Vec3f(float(c1 - w1), 0.0f, float(-(c2 - w2)));
            element.clearStates();
        }
    }
}

void ProbeElementModel::resetElementStates()
{
    for (ProbeElement &element : m_elements)
        element.clearStates();
    // Without this, setting the same range again would count as unchanged and the cleared elements
    // would stay unmarked.
    m_rangeMarked = false;
}

void ProbeElementModel::setElementRange(const int &first, const int &last, const bool &active,
                                        const QList<double> &values, const bool &isRx, bool applyUnchanged)
{
    const int count = m_elements.size();
    if (count <= 0)
        return;
    const bool unchanged = first == m_firstIndex && last == m_lastIndex && isRx == m_lastIsRx && active == m_lastActive
        && values == m_lastValues;
    if (unchanged && m_rangeMarked && !applyUnchanged)
        return;
    m_firstIndex = first;
    m_lastIndex = last;
    m_lastIsRx = isRx;
    m_lastActive = active;
    m_lastValues = values;
    // A range that does not fit marks nothing, not even its valid part: with 8 elements, 5 to 8 is
    // dropped whole.
    if (first < 0 || last >= count || first > last)
        return;
    m_rangeMarked = true;
    for (int i = first; i <= last; ++i) {
        ProbeElement &element = m_elements[i];
        // values is indexed by element number and not from first: for the range 2 to 4 and four
        // values, elements 2 and 3 take theirs and element 4 keeps its old one.
        if (i < values.size())
            (isRx ? element.rxValue : element.txValue) = values.at(i);
        element.active = active;
        (isRx ? element.rx : element.tx) = true;
    }
}

bool ProbeElementModel::isValidElement(const int &index) const
{
    return index >= 0 && index < m_elements.size();
}

bool ProbeElementModel::isSingleElementDisplay() const
{
    // Decided by the kind of probe alone, not by the number of elements.
    return m_probeKind == GammaProbeKind;
}
