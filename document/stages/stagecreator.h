#pragma once

class QObject;
class SampleStage;

// Makes stages of one class with their parent only; the views keep one
// creator per stage class they build chains of.
class AbstractStageCreator
{
public:
    virtual ~AbstractStageCreator() = default;
    virtual SampleStage *create(QObject *parent) const = 0;
};

template <typename Stage>
class StageCreator : public AbstractStageCreator
{
public:
    SampleStage *create(QObject *parent) const override { return new Stage(parent); }
};
