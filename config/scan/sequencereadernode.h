#pragma once

#include "config/scan/scancomputednode.h" // base class

#include <memory>

class EsbtLawSet;
class FocalLawSource;
class ScanConfig;

// Whether the scan's delays come from imported laws: holds the laws read
// from the ESBT file content the scan keeps, while the inspection section
// takes the laws from an imported file (focal-law source 2), and the reader
// of the custom focal-law file pair the inspection section keeps while it
// takes them from that (source 1, with a file name). Content that cannot be
// read makes the node invalid with the reader's message and keeps the laws
// read before; a pair without its file name keeps the reader made before.
class SequenceReaderNode : public ScanComputedNode
{
    HMI_PARAM_TYPE(SequenceReaderNode, ScanComputedNode)

public:
    // The inspection section's focal-law source of an imported ESBT file.
    static constexpr int esbtSource = 2;
    // The focal-law source of a custom focal-law file pair.
    static constexpr int customSource = 1;

    SequenceReaderNode(hmi::param::Param *parent, const QString &name, ScanConfig *scan, hmi::param::Param *content,
                       hmi::param::Param *fileName);
    ~SequenceReaderNode() override;

    QString elementTypeName() const override { return typeName(); }
    bool compute() override;
    // Valid whatever it holds while no sequence is imported.
    bool isValid(QString *message = nullptr) override;

    // The laws, brought up to date first; null while none were read.
    const EsbtLawSet *laws();
    // The custom pair's reader, brought up to date first; null while none
    // was made.
    const FocalLawSource *customLaws();

private:
    ScanConfig *m_scan;
    hmi::param::Param *m_content;
    hmi::param::Param *m_fileName;
    std::unique_ptr<EsbtLawSet> m_laws;
    std::unique_ptr<FocalLawSource> m_customLaws;
};
