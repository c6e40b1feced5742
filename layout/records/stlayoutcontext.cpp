/*
 * Registers the request as a metatype and gives it comparison and streaming. The two stream
 * operators must name the same fields in the same order, and a new field belongs in both and in
 * the comparison.
 */
#include "layout/records/stlayoutcontext.h"

#include <QDataStream>

namespace {

// Before main runs: requests are queued between sheets from the start.
const int g_stLayoutContextTypeId = [] {
    // The constant exists for the effect of its initializer. The stream operators are registered
    // separately, as QVariant needs them to save and load the type.
    const int id = qRegisterMetaType<StLayoutContext>("StLayoutContext");
    qRegisterMetaTypeStreamOperators<StLayoutContext>("StLayoutContext");
    return id;
}();

} // namespace

bool StLayoutContext::operator==(const StLayoutContext &other) const
{
    return encoderSetup == other.encoderSetup && configOnly == other.configOnly && fileId == other.fileId
        && scanName == other.scanName && probeName == other.probeName;
}

QDataStream &operator<<(QDataStream &stream, const StLayoutContext &context)
{
    return stream << qint32(context.encoderSetup) << context.configOnly << context.fileId << context.scanName
                  << context.probeName;
}

QDataStream &operator>>(QDataStream &stream, StLayoutContext &context)
{
    // encoderSetup is read as the qint32 that was written, and the rest into a local request,
    // since reading can fail after some fields have arrived.
    qint32 encoderSetup = 0;
    StLayoutContext read;
    stream >> encoderSetup >> read.configOnly >> read.fileId >> read.scanName >> read.probeName;
    // A short stream leaves the request as it was.
    if (stream.status() == QDataStream::Ok) {
        read.encoderSetup = encoderSetup;
        context = read;
    }
    return stream;
}
