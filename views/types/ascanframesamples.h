#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

class QByteArray;

// The samples of one beam read straight from a recorded frame, as the A-scan
// saves them as a reference: the group record is found by the bounded walk
// of FrameRecord, so that no header, however damaged, leads the copy past
// the frame's end. A failure leaves the output untouched and says why.
namespace ascanframesamples {

// The S 16-bit samples of beam `beam` of group `group`.
bool readBeam(const QByteArray &frame, quint32 group, int beam, QVector<qint16> *samples, QString *why);
// Column `column` of an image of `columns` × `rows` 16-bit samples stored
// column after column in the group's samples, as an FMC scan's fixed layout
// places its beams: the `rows` samples from column × rows on. The whole
// image lies within the group's samples.
bool readImageColumn(const QByteArray &frame, quint32 group, int column, int columns, int rows,
                     QVector<qint16> *samples, QString *why);

} // namespace ascanframesamples
