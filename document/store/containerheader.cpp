/*
 * Converts the container header between its fields and its 32 bytes, with one field order and one
 * stream version both ways.
 */
#include "document/store/containerheader.h"

#include <QDataStream>

ContainerHeader ContainerHeader::pointingAt(qint64 indexOffset)
{
    ContainerHeader header;
    header.indexOffset = indexOffset;
    return header;
}

ContainerHeader ContainerHeader::fromBytes(const QByteArray &bytes)
{
    ContainerHeader header;
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    in >> header.magic >> header.version >> header.reserved >> header.indexOffset;
    return header;
}

QByteArray ContainerHeader::bytes() const
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    // Four fields of 8 bytes make up kSize.
    stream << magic << version << reserved << indexOffset;
    return out;
}
