#include "compute/tfm/tfmcomputationlibrary.h"

#include "compute/tfm/arrivalquery.h"
#include "compute/tfm/arrivaltimes.h"
#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/delaytable.h"
#include "compute/tfm/gaincompensation.h"
#include "compute/tfm/paircoverage.h"
#include "compute/tfm/tfmdelaymodel.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

const TfmDelayModel &tfmLibraryModel(const std::unique_ptr<PathDelayModel> &model)
{
    const auto *delays = dynamic_cast<const TfmDelayModel *>(model.get());
    if (!delays)
        throw std::invalid_argument(
            QCoreApplication::translate("TfmComputationLibrary", "A delay model without delay tables").toStdString());
    return *delays;
}

} // namespace

std::unique_ptr<PathDelayModel> TfmComputationLibrary::makeDelayModel(bool throughWedge, const PathLegs &legs,
                                                                      double thickness, double interfaceMin,
                                                                      double interfaceMax, double sampleScale,
                                                                      const TfmElementSet *elements) const
{
    return ::makeDelayModel(throughWedge, legs, thickness, interfaceMin, interfaceMax, sampleScale, elements);
}

QVector<PairCoverage> TfmComputationLibrary::cornerPairCoverage(const TfmBox &box, const PathDelayModel::Models &models,
                                                                const TfmPairGroups &pairs) const
{
    const QVector<TfmGridPoint> corners = box.cornerPoints();
    std::vector<std::unique_ptr<DelayTable>> tables;
    std::vector<const DelayTable *> views;
    // Four corners take no time: nothing cancels them.
    for (const std::unique_ptr<PathDelayModel> &model : models) {
        tables.push_back(tfmLibraryModel(model).computeDelays(corners, nullptr, true));
        views.push_back(tables.back().get());
    }
    return pairCoverageOfTables(views, pairs);
}

QVector<int> TfmComputationLibrary::latestArrivals(const TfmBox &box, const PathDelayModel::Models &models,
                                                   const TfmElementSet &elements) const
{
    QVector<GateQuery> queries;
    for (const std::unique_ptr<PathDelayModel> &model : models)
        queries.append(GateQuery{box, &elements, &tfmLibraryModel(model)});
    return latestArrivalOverQueries(queries);
}

QVector<int> TfmComputationLibrary::earliestArrivals(const QVector<ArrivalRequest> &requests, bool throughWedge) const
{
    QVector<ArrivalQuery> queries;
    for (const ArrivalRequest &request : requests)
        queries.append(ArrivalQuery(request));
    return earliestArrivalOverQueries(queries, throughWedge);
}

QVector<float> TfmComputationLibrary::gainCompensation(const QByteArray &tables, int rows, int columns) const
{
    const Eigen::MatrixXf factors = gainCompensationMatrix(tables, rows, columns);
    // Eigen's dense matrices are stored column by column, as the image is.
    return QVector<float>(factors.data(), factors.data() + factors.size());
}
