#pragma once

class QString;

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// Reads the whole file into the node's bytes (a byte-array node, through
// its variant setter): false when the file cannot be opened, with a warning
// naming it and why, else the setter's answer. The ESBT import loads a law
// file into its scan with it.
bool readNodeFromFile(hmi::param::Param *node, const QString &path);
