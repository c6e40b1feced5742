#pragma once

// How the configuration's values meet an instrument's: lengths in the
// configuration are millimetres, an instrument counts positions and encoder
// lengths in micrometres.
namespace InstrumentUnits {

// Instrument position units per millimetre of a position in the
// configuration (frame headers, reset positions).
constexpr double kPositionUnitFactor = 1000.0;
// Instrument units per millimetre of an encoder length (the encoders record).
constexpr double kEncoderUnitFactor = 1000.0;

} // namespace InstrumentUnits
