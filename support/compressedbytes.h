#pragma once

#include <QByteArray>

#include <optional>

// Inflates bytes of qCompress's form (a 4-byte big-endian length, then a zlib
// stream) no further than the length they claim, which must not pass
// `ceiling` nor what a zlib stream of their size can give. Nothing for bytes
// that claim too much or do not inflate to exactly their claim; an empty
// array for bytes that claim nothing. Unlike qUncompress, a claim that is too
// small never grows the buffer: the stream stops at it and is refused.
std::optional<QByteArray> inflateCompressedBytes(const QByteArray &compressed, qint64 ceiling);
