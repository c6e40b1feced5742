#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// A subtree of every kind of node the XML form reads, made under the parent:
//   values     a node of every leaf kind (leafKinds()), "v0", "v1", ...
//   list       a list of plain elements from the default factory
//   lists      a list of every class that lists re-create by type name
//              ("r0", ...; the lists among them hold an element each), of
//              the class the references designate ("creatables") and of
//              references ("refs")
//   texts      a list of text leaves, one to eight
//   ref, anyRef   references into "creatables": one that must designate an
//              element, one that may designate none or a missing one
//   count      a computed leaf: the number of "creatables"
//   blob, tagged   a binary node and a list tagged by its first child
//   scans, arrayScans, singleScans, probes   scan lists that hold one
//              element of each scan type between them, as many as a list
//              accepts, and the probe list: two probes, the first with a wedge
//   viewCollection   two layer lists and the view list with a base, a 2D
//              (type 27) and a 3D view structure
//   file       a configuration root: a probe, a scan of four beams and a
//              view collection with a 3D view that designates the scan
//   layerFile  the same root with a 2D view of the scan and a cursor layer
//              of two points that reads it
//   part, referenceAScans   the part section and reference A-scans
// The sections find the program's preferences under the root, as in the
// program: the first tree makes them when the root has none, and they stay
// for the process. Made and deleted under the lock by the caller.
hmi::param::Param *makeMixedTree(hmi::param::Param *parent, const QString &name);

// The same subtree with only the sections that make a child of one of the
// tags, and those whose nodes they designate ("ref" needs "lists"): an input
// that addresses one section costs the making of that section alone.
hmi::param::Param *makeMixedTree(hmi::param::Param *parent, const QString &name, const QStringList &tags);

// The tags of the children of each section, in the order they are made.
std::vector<QStringList> mixedTreeSections();
