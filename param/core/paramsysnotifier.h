#pragma once

#include <QObject>

namespace hmi {
namespace param {

// Sends the message of a failed transaction validation (code 0).
class ParamSysNotifier : public QObject
{
    Q_OBJECT

public:
    static ParamSysNotifier *instance();

signals:
    void validationFailed(const QString &message, int code);
};

} // namespace param
} // namespace hmi
