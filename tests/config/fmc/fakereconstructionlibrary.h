/*
 * Stands in for the reconstruction library so that tests can set its answers and inspect its
 * arguments. Creating a FakeReconstructionLibrary installs it, and the scan's computations then
 * reach it through the installed pointer; each call stores its arguments and returns a preset
 * answer, a counted one or a model that merely remembers how it was made. Most arguments are
 * overwritten by the next call, whereas the models pile up until a test clears them. Failures are
 * switched on by flags.
 */
#pragma once

// A reconstruction library of fixed answers for the FMC scan tests: it
// keeps what it was asked, and installs itself for as long as it lives.

#include "config/fmc/fmcreconstructionlibrary.h"
#include "config/tfm/tfmelementset.h"

#include <stdexcept>
#include <vector>

// The model the library makes: the arguments it was made with.
class FakeDelayModel final : public PathDelayModel
{
public:
    struct Made
    {
        bool throughWedge = false;
        PathLegs legs;
        double thickness = 0.0;
        double interfaceMin = 0.0;
        double interfaceMax = 0.0;
        double sampleScale = 0.0;
        // Points to a set owned elsewhere, which has to outlive the uses of this pointer.
        const TfmElementSet *elements = nullptr;
    };

    explicit FakeDelayModel(const Made &made)
        : m_made(made)
    {
    }

    std::unique_ptr<PathDelayModel> clone() const override { return std::make_unique<FakeDelayModel>(m_made); }
    // Copies the model but points it at another element set, so that an owner with its own copy of
    // the elements can hold models that refer to that copy.
    std::unique_ptr<PathDelayModel> cloneFor(const TfmElementSet *elements) const override
    {
        Made made = m_made;
        made.elements = elements;
        return std::make_unique<FakeDelayModel>(made);
    }
    // Leaves out the element set, so a model and its cloneFor() copy are equal; thickness and
    // interface limits are not compared either.
    bool equals(const PathDelayModel *other) const override
    {
        const auto *model = dynamic_cast<const FakeDelayModel *>(other);
        return model && model->m_made.legs == m_made.legs && model->m_made.throughWedge == m_made.throughWedge
            && model->m_made.sampleScale == m_made.sampleScale;
    }
    int legCount() const override { return m_made.legs.legCount(); }

    const Made &made() const { return m_made; }

private:
    Made m_made;
};

class FakeReconstructionLibrary final : public FmcReconstructionLibrary
{
public:
    // Remembers the library installed before and then takes its place. The destructor puts that
    // one back, so nested fakes must end in reverse order of their creation.
    FakeReconstructionLibrary()
        : m_previous(installed())
    {
        install(this);
    }
    ~FakeReconstructionLibrary() override { install(m_previous); }

    std::unique_ptr<PathDelayModel> makeDelayModel(bool throughWedge, const PathLegs &legs, double thickness,
                                                   double interfaceMin, double interfaceMax, double sampleScale,
                                                   const TfmElementSet *elements) const override
    {
        if (failModels)
            throw std::runtime_error("no model today");
        // Too few legs give null and leave no record in models, unlike the exception above, which
        // stands for a library that fails.
        if (legs.legCount() < 2)
            return nullptr;
        const FakeDelayModel::Made made{throughWedge, legs,        thickness, interfaceMin,
                                        interfaceMax, sampleScale, elements};
        models.push_back(made);
        return std::make_unique<FakeDelayModel>(made);
    }
    QVector<PairCoverage> cornerPairCoverage(const TfmBox &box, const PathDelayModel::Models &given,
                                             const TfmPairGroups &pairs) const override
    {
        cornerBox = box;
        cornerModels = int(given.size());
        cornerPairs = pairs;
        return corners;
    }
    QVector<int> latestArrivals(const TfmBox &box, const PathDelayModel::Models &given,
                                const TfmElementSet &elements) const override
    {
        latestBox = box;
        latestModels = int(given.size());
        latestElements = elements;
        return latest;
    }
    QVector<int> earliestArrivals(const QVector<ArrivalRequest> &given, bool throughWedge) const override
    {
        requests = given;
        requestsThroughWedge = throughWedge;
        return earliest;
    }

    QVector<float> gainCompensation(const QByteArray &tables, int rows, int columns) const override
    {
        gainTables = tables;
        // Counted before the failure is raised, so a refused call counts as well.
        ++gainCalls;
        if (failGain)
            throw std::invalid_argument("no gain today");
        QVector<float> factors(rows * columns);
        for (int i = 0; i < factors.size(); ++i)
            factors[i] = float(i);
        return factors;
    }

    // The answers; the gain factors count the pixels column by column.
    QVector<int> latest;
    QVector<int> earliest;
    QVector<PairCoverage> corners;
    bool failModels = false;
    bool failGain = false;

    // What was asked.
    mutable std::vector<FakeDelayModel::Made> models;
    // Mutable, because the library's interface is const and the calls still have to note their
    // arguments.
    mutable TfmBox cornerBox;
    mutable int cornerModels = 0;
    mutable TfmPairGroups cornerPairs;
    mutable TfmBox latestBox;
    mutable int latestModels = 0;
    mutable TfmElementSet latestElements;
    mutable QVector<ArrivalRequest> requests;
    mutable bool requestsThroughWedge = false;
    mutable QByteArray gainTables;
    mutable int gainCalls = 0;

private:
    const FmcReconstructionLibrary *m_previous;
};
