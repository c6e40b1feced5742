#pragma once

class BlobNode;
class QString;

// Reads the whole law file into the law data member under the lock. False,
// the member unchanged, when the file does not open or is larger than the
// most law data a configuration keeps; otherwise whether the member stored
// the bytes.
bool readNodeFromFile(BlobNode *node, const QString &path);

// The most bytes of law data a configuration keeps.
constexpr long long kMostLawDataBytes = 256ll * 1024 * 1024;
