/*
 * Chooses a delay model's concrete class at run time from two tables of maker functions, one for
 * contact and one for wedge paths, both indexed by the leg count less two. makeDelayModel fills
 * the parameters and hands them to the chosen maker, so the order of the table entries decides
 * which class a path gets.
 */
#include "compute/tfm/delaymodelfactory.h"

#include "compute/tfm/contactdelaymodels.h"
#include "compute/tfm/wedgedelaymodels.h"

namespace {

// A constructor has no address, so this wrapper gives every model a plain function of one
// signature that a constexpr table can hold.
template <typename Model>
std::unique_ptr<TfmDelayModel> delayModelOf(const DelayModelParams &params, const TfmElementSet *elements,
                                            double sampleScale)
{
    return std::make_unique<Model>(params, elements, sampleScale);
}

using DelayModelMaker = std::unique_ptr<TfmDelayModel> (*)(const DelayModelParams &, const TfmElementSet *, double);

// By leg count 2 to 7.
constexpr DelayModelMaker kContactModels[] = {delayModelOf<ContactDelayModel2>, delayModelOf<ContactDelayModel3>,
                                              delayModelOf<ContactDelayModel4>, delayModelOf<ContactDelayModel5>,
                                              delayModelOf<ContactDelayModel6>, delayModelOf<ContactDelayModel7>};
constexpr DelayModelMaker kWedgeModels[] = {delayModelOf<WedgeDelayModel2>, delayModelOf<WedgeDelayModel3>,
                                            delayModelOf<WedgeDelayModel4>, delayModelOf<WedgeDelayModel5>,
                                            delayModelOf<WedgeDelayModel6>, delayModelOf<WedgeDelayModel7>};

} // namespace

std::unique_ptr<TfmDelayModel> makeDelayModel(bool throughWedge, const PathLegs &legs, double thickness, double faceMin,
                                              double faceMax, double sampleScale, const TfmElementSet *elements)
{
    const int count = legs.legCount();
    // Must come before the lookup: 8 legs would read entry 6 of a six-entry table.
    if (count < 2 || count > 7)
        return nullptr;
    DelayModelParams params;
    params.legs = legs;
    params.thickness = count >= 3 ? thickness : 0.0;
    params.hasRange = throughWedge;
    params.interfaceMin = throughWedge ? faceMin : 0.0;
    params.interfaceMax = throughWedge ? faceMax : 0.0;
    // Five legs pick entry 3, the model for 5 segments.
    const DelayModelMaker make = (throughWedge ? kWedgeModels : kContactModels)[count - 2];
    return make(params, elements, sampleScale);
}
