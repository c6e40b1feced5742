#include "document/live/encodersrecord.h"

#include "document/live/instrumentunits.h"

#include "config/encoders/encodersconfig.h"

#include "param/core/paramlocker.h"

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

// Where the fields of one axis lie; the index axis's block starts at 0x1c,
// one byte later for each field than the scan axis's block would.
struct EncodersRecordAxisLayout
{
    int invert;
    int type;
    int countLength;
    int resetPosition;
    int start;
    int step;
};

constexpr EncodersRecordAxisLayout kScanAxisLayout{0x03, 0x04, 0x08, 0x10, 0x14, 0x18};
constexpr EncodersRecordAxisLayout kIndexAxisLayout{0x1e, 0x1f, 0x23, 0x2b, 0x2f, 0x33};
constexpr int kTwoAxisOffset = 0x1c;
// An index axis of this type follows the scan axis's encoder.
constexpr int kFollowsScanAxisType = 2;

void putEncodersRecordInt(QByteArray &record, int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, record.data() + offset);
}

void putEncodersRecordDouble(QByteArray &record, int offset, double value)
{
    qToLittleEndian<double>(value, record.data() + offset);
}

void fillEncodersRecordAxis(QByteArray &record, const EncodersRecordAxisLayout &layout, const EncoderAxisConfig &axis,
                            int type, bool withCountLength)
{
    record[layout.invert] = char(axis.invert()->value() ? 1 : 0);
    putEncodersRecordInt(record, layout.type, type);
    const double countLength = withCountLength ? axis.countLengthValue() * InstrumentUnits::kEncoderUnitFactor : 0.0;
    putEncodersRecordDouble(record, layout.countLength, countLength);
    putEncodersRecordInt(record, layout.resetPosition,
                         EncodersRecord::toInstrumentUnits(axis.resetPosition()->value()));
    putEncodersRecordInt(record, layout.start, EncodersRecord::toInstrumentUnits(axis.startValue()));
    putEncodersRecordInt(record, layout.step, EncodersRecord::toInstrumentUnits(axis.stepValue()));
}

} // namespace

namespace EncodersRecord {

int toInstrumentUnits(double millimetres)
{
    const double units = millimetres * InstrumentUnits::kEncoderUnitFactor;
    if (std::isnan(units))
        return 0;
    const double rounded = std::copysign(std::floor(std::fabs(units) + 0.5), units);
    if (rounded <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (rounded >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return int(rounded);
}

bool convertEncodersForInstrument(QByteArray &record, const EncodersConfig &encoders, bool flag)
{
    hmi::param::ParamLocker locker;
    record = QByteArray(kSize, '\0');
    if (!encoders.isEncoded())
        return false;
    record[0] = 1;
    record[1] = 1;
    record[2] = char(flag ? 1 : 0);
    const EncoderAxisConfig &scan = encoders.axisConst(false);
    const int scanType = scan.typeValue();
    fillEncodersRecordAxis(record, kScanAxisLayout, scan, scanType, true);
    if (!encoders.isTwoAxisSetup())
        return true;
    record[kTwoAxisOffset] = 1;
    const EncoderAxisConfig &index = encoders.axisConst(true);
    const int indexType = index.typeValue();
    const bool followsScan = indexType == kFollowsScanAxisType;
    fillEncodersRecordAxis(record, kIndexAxisLayout, index, followsScan ? scanType : indexType, !followsScan);
    return true;
}

QByteArray encodedFlagRecord(bool encoded)
{
    QByteArray record(kSize, '\0');
    record[0] = char(encoded ? 1 : 0);
    return record;
}

} // namespace EncodersRecord
