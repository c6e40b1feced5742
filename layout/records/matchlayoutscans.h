#pragma once

#include <QVector>

#include <optional>

// The one matching of a layout's scans to a file's scans, which both the
// loading of a layout onto a file and the layout catalogue's offers use, so
// that a layout is offered exactly when it loads. A layout code that names a
// kind (every code of a class but the plain scan's) takes the next file scan
// of its class, in index order; a layout scan of the plain code, which
// general views get and which can show any scan, then takes the next file
// scan left, whatever its class. Codes and kinds without a class take no
// part. The mapping holds, for each layout scan, the index of its file scan
// (-1 for those that take no part); nothing when a layout scan finds none, or
// when a file scan of a class is left over.
std::optional<QVector<int>> matchLayoutScans(const QVector<int> &layoutCodes, const QVector<int> &fileKinds);
