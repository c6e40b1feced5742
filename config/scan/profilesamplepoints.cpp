/*
 * Turns the beam geometry table and a sample count into a flat list of points. The count is
 * checked first, because it sets how many points are made per beam; only then is the table's
 * profile fetched and each segment interpolated. The outcome of the count check is kept in a flag
 * beside the error text, and validation reads both instead of evaluating the count again.
 */
#include "config/scan/profilesamplepoints.h"

#include "config/scan/probedependentarrayparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>

ProfileSamplePoints::ProfileSamplePoints(hmi::param::Param *parent, const QString &name,
                                         ProbeDependentArrayParam *table, hmi::param::Leaf *count)
    : ScanComputedNode(parent, name)
    , m_table(table)
    , m_count(count)
{
    hmi::param::ParamLocker locker;
    addInput(table);
    addInput(count);
}

ProfileSamplePoints::~ProfileSamplePoints() = default;

void ProfileSamplePoints::appendPoints(const Point2D &nearPoint, const Point2D &farPoint, unsigned count,
                                       QVector<Point2D> &points)
{
    // A single sample would divide by zero in the step below. A count of zero passes this test and
    // then the loop adds nothing.
    if (count == 1) {
        points.append(nearPoint);
        return;
    }
    for (unsigned i = 0; i < count; ++i) {
        // For a count of 5, t takes 0, 0.25, 0.5, 0.75 and 1, so both end points are hit.
        const double t = double(i) / double(count - 1);
        points.append(nearPoint + t * (farPoint - nearPoint));
    }
}

bool ProfileSamplePoints::countWithinLimit(qlonglong &count, QString *message) const
{
    bool isNumber = false;
    // Read as a signed 64-bit number so that a negative or very large count is still recognised
    // before it is narrowed to int and unsigned.
    count = m_count->variantValue().toLongLong(&isNumber);
    if (isNumber && count >= 0 && count <= qlonglong(kMostSamples))
        return true;
    if (message)
        *message += QCoreApplication::translate("Parameter::ProfileSamplePoints",
                                                "%1 samples per beam are beyond the %2 whose points can be shown.")
                        .arg(m_count->variantValue().toString())
                        .arg(kMostSamples);
    return false;
}

bool ProfileSamplePoints::isValid(QString *message)
{
    hmi::param::ParamLocker locker;
    // Validation computes nothing: the count is judged as the last
    // computation found it, and the count's own computation may throw.
    if (m_countRefused) {
        if (message)
            *message += m_errorText;
        return false;
    }
    return !m_table || m_table->isValid(message);
}

bool ProfileSamplePoints::compute()
{
    hmi::param::ParamLocker locker;
    m_points.clear();
    qlonglong count = 0;
    // Emptied first because the count check appends its reason to whatever the text holds.
    m_errorText = QString();
    m_countRefused = !countWithinLimit(count, &m_errorText);
    if (m_countRefused)
        return false;
    const BeamProfile *profile = m_table ? m_table->upToDateProfile(m_errorText) : nullptr;
    if (!profile)
        return false;
    m_points.reserve(profile->size() * int(count));
    for (const ProfileSegment &segment : *profile)
        appendPoints(Point2D(segment.nearPoint.x(), segment.nearPoint.z()),
                     Point2D(segment.farPoint.x(), segment.farPoint.z()), unsigned(count), m_points);
    m_errorText = QString();
    return true;
}
