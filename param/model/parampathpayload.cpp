#include "param/model/parampathpayload.h"

#include "support/payloadreader.h"

#include <QDataStream>
#include <QIODevice>

namespace hmi {
namespace param {

namespace {

// A path takes its length at least.
const int kParamPathMinBytes = 4;

} // namespace

QString ParamPathPayload::mimeType()
{
    return QStringLiteral("application/x-layout-parampath");
}

QByteArray ParamPathPayload::toBytes(const QStringList &paths)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(PayloadReader::kStreamVersion);
    stream << paths;
    return bytes;
}

bool ParamPathPayload::fromBytes(const QByteArray &bytes, QStringList &paths)
{
    PayloadReader reader(bytes);
    int count = 0;
    if (!reader.readCount(count, kParamPathMinBytes))
        return false;
    QStringList read;
    read.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString path;
        if (!reader.readString(path))
            return false;
        read << path;
    }
    paths = read;
    return true;
}

} // namespace param
} // namespace hmi
