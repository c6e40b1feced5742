#pragma once

class BlobNode;
class QString;

// Reads the whole law file into a byte array of law data (of the inspection
// section or of a scan) under the lock. False, the byte array unchanged and
// a warning naming the file and why, when the file does not open or read, or
// is larger than the most law data a configuration keeps. Bytes equal to the
// stored ones are a read like any other: importing a file again succeeds.
bool readNodeFromFile(BlobNode *node, const QString &path);

// The most bytes of law data a configuration keeps.
constexpr long long kMostLawDataBytes = 256ll * 1024 * 1024;
