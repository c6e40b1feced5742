#pragma once

#include <QObject>

namespace hmi {
namespace param {

class Param;

// Tells editors that an undo history recorded a new snapshot.
class UndoHistoryNotifier : public QObject
{
    Q_OBJECT

signals:
    void historyChanged(hmi::param::Param *node);
};

} // namespace param
} // namespace hmi
