#pragma once

#include <QMetaType>

class QDataStream;

namespace hmi {
namespace param {

// What the XML form of a subtree carries: 0 content loaded from a file,
// 1 the default, 2 identity attributes, 3 observation links and stamps,
// 4 everything, diagnostic state included.
enum XmlMode : qint32 {
    XmlFromFile = 0,
    XmlNormal = 1,
    XmlIdentity = 2,
    XmlObservation = 3,
    XmlDebug = 4
};

QDataStream &operator<<(QDataStream &stream, const XmlMode &mode);
QDataStream &operator>>(QDataStream &stream, XmlMode &mode);

} // namespace param
} // namespace hmi

Q_DECLARE_METATYPE(hmi::param::XmlMode)
