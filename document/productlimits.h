#pragma once

class QString;

// What the product that an open file's configuration targets allows it: how
// many probes and scans it may hold, and whether probes and scans may be
// added or the lists edited at all. The limits are the product profile's
// values under the keys and with the defaults that the probe list's and the
// scan list's validation read, so that what these allow the validation
// accepts. All take the parameter lock for their reads and throw HException
// (code 2) for a file id that names no open file.

// The profile's value under the key, as an unsigned count; the default when
// the profile has no such key, 0 when the value is not a number.
unsigned profileLimit(const QString &fileId, const QString &key, unsigned defaultValue);
// The most probes, and the most scans, that the file's product takes.
unsigned hardwareProfileLimit(const QString &fileId);
unsigned scanCountLimit(const QString &fileId);
// Fewer probes than the product takes, and no recorded data.
bool canAddProbe(const QString &fileId);
// A list that the product fixes at one element cannot be edited; otherwise
// one can while the file holds no recorded data.
bool probeListEditable(const QString &fileId);
bool scanListEditable(const QString &fileId);
// Beside a TFM scan: fewer scans than the product takes beside one, recorded
// data or not (the TFM image is computed from recorded data). Otherwise:
// fewer scans than the product takes, and no recorded data.
bool canAddAnotherScan(const QString &fileId);
