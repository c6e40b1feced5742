#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace hmi {
namespace param {

// The absolute paths of dragged parameter nodes, as the measurement table
// takes them: a string list in the stream form of the pane payloads. The
// parameter model's drags carry it beside their own formats.
struct ParamPathPayload
{
    static QString mimeType();
    static QByteArray toBytes(const QStringList &paths);
    // False, leaving the paths as they were, when the bytes run short.
    static bool fromBytes(const QByteArray &bytes, QStringList &paths);
};

} // namespace param
} // namespace hmi
