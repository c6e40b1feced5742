/*
 * Compares where each calibration peak was recorded with where its beam should meet the reflector,
 * and turns the difference into a time. compute() checks the inputs, asks expectedSampleIndexes()
 * for the expected positions, converts the sample differences and smooths them with
 * fittedParabola(). An empty but valid result means that there is nothing to correct by, whereas a
 * failure leaves the list empty and may set an error text. copyInto() hands the result on once its
 * size fits the beam count.
 */
#include "config/extendedscan/wedgedelaycorrection.h"

#include "config/extendedscan/extendedscancontext.h"
#include "config/extendedscan/gatecurves.h"
#include "config/extendedscan/gatemode.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Solves the normal equations of a polynomial fit of the given degree by
// Gauss elimination with partial pivoting; false for a singular system.
bool wedgeDelaySolveFit(const QVector<double> &values, int degree, double *coefficients)
{
    const int size = degree + 1;
    // Sized for degree 2 at most: three rows, with the right-hand side in the column after the
    // last coefficient. The sums need powers of i up to twice the degree, hence five of them.
    double matrix[3][4] = {};
    for (int i = 0; i < values.size(); ++i) {
        // Each product starts from a double, so high powers of a large index cannot overflow an
        // int.
        double powers[5] = {1.0, double(i), double(i) * i, double(i) * i * i, double(i) * i * i * i};
        for (int row = 0; row < size; ++row) {
            for (int column = 0; column < size; ++column)
                matrix[row][column] += powers[row + column];
            matrix[row][size] += powers[row] * values.at(i);
        }
    }
    for (int pivot = 0; pivot < size; ++pivot) {
        int best = pivot;
        for (int row = pivot + 1; row < size; ++row) {
            if (std::abs(matrix[row][pivot]) > std::abs(matrix[best][pivot]))
                best = row;
        }
        if (std::abs(matrix[best][pivot]) < 1e-12)
            return false;
        std::swap(matrix[pivot], matrix[best]);
        // Clearing the column above the pivot as well as below leaves a diagonal matrix, so each
        // coefficient is a single division without back substitution.
        for (int row = 0; row < size; ++row) {
            if (row == pivot)
                continue;
            const double factor = matrix[row][pivot] / matrix[pivot][pivot];
            for (int column = pivot; column <= size; ++column)
                matrix[row][column] -= factor * matrix[pivot][column];
        }
    }
    for (int row = 0; row < size; ++row)
        coefficients[row] = matrix[row][size] / matrix[row][row];
    return true;
}

} // namespace

WedgeDelayCorrection::WedgeDelayCorrection(hmi::param::Param *parent, const QString &name,
                                           const ExtendedScanContext *scan, CalibrationPeakList *peaks,
                                           const Settings &settings)
    : CorrectionList(parent, name)
    , m_scan(scan)
    , m_peaks(peaks)
    , m_settings(settings)
{
    hmi::param::ParamLocker locker;
    addInput(peaks);
    addInput(scan->referenceAmplitudeLeaf());
    addInput(settings.reference);
    addInput(scan->soundVelocityLeaf());
    addInput(settings.sampleCount);
    addInput(settings.range);
}

WedgeDelayCorrection::~WedgeDelayCorrection() = default;

QVector<int> WedgeDelayCorrection::expectedSampleIndexes(double position) const
{
    hmi::param::ParamLocker locker;
    const CalibrationPeakList::List peaks = m_peaks->value();
    if (peaks.isEmpty())
        return {};
    BeamSegments segments;
    segments.reserve(peaks.size());
    // Only elements 0 and 2 of the points are used; the beam is a line in the plane of those two
    // coordinates.
    for (const CalibrationPeak &peak : peaks)
        segments.append(QLineF(peak.firstPoint[0], peak.firstPoint[2], peak.secondPoint[0], peak.secondPoint[2]));
    const int mode = gatemode::modeOf(m_settings.gateMode);
    // A mode that is neither depth nor sound path leaves this empty, and the size check below then
    // gives an empty answer.
    GatePoints points;
    if (gatemode::isDepth(mode))
        points = m_scan->curvedPartFlag() ? rangeFromScanB(*m_scan, segments, position)
                                          : rangeFromScanC(*m_scan, segments, position);
    else if (mode == gatemode::kSoundPath)
        points = rangeFromScanA(*m_scan, segments, m_settings.start->variantValue().toDouble(), position);
    // Points are matched to beams by position in the list, so a differing count makes them
    // unusable.
    if (points.size() != segments.size())
        return {};
    return sampleListFromScan(*m_scan, segments, points, m_settings.sampleCount->variantValue().toInt());
}

bool WedgeDelayCorrection::copyInto(QVector<double> *list, int beamCount)
{
    hmi::param::ParamLocker locker;
    if (!isValid(nullptr)) {
        list->clear();
        return true;
    }
    const QVector<double> corrections = values();
    // An empty result passes for any beam count, since compute() also succeeds without
    // corrections, for example when there are no peaks.
    if (!corrections.isEmpty() && corrections.size() != beamCount)
        return false;
    *list = corrections;
    return true;
}

QVector<double> WedgeDelayCorrection::fittedParabola(const QVector<double> &values)
{
    QVector<double> fitted;
    if (values.isEmpty())
        return fitted;
    double coefficients[3] = {0.0, 0.0, 0.0};
    // One value allows only a constant and two a line. Up to three values the curve passes through
    // them all, so smoothing begins with the fourth beam.
    int degree = std::min(2, int(values.size()) - 1);
    // The loop ends at degree 0 at the latest: its only pivot is the number of values, which is at
    // least 1 here.
    while (!wedgeDelaySolveFit(values, degree, coefficients))
        --degree;
    fitted.reserve(values.size());
    for (int i = 0; i < values.size(); ++i) {
        // Horner's scheme, from the highest coefficient down.
        double value = 0.0;
        for (int power = degree; power >= 0; --power)
            value = value * i + coefficients[power];
        fitted.append(value);
    }
    return fitted;
}

bool WedgeDelayCorrection::compute()
{
    // Cleared first, so that a failure below leaves neither old corrections nor an old message.
    m_values.clear();
    m_errorText.clear();
    hmi::param::Leaf *velocityLeaf = m_scan->soundVelocityLeaf();
    if (!m_peaks->isValid(nullptr) || !m_scan->referenceAmplitudeLeaf()->isValid(nullptr)
        || !m_settings.reference->isValid(nullptr) || !velocityLeaf->isValid(nullptr)
        || !m_settings.sampleCount->isValid(nullptr) || !m_settings.range->isValid(nullptr))
        return false;
    const CalibrationPeakList::List peaks = m_peaks->value();
    const double velocity = velocityLeaf->variantValue().toDouble();
    const int samples = m_settings.sampleCount->variantValue().toInt();
    const double range = m_settings.range->variantValue().toDouble();
    // Without a velocity there is no time to correct by.
    if (peaks.isEmpty() || samples == 0 || fuzzyEqual(velocity, 0.0, 1e-12) || fuzzyEqual(range / velocity, 0.0, 1e-12))
        return true;
    const QVector<int> expected = expectedSampleIndexes(m_settings.reference->variantValue().toDouble());
    if (expected.isEmpty())
        return true;
    QVector<double> offsets;
    offsets.reserve(peaks.size());
    for (int i = 0; i < peaks.size(); ++i) {
        // One beam without an expected sample fails the whole calculation, as a gap would distort
        // the fit for the others. The message counts beams from 1.
        if (expected.at(i) == -1) {
            m_errorText = QCoreApplication::translate("WedgeDelayCorrection",
                                                      "%1: beam %2 does not reach the calibration reflector.")
                              .arg(path())
                              .arg(i + 1);
            return false;
        }
        // A peak at sample 520 expected at 500, with 1000 samples over a range of 100 and a
        // velocity of 5, is off by 20 / 1000 * 20 = 0.4. The cast keeps the division from being
        // done in integers.
        offsets.append(double(peaks.at(i).sampleIndex - expected.at(i)) / samples * (range / velocity));
    }
    m_values = fittedParabola(offsets);
    return true;
}
