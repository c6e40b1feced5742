#pragma once

class QByteArray;
class QIODevice;

// Writes every byte to a device, writing the rest again after a short write:
// a full disk or a file-size limit then fails a write of its own, whose
// system reason (errno) the device's errorString keeps. For a file device
// opened unbuffered, so that the failure is not deferred to a flush. True
// when every byte was written.
bool writeWhole(QIODevice &device, const QByteArray &bytes);
