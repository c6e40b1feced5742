#pragma once

#include <memory>
#include <vector>

class TfmElementSet;

// The delay model of one propagation mode as a TFM set-up holds it: a copy
// it owns and the comparison by which a set-up knows whether its tables must
// be rebuilt. The computations derive their models from it and add the
// delay tables (TfmDelayModel).
class PathDelayModel
{
public:
    using Models = std::vector<std::unique_ptr<PathDelayModel>>;

    virtual ~PathDelayModel();

    virtual std::unique_ptr<PathDelayModel> clone() const = 0;
    // A clone that reads the given elements instead of its own (not owned;
    // they must outlive it). A model that reads none ignores them.
    virtual std::unique_ptr<PathDelayModel> cloneFor(const TfmElementSet *elements) const = 0;
    // Of the same class with the same parameters, element set and scale;
    // false for null.
    virtual bool equals(const PathDelayModel *other) const = 0;
    // The number of legs of the mode's path.
    virtual int legCount() const = 0;

    // A clone of every model, in order.
    static Models copyVector(const Models &models);
};

// A clone of every model, in order, each reading the given elements: a
// set-up's models read its own copy of the elements.
PathDelayModel::Models clonePathDelayModels(const PathDelayModel::Models &models, const TfmElementSet *elements);

// Equally many models, equal one by one.
bool samePathDelayModels(const PathDelayModel::Models &a, const PathDelayModel::Models &b);
