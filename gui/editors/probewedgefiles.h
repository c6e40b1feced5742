#pragma once

class QString;

namespace hmi {
namespace gui {

// Probe files ("*.utprobe") and wedge files ("*.utwedge"): one probe, or the
// first wedge of a probe, in the configuration's own XML form, kept in a
// file of its own and read later into any probe of any open file. The
// probe is named by the id of its open file and its key in that file's probe
// list. A load is one transaction, ended and validated inside the call: true
// only when the configuration took it; otherwise nothing of the file stays.
// Every failure is logged and shown in a critical box whose details name the
// file, and the result is false. Interface thread only.
bool saveProbeFile(const QString &path, const QString &fileId, const QString &probeKey);
bool loadProbeFile(const QString &path, const QString &fileId, const QString &probeKey);
bool saveWedgeFile(const QString &path, const QString &fileId, const QString &probeKey);
bool loadWedgeFile(const QString &path, const QString &fileId, const QString &probeKey);

} // namespace gui
} // namespace hmi
