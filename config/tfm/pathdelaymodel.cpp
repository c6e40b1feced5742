/*
 * Copies lists of delay models and compares them, leaving both the copying and the comparison of
 * one model to that model's virtual methods.
 */
#include "config/tfm/pathdelaymodel.h"

PathDelayModel::~PathDelayModel() = default;

PathDelayModel::Models PathDelayModel::copyVector(const Models &models)
{
    Models copies;
    copies.reserve(models.size());
    for (const std::unique_ptr<PathDelayModel> &model : models)
        copies.push_back(model->clone());
    return copies;
}

PathDelayModel::Models clonePathDelayModels(const PathDelayModel::Models &models, const TfmElementSet *elements)
{
    PathDelayModel::Models copies;
    copies.reserve(models.size());
    for (const std::unique_ptr<PathDelayModel> &model : models)
        copies.push_back(model->cloneFor(elements));
    return copies;
}

bool samePathDelayModels(const PathDelayModel::Models &a, const PathDelayModel::Models &b)
{
    // Checked first because the loop indexes b by the length of a.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Pairs are compared by position; an entry of a must not be null, one of b may be.
        if (!a[i]->equals(b[i].get()))
            return false;
    }
    return true;
}
