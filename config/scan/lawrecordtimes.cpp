/*
 * Computes two times from a scan's law records, both in microseconds and rounded to whole sampling
 * periods. The shared recompute takes the greatest reach over the records, as each of the two
 * classes at the end defines it, and passes it to quantised with the sampling rate. A missing rate
 * or a result out of range goes to refuse with a translated reason instead of being stored.
 */
#include "config/scan/lawrecordtimes.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/recordvectorleaf.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanunits.h"

#include "param/core/leaf.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

constexpr char kContext[] = "Parameter::LawRecordTime";

QString timeText(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

double latestDelay(const LawRecordHalf &half)
{
    // max_element returns the end iterator for an empty list, which must not be dereferenced.
    if (half.delays.isEmpty())
        return 0.0;
    return double(*std::max_element(half.delays.cbegin(), half.delays.cend()));
}

} // namespace

LawRecordTime::LawRecordTime(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : CheckedScanValue(parent, name, scan)
{
    hmi::param::ParamLocker locker;
    for (const char *input : {"lawRecordTable", "samplingRate"})
        if (hmi::param::Param *node = scan->element()->child(QString::fromLatin1(input)))
            addDependency(node);
}

LawRecordTime::~LawRecordTime() = default;

bool LawRecordTime::quantised(double latest, double samplingRate, double &time, QString &reason)
{
    if (!(samplingRate > 0.0) || !std::isfinite(samplingRate)) {
        reason = timeText("The sampling rate is not above 0.");
        return false;
    }
    // The cast below truncates, so the rounding term must be added first. A count of 250 at 100
    // MHz gives 2.5 microseconds.
    const double samples = samplingRate * (latest / kDelayUnitsPerSecond) + scanunits::kSampleRounding;
    // The negated comparison also catches NaN, and the upper bound keeps the cast to quint32
    // defined.
    if (!(samples >= 0.0) || samples >= double(std::numeric_limits<quint32>::max()) + 1.0) {
        reason = timeText("The laws reach beyond the samples the instrument can count.");
        return false;
    }
    const auto count = static_cast<quint32>(samples);
    time = scanunits::kMicrosecondsPerSecond * (double(count) / samplingRate);
    return true;
}

bool LawRecordTime::recompute()
{
    hmi::param::ParamLocker locker;
    auto *table = dynamic_cast<RecordVectorLeaf *>(scan()->element()->child(QStringLiteral("lawRecordTable")));
    auto *rate = dynamic_cast<hmi::param::Leaf *>(scan()->element()->child(QStringLiteral("samplingRate")));
    if (!rate)
        return refuse(timeText("The scan has no sampling rate."));
    // A full-matrix-capture scan keeps element records there: no law.
    double latest = 0.0;
    // Without a table or records the reach stays 0, and a negative reach never lowers it.
    if (table)
        for (const LawRecord &record : table->lawRecords())
            latest = std::max(latest, reach(record));
    double time = 0.0;
    QString reason;
    if (!quantised(latest, rate->variantValue().toDouble(), time, reason))
        return refuse(reason);
    return storeFinite(time, timeText("The law time is not a finite number."));
}

LawRecordEndTime::~LawRecordEndTime() = default;

QString LawRecordEndTime::displayName() const
{
    return timeText("Law end time");
}

QString LawRecordEndTime::descriptionText() const
{
    return timeText("The time at which the last focal law ends, on the sample clock");
}

double LawRecordEndTime::reach(const LawRecord &record) const
{
    // Shifts of 100 and 50 with latest delays of 30 and 20 reach 200 delay units.
    return double(record.transmit.shift + record.receive.shift) + latestDelay(record.transmit)
        + latestDelay(record.receive);
}

LawRecordCountTime::~LawRecordCountTime() = default;

QString LawRecordCountTime::displayName() const
{
    return timeText("Law listening start");
}

QString LawRecordCountTime::descriptionText() const
{
    return timeText("The time at which the last focal law starts to listen, on the sample clock");
}

double LawRecordCountTime::reach(const LawRecord &record) const
{
    return double(record.receive.shift);
}
