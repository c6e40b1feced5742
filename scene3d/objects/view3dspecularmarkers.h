#pragma once

// Actors of the 3D view are recognised by an exact specular power of their
// property, set when they are made: the wireframe switch and the contrast
// colouring of the widgets compare against these values. Every drawn object
// uses these constants, never its own numbers. No ordinary surface uses them
// (ordinary specular powers stay below 100).
namespace view3dmarkers {

// The shafts and tips of the axes triad: left alone by the wireframe switch.
constexpr double kAxesSpecularPower = 101.0;
// Camera-facing labels of the scene objects: stay solid in wire-only mode,
// follow the camera and take the contrast colour.
constexpr double kLabelSpecularPower = 102.0;
// Further labels: take the contrast grey level.
constexpr double kGreyLabelSpecularPower = 103.0;
// Further actors whose opacity the wireframe switch turns to 0 and back.
constexpr double kFadingSpecularPower = 104.0;

// Whether a property of this specular power keeps its representation when
// the drawn objects switch to wire-only.
constexpr bool keepsRepresentation(double specularPower)
{
    return specularPower == kAxesSpecularPower || specularPower == kLabelSpecularPower;
}

} // namespace view3dmarkers
