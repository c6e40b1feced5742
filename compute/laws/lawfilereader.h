#pragma once

#include <QString>
#include <QTextStream>

#include <memory>

class DeviceSource;
class QIODevice;
struct CompanionLineRecord;
struct LawLineRecord;

// An opened law or companion file read line by line: the line splits at
// the separator, empty fields kept. Messages name the file and the line.
class LawFileReader
{
public:
    // Opens the source's device; throws std::runtime_error when it cannot.
    LawFileReader(const DeviceSource &source, const QString &separator);
    ~LawFileReader();

    LawFileReader(const LawFileReader &) = delete;
    LawFileReader &operator=(const LawFileReader &) = delete;

    bool atEnd() const;
    // Skips up to count lines; false when the end came first.
    bool skipLines(int count);
    // The next line's fields; the caller checks atEnd first.
    QStringList nextFields();
    // The next line converted; null at the end. A line that does not
    // convert throws CivaLawError naming the file and the line.
    std::unique_ptr<LawLineRecord> readLawLine();
    std::unique_ptr<CompanionLineRecord> readCompanionLine();

    // The message, prefixed with the file's name and the current line.
    QString located(const QString &message) const;
    const QString &name() const { return m_name; }

private:
    QString m_name;
    QString m_separator;
    std::unique_ptr<QIODevice> m_device;
    QTextStream m_stream;
    int m_line = 0;
};

// The law line of the device's last line: the sequence count's source.
// Throws std::runtime_error when the device cannot be opened or holds
// fewer than two bytes, CivaLawError when the line does not convert.
LawLineRecord readFocalLawDevice(const DeviceSource &source, const QString &separator);
