/*
 * Turns the split fields of one CIVA law or companion line into a typed record. Both parsers
 * convert field by field through civaConvert and check the field count last, so a bad number is
 * reported before a wrong count.
 */
#include "compute/laws/civalawlines.h"

#include "compute/laws/lawtextconversions.h"

#include <QCoreApplication>

namespace {

constexpr int kCivaLawFieldCount = 9;
constexpr int kCivaCompanionFieldCount = 7;

QString civaLineText(const char *text)
{
    return QCoreApplication::translate("CivaLawReader", text);
}

// The field, or an empty text that fails to convert.
QString civaField(const QStringList &fields, int index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

// A failed conversion as the reader's error.
template <typename Convert>
auto civaConvert(const QStringList &fields, int index, Convert convert)
{
    // The index counts from 0 but the message from 1, so a failure at index 4 is reported as field
    // 5. Exceptions not derived from std::runtime_error pass through unchanged.
    try {
        return convert(civaField(fields, index));
    } catch (const std::runtime_error &error) {
        throw CivaLawError(
            civaLineText("Field %1: %2").arg(index + 1).arg(QString::fromLocal8Bit(error.what())).toStdString());
    }
}

void civaRequireCount(const QStringList &fields, int expected)
{
    if (fields.size() != expected) {
        throw CivaLawError(
            civaLineText("A line holds %1 fields instead of %2.").arg(fields.size()).arg(expected).toStdString());
    }
}

} // namespace

LawLineRecord parseLawRecordFields(const QStringList &fields)
{
    LawLineRecord record;
    record.first = civaConvert(fields, 0, stringToInt);
    record.sequence = civaConvert(fields, 1, stringToInt);
    record.law = civaConvert(fields, 2, stringToInt);
    record.fourth = civaConvert(fields, 3, stringToInt);
    record.element = civaConvert(fields, 4, stringToInt);
    record.transmitDelay = civaConvert(fields, 5, stringToDouble);
    record.transmitFlag = civaConvert(fields, 6, stringToFloat);
    record.receiveDelay = civaConvert(fields, 7, stringToDouble);
    record.receiveFlag = civaConvert(fields, 8, stringToFloat);
    // Counting last mainly catches surplus fields: ten good numbers fail here, while a line of
    // eight already failed on converting field 9.
    civaRequireCount(fields, kCivaLawFieldCount);
    return record;
}

CompanionLineRecord parseCompanionRecordFields(const QStringList &fields)
{
    CompanionLineRecord record;
    record.first = civaConvert(fields, 0, stringToInt);
    record.sequence = civaConvert(fields, 1, stringToInt);
    record.law = civaConvert(fields, 2, stringToInt);
    // Index 3 is skipped, so the fourth field may hold any text, but it must be present for the
    // count of 7 to match.
    record.x = civaConvert(fields, 4, stringToDouble);
    record.y = civaConvert(fields, 5, stringToDouble);
    record.z = civaConvert(fields, 6, stringToDouble);
    civaRequireCount(fields, kCivaCompanionFieldCount);
    return record;
}
