#pragma once

#include <QByteArray>
#include <QtGlobal>

// The 32 bytes at the start of a container file: magic, format version, a
// reserved field and the offset of the index, each a big-endian int64.
struct ContainerHeader
{
    static constexpr qint64 kMagic = qint64(Q_UINT64_C(0xA33DFA861E94E4D1));
    // Files of the older format, versions 1 and 2, share the layout.
    static constexpr qint64 kOlderMagic = qint64(Q_UINT64_C(0x414DA9CAD2EB8465));
    static constexpr qint64 kVersion = 3;
    static constexpr qint64 kSize = 32;
    // Every integer and table of the file is encoded as Qt 4.8 streams do.
    static constexpr int kStreamVersion = 12;

    qint64 magic = kMagic;
    qint64 version = kVersion;
    qint64 reserved = 0;
    qint64 indexOffset = kSize;

    // A current header pointing at the index at the offset.
    static ContainerHeader pointingAt(qint64 indexOffset);
    // The fields of the first kSize bytes (which the caller has checked).
    static ContainerHeader fromBytes(const QByteArray &bytes);
    QByteArray bytes() const;
};
