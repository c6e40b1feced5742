/*
 * Holds one custom reader maker for the whole process; makeCustom hands both nodes to it, and a
 * later installation replaces it.
 */
#include "config/scan/focallawsource.h"

namespace {

FocalLawSource::CustomMaker g_focalLawCustomMaker = nullptr;

} // namespace

FocalLawSource::~FocalLawSource() = default;

void FocalLawSource::installCustomMaker(CustomMaker maker)
{
    g_focalLawCustomMaker = maker;
}

std::unique_ptr<FocalLawSource> FocalLawSource::makeCustom(BlobNode *laws, BlobNode *companion)
{
    return g_focalLawCustomMaker ? g_focalLawCustomMaker(laws, companion) : nullptr;
}
