#pragma once

#include <memory>

class SurfaceRayModel;

// The shared ray model of a contact-surface kind: 0 flat, 1 and 3 a
// cylinder along x, 2 and 4 a cylinder along y; empty for any other kind.
std::shared_ptr<const SurfaceRayModel> makeSurfaceRayModel(int contactSurface);
