#pragma once

#include <QMetaType>
#include <QString>

class QDataStream;

// The request that travels with every load of a layout into panes, down to
// each item's applyLayoutElement: the sender fills it, the layout framework
// reads only the file id, the items read the rest. Registered as the
// metatype "StLayoutContext" when the library is loaded, so that it passes
// queued signals; streamed in the order of its fields.
struct StLayoutContext
{
    // The encoder set-up of the file the dragged thing belongs to.
    int encoderSetup = 0;
    // The file holds no acquisition data.
    bool configOnly = true;
    // The file id of the open file the layout is loaded for.
    QString fileId;
    // The scan a layout or view is meant for: when set, the scan ids of the
    // layout are not mapped onto the file's scans.
    QString scanName;
    // The probe a 3D view is meant for.
    QString probeName;

    bool operator==(const StLayoutContext &other) const;
    bool operator!=(const StLayoutContext &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(StLayoutContext)

// encoderSetup as qint32, configOnly, then the three texts.
QDataStream &operator<<(QDataStream &stream, const StLayoutContext &context);
QDataStream &operator>>(QDataStream &stream, StLayoutContext &context);
