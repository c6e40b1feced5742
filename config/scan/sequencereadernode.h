#pragma once

#include "config/scan/scancomputedmember.h" // base class

#include <memory>

class EsbtLawSet;
class ScanConfig;

// Whether the scan's delays come from imported laws: holds the laws read
// from the ESBT file content the scan keeps, while the inspection section
// takes the laws from an imported file (focal-law source 2). Content that
// cannot be read makes the node invalid with the reader's message and keeps
// the laws read before.
class SequenceReaderNode : public ScanComputedNode
{
    HMI_PARAM_TYPE(SequenceReaderNode, ScanComputedNode)

public:
    // The inspection section's focal-law source of an imported ESBT file.
    static constexpr int esbtSource = 2;

    SequenceReaderNode(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                       hmi::param::Param *content, hmi::param::Param *fileName);
    ~SequenceReaderNode() override;

    QString elementTypeName() const override { return typeName(); }
    bool compute() override;
    // Valid whatever it holds while no sequence is imported.
    bool isValid(QString *message = nullptr) override;

    // The laws, brought up to date first; null while none were read.
    const EsbtLawSet *laws();

private:
    ScanConfig *m_scan;
    hmi::param::Param *m_content;
    hmi::param::Param *m_fileName;
    std::unique_ptr<EsbtLawSet> m_laws;
};
