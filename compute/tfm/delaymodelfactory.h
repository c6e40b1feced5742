#pragma once

#include <memory>

class TfmDelayModel;
class TfmElementSet;
struct PathLegs;

// The delay model of a path of the legs' count, 2 to 7: through a wedge
// whose contact face spans faceMin to faceMax, or in contact; the thickness
// for the paths that reflect. None for any other count.
std::unique_ptr<TfmDelayModel> makeDelayModel(bool throughWedge, const PathLegs &legs, double thickness, double faceMin,
                                              double faceMax, double sampleScale, const TfmElementSet *elements);
