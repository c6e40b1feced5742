#pragma once

class EncodersConfig;
class QByteArray;

// The 55-byte encoders record that an instrument is configured with
// (packed, little-endian): the scan axis from byte 0, the index axis from
// byte 0x1c for a two-axis set-up. All zeros means not encoded.
namespace EncodersRecord {

constexpr int kSize = 55;

// Fills the record from the section under the lock; flag is the encoded
// state the caller reports in byte 2. False, with the record all zeros,
// when the section is not encoded.
bool convertEncodersForInstrument(QByteArray &record, const EncodersConfig &encoders, bool flag);
// Only the encoded state, in byte 0.
QByteArray encodedFlagRecord(bool encoded);
// Instrument units of a length in millimetres, halves away from zero,
// clamped to 32 bits.
int toInstrumentUnits(double millimetres);

} // namespace EncodersRecord
