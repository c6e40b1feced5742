#pragma once

#include "config/processing/dataprocessingnode.h"

// The base of the processing nodes whose curves are fitted curves with
// channels and gain steps. It follows the curve settings of its source (the
// steps switch, the channel count) and the scan's gain, and packs each
// beam's curve into the table of packed points of its work buffer.
class ProcessingNodeWithResult : public DataProcessingNode
{
    Q_OBJECT
    HMI_PARAM_TYPE(ProcessingNodeWithResult, DataProcessingNode)

public:
    ProcessingNodeWithResult(hmi::param::Param *parent, const QString &name, hmi::param::Param *settings,
                             const QSharedPointer<SampleAxis> &source, const QSharedPointer<CurveFactory> &factory);
    ~ProcessingNodeWithResult() override;

    QString elementTypeName() const override { return typeName(); }

    void onParameterChanged(hmi::param::Param *source) override;
    void update() override;
    void onAxisChanged() override;

    // When the state differs from the one last applied: the steps of every
    // cached curve are computed again.
    void setStepsEnabled(bool enabled);
    // When the count differs from the one last applied: every cached curve
    // keeps only its channels below it.
    void setChannelCount(int count);

    // The work buffer holding, while the steps are on, the packed sample
    // positions of the curve of each beam that has one.
    std::uint8_t *packedPointTable();

    bool stepsApplied() const { return m_holder.enabled; }
    int channelsApplied() const { return m_holder.channelCount; }

private:
    // Every cached fitted curve rebuilds its channels.
    void refreshChannels();

    struct Holder
    {
        QSharedPointer<SampleAxis> definition;
        int channelCount = 0;
        bool gainChanged = false;
        bool enabled = false;
    };
    Holder m_holder;
};
