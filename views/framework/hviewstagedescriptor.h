#pragma once

#include "document/stages/stagecreator.h"    // base class
#include "views/framework/renderstagekind.h" // the kind it names

// A stage of a view's processing chain: makes the stage, as every stage
// creator does, and names the stage's kind. The kind of the chain's first
// stage is the view's render mode, that of its last the last stage kind.
class HViewStageDescriptor : public AbstractStageCreator
{
public:
    virtual RenderStageKind stageKind() const = 0;
    // A decoder whose block of a frame follows from that frame and its
    // settings alone, so that the frames of a run may be decoded apart, on
    // several threads, and the blocks put back in order.
    virtual bool decodesFramesApart() const = 0;
};

// The descriptor of a stage class with its kind.
template <typename Stage, RenderStageKind Kind, bool FramesApart = false>
class HViewStage : public HViewStageDescriptor
{
public:
    SampleStage *create(QObject *parent) const override { return new Stage(parent); }
    RenderStageKind stageKind() const override { return Kind; }
    bool decodesFramesApart() const override { return FramesApart; }
};
