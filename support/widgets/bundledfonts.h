#pragma once

// The families of the fonts that the program bundles under ":/fonts/" and
// draws every text with, so that no font of the machine decides a pixel.
// Each holds its regular, bold, oblique and bold oblique faces.
namespace BundledFonts {

constexpr char kSans[] = "DejaVu Sans";
constexpr char kMono[] = "DejaVu Sans Mono";

} // namespace BundledFonts
