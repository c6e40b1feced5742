#pragma once

#include "param/core/typepath.h"
#include "param/values/valueleaf.h" // base class

class ScanConfig;
class SequenceReaderNode;

// The law of an imported focal-law sequence that the scan takes: at most
// the last law the scan's reader holds while the inspection takes its laws
// from imported ESBT files, the last sequence of the custom focal-law file
// pair while custom laws are in use, else 0. A change of the focal-law
// source that leaves no custom laws in use selects the first law again.
class SequenceNumberParam : public hmi::param::ValueLeaf<hmi::param::IntKindA>
{
    HMI_PARAM_TYPE(SequenceNumberParam, hmi::param::ValueLeaf<hmi::param::IntKindA>)

public:
    SequenceNumberParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan, SequenceReaderNode *reader);
    ~SequenceNumberParam() override;

    QString elementTypeName() const override { return typeName(); }
    int maximum() const override;
    // A law the sequence does not hold is refused naming the laws it holds.
    int preValidate(QString *message) override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    // How many laws (or custom sequences) there are to select from; 0 while
    // there is nothing to read or it cannot be read.
    int selectableCount() const;

    ScanConfig *m_scan;
    SequenceReaderNode *m_reader;
};
