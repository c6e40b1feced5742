#pragma once

#include "document/stages/stagesettings.h"

#include <QVector>

class FrameStore;

// The frames a frame reader reads: the store (not owned), the keys in
// reading order, and the frame-record format version of that store.
class FrameSelection : public StageSettings
{
public:
    FrameSelection() = default;
    FrameSelection(FrameStore *store, const QVector<quint32> &keys, quint32 version)
        : store(store)
        , keys(keys)
        , version(version)
    {
    }

    FrameStore *store = nullptr;
    QVector<quint32> keys;
    quint32 version = 0;
};
