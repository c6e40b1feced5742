/*
 * Finds the layer around a node by climbing its parent chain, and answers questions about that
 * layer. The id, index and label services all go through of(), so a node outside every layer makes
 * each of them throw. They hold the parameter lock from the climb to the end of the virtual call
 * on the layer found. Kind names come from a table indexed by kind and are translated at each
 * call.
 */
#include "param/catalogue/enclosinglayer.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/values/inspectionchoices.h" // the layer kinds

#include "support/hexception.h"

#include <QCoreApplication>

namespace {

// Must stay equal to the context written in the table's QT_TRANSLATE_NOOP entries, or the lookup
// finds no translation and shows the English text.
const char *const kLayerKindContext = "LayerKind";
const char *const kLayerLabelContext = "LayerProperties";

// The names of the layer kinds, by kind: the view's own layer, then the
// cursors (no cursor is of kind 8).
const char *const kLayerKindNames[EnclosingLayer::kindCount] = {
    QT_TRANSLATE_NOOP("LayerKind", "View"),
    QT_TRANSLATE_NOOP("LayerKind", "Cartesian cursor"),
    QT_TRANSLATE_NOOP("LayerKind", "Point cursor"),
    QT_TRANSLATE_NOOP("LayerKind", "Angular cursor"),
    QT_TRANSLATE_NOOP("LayerKind", "Freehand cursor"),
    QT_TRANSLATE_NOOP("LayerKind", "Gate"),
    QT_TRANSLATE_NOOP("LayerKind", "Rectangle box"),
    QT_TRANSLATE_NOOP("LayerKind", "Angular box"),
    QT_TRANSLATE_NOOP("LayerKind", "Unused cursor"),
    QT_TRANSLATE_NOOP("LayerKind", "Hyperbolic cursor"),
    QT_TRANSLATE_NOOP("LayerKind", "Frame extractor"),
    QT_TRANSLATE_NOOP("LayerKind", "Cartesian cursor variant"),
    QT_TRANSLATE_NOOP("LayerKind", "TCG curve"),
    QT_TRANSLATE_NOOP("LayerKind", "DAC curve"),
    QT_TRANSLATE_NOOP("LayerKind", "DGS curve"),
    QT_TRANSLATE_NOOP("LayerKind", "Interface gate"),
    QT_TRANSLATE_NOOP("LayerKind", "Auxiliary cursor"),
};

} // namespace

EnclosingLayer::~EnclosingLayer() = default;

const EnclosingLayer &EnclosingLayer::of(const hmi::param::Param *node)
{
    // Covers only the climb. The returned reference outlives this lock, so a caller that uses the
    // layer needs a lock of its own around both steps.
    hmi::param::ParamLocker locker;
    for (const hmi::param::Param *at = node; at; at = at->parentParam()) {
        if (const auto *layer = dynamic_cast<const EnclosingLayer *>(at))
            return *layer;
    }
    // Also reached for a null node: the loop never runs and the message gets an empty path.
    throw HException(
        QCoreApplication::translate(kLayerLabelContext, "%1 lies in no layer.").arg(node ? node->path() : QString()),
        HException::MissingObject);
}

int EnclosingLayer::layerIdOf(const hmi::param::Param *node)
{
    // Taken before of(), which locks again, so the locker has to nest within one thread.
    hmi::param::ParamLocker locker;
    return of(node).layerId();
}

int EnclosingLayer::indexInLayer(const hmi::param::Param *node)
{
    hmi::param::ParamLocker locker;
    return of(node).pointIndex(node);
}

QString EnclosingLayer::kindLabel(const hmi::param::Param *node, const QString &text)
{
    // The kind is copied out under the lock, which is released before the text is built. The
    // two-argument arg() fills both places in one pass, so a "%2" inside the text stays as it is.
    // Untranslated, "Gain" in a layer of kind 5 gives "Gain (Gate)".
    int kind = 0;
    {
        hmi::param::ParamLocker locker;
        kind = of(node).layerKind();
    }
    return QCoreApplication::translate(kLayerLabelContext, "%1 (%2)").arg(text, kindName(kind));
}

QString EnclosingLayer::kindName(int kind)
{
    // Keeps the index within 0 to 16; 17 or -1 takes the fallback instead of reading outside the
    // table.
    if (kind < 0 || kind >= kindCount)
        return hmi::param::enumValueName<SeventeenWayChoiceA>(kind);
    return QCoreApplication::translate(kLayerKindContext, kLayerKindNames[kind]);
}
