#pragma once

#include "gui/export/dataexporter.h" // base class

#include "config/referenceascan.h" // the samples type

#include <QByteArray>
#include <QString>

#include <vector>

class FrameRecord;
class QFile;

// Writes the recorded samples of the window's current file as CSV: for a
// range of frames, all scans or one, and a range of focal laws, one table a
// frame and scan with a column a law and a row a sample, as raw codes or as
// amplitudes. Reads such a file back into a run of samples, which is how a
// reference A-scan is imported: only a file whose version row is at least
// the oldest readable one, whose cells are finite numbers within the code
// range and that holds at most kMaxImportedSamples samples is read. GUI
// thread only.
class FrameRangeCsvExporter : public DataExporter
{
    Q_OBJECT

public:
    using Samples = ReferenceAScan::Samples;

    // The largest point count a group record can hold, and so the longest
    // A-scan an import takes.
    static constexpr int kMaxImportedSamples = (1 << 21) - 1;
    // Amplitudes are percent of the full scale, the largest valid code, as
    // in the exports of the views.
    static constexpr double kAmplitudePercent = 100.0;
    static constexpr double kFullScaleCode = largestValidCode;

    // Every scan, every frame and every law, as amplitudes.
    explicit FrameRangeCsvExporter(QWidget *parent = nullptr);
    // scan -1 exports every scan; endFrame -1 runs to the file's frame
    // count and a negative endLaw to each record's law count.
    FrameRangeCsvExporter(QWidget *parent, qint32 scan, qint32 firstFrame, qint32 endFrame, qint32 firstLaw,
                          qint32 endLaw, bool rawData);

    // Receives every exported sample code, or every imported sample; not
    // owned, null for none.
    void setOutput(Samples *output) { m_ptrOutput = output; }

    // The oldest version of the program whose exports an import reads.
    static QString oldestReadableVersion();

protected:
    void writeTo(QFile *file) override;
    bool readFrom(QFile *file) override;

private:
    // The end frame of the range, for -1 the file's frame count; -1 when the
    // file cannot be looked up.
    qint32 endFrameOfFile() const;
    // Writes frame m_row, or nothing when it has no valid record, and
    // advances m_row.
    void writeFrame();
    void writeScan(const FrameRecord &record, quint32 scan, quint32 lastScan);
    // The bytes of frame m_row: from the store for a file with recorded
    // frames, from the last frame shown for a live one; empty for none.
    QByteArray frameRecord() const;

    // The import's steps; false refuses the file.
    bool readLine(const char *line, qint64 length, qint64 lineNumber, QFile *file);
    bool readHeaderLine(const QByteArray &line, qint64 lineNumber, QFile *file);
    bool readDataLine(const char *line, qint64 length, qint64 lineNumber, QFile *file);

    qint32 m_firstFrame = 0;
    qint32 m_endFrame = -1;
    qint32 m_firstLaw = 0;
    qint32 m_endLaw = -1;
    bool m_rawData = false;
    bool m_versionAccepted = false;
    Samples *m_ptrOutput = nullptr;
    // The codes of the row being written, one a law.
    std::vector<qint16> m_rowCodes;
};
