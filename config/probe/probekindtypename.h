#pragma once

class QString;

// The registered type name of the probe class of a kind: 1 and 2 the
// phased-array probes (one and two rows), 3 and 4 the conventional ones,
// 0 the plain probe. Throws HException (code 5) for any other kind.
const QString &typeNameForProbeKind(int kind);
