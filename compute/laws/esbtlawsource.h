#pragma once

#include "config/scan/focallawsource.h" // base class

#include <QString>

#include <memory>

class BlobNode;
class DeviceSource;
class EsbtLawSet;

// A single ESBT law file as a focal-law source: over the content a scan
// keeps of it, or over a file path for an importer to check the file before
// its content is stored. The file is one sequence.
class EsbtLawSource : public FocalLawSource
{
public:
    explicit EsbtLawSource(BlobNode *content);
    explicit EsbtLawSource(const QString &path);
    EsbtLawSource(const EsbtLawSource &other);
    EsbtLawSource &operator=(const EsbtLawSource &) = delete;
    ~EsbtLawSource() override;

    std::unique_ptr<FocalLawSource> clone() const override;
    // The file's laws, whatever the sequence; throws EsbtFormatError naming
    // what is wrong, and std::runtime_error when the file cannot be opened.
    std::unique_ptr<FocalLawSet> read(int sequence) const override;
    int sequenceCount() const override { return 1; }
    // Throws as read does, and EsbtFormatError for a sequence other than 0
    // or a file without laws.
    std::unique_ptr<SequenceLaw> lawAt(int sequence) const override;

    const DeviceSource &deviceSource() const { return *m_device; }

private:
    std::unique_ptr<DeviceSource> m_device;
};

// The laws of the source's file, read by the scan's reader of ESBT text;
// its EsbtFormatError names the file.
EsbtLawSet readEsbtLawFile(const EsbtLawSource &source);
