// The transfer of the settings and layers of one single-view layout onto
// another's views.
#include "layout/records/layoutcontext.h"

#include "layout/records/domcopy.h"
#include "layout/xml/layoutxmlformat.h"
#include "layout/xml/readenumbyname.h"

#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptionkeys.h"
#include "param/core/standardnames.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/layerkind.h"

#include <QDomElement>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace keys = dataviewoptionkeys;

namespace {

// The bits of the orientation: the data directions exchanged (bit 1), which
// stays the target's, and the choice of bit 0, which the source gives.
constexpr int kDirectionsExchanged = 2;
constexpr int kSourceBits = 1;

QString keyOf(const char *key)
{
    return QString::fromLatin1(key);
}

// The names the rulers of the source take when the target lays its data
// directions out the other way, so that each stays at the same data edge:
// into exchanged directions top goes left, bottom right, left bottom and
// right top; back out of them the other way round.
QHash<QString, QString> rulerRenames(bool intoExchanged)
{
    const QString top = keyOf(keys::rulerFlagA);
    const QString bottom = keyOf(keys::rulerFlagB);
    const QString left = keyOf(keys::rulerFlagC);
    const QString right = keyOf(keys::rulerFlagD);
    if (intoExchanged)
        return {{top, left}, {bottom, right}, {left, bottom}, {right, top}};
    return {{top, right}, {bottom, left}, {left, top}, {right, bottom}};
}

QDomElement valueElement(QDomDocument &document, const QString &key, const QString &value)
{
    QDomElement element = document.createElement(key);
    element.setAttribute(leafValueAttribute(), value);
    return element;
}

// The kinds that are made from a view's own data, scan or geometry and are
// not carried to another view when it has none of them: the view's
// data-source layer, the angle, box and interface-gate cursors.
bool isMadeOnlyByItsView(int kind, bool cursorList)
{
    if (kind == RectangleBoxLayerKind)
        return true;
    return cursorList && (kind == DataSourceLayerKind || kind == AngularLayerKind || kind == InterfaceGateLayerKind);
}

void mergeLayerList(const std::vector<LayoutDocLayer> &source, std::vector<LayoutDocLayer> &target,
                    const QString &elementName, bool cursorList)
{
    std::vector<bool> taken(target.size(), false);
    for (const LayoutDocLayer &from : source) {
        std::size_t position = 0;
        while (position < target.size() && (taken[position] || target[position].kind != from.kind))
            ++position;
        if (position < target.size()) {
            taken[position] = true;
            if (!from.content.isNull())
                target[position].content = deepCopyOf(from.content, elementName);
            continue;
        }
        if (isMadeOnlyByItsView(from.kind, cursorList))
            continue;
        LayoutDocLayer added;
        added.kind = from.kind;
        added.id = ++LayerProperties::layerIdCounter();
        added.content = deepCopyOf(from.content, elementName);
        target.push_back(std::move(added));
        taken.push_back(true);
    }
}

QList<int> sortedScans(const LayoutDocNode &file)
{
    QList<int> scans = file.scanKinds.keys();
    std::sort(scans.begin(), scans.end());
    return scans;
}

// Each scan of the source's file goes to the first scan of the target's of
// the same kind that no earlier one took.
QHash<int, int> scanCorrespondence(const LayoutDocNode &source, const LayoutDocNode &target)
{
    const QList<int> targetScans = sortedScans(target);
    QSet<int> taken;
    QHash<int, int> mapped;
    for (const int scan : sortedScans(source)) {
        const int kind = source.scanKinds.value(scan);
        for (const int candidate : targetScans) {
            if (!taken.contains(candidate) && target.scanKinds.value(candidate) == kind) {
                taken.insert(candidate);
                mapped.insert(scan, candidate);
                break;
            }
        }
    }
    return mapped;
}

} // namespace

void LayoutContext::applySettingsFrom(const LayoutContext &other, bool withLayers, bool keepPlacement)
{
    // A context of several files is never single-view.
    if (&other == this || !isSingleView() || !other.isSingleView())
        return;
    const QHash<int, int> mapped = scanCorrespondence(other.files.front(), files.front());
    std::vector<LayoutDocItem> &items = sheets.front().front().items;
    std::vector<bool> taken(items.size(), false);
    for (const LayoutDocItem &source : other.sheets.front().front().items) {
        const int scan = mapped.value(source.scanId, 0);
        for (std::size_t index = 0; index < items.size(); ++index) {
            LayoutDocItem &target = items[index];
            if (taken[index] || target.itemType != source.itemType || target.subtype != source.subtype
                || target.scanId != scan)
                continue;
            taken[index] = true;
            if (!source.content.isNull())
                mergeItemSettings(source, target, keepPlacement);
            if (withLayers)
                mergeLayers(source, target);
            break;
        }
    }
}

void LayoutContext::mergeItemSettings(const LayoutDocItem &source, LayoutDocItem &target, bool keepPlacement)
{
    // Keys to the texts they are written with; an empty text leaves the key
    // out.
    QMap<QString, QString> overrides;
    QHash<QString, QString> renames;

    // An orientation missing or of an unknown name is read as the view reads
    // it, as 0; so a view of exchanged directions turns its rulers onto a
    // target that stores none as onto one that stores 0.
    const QString orientationKey = keyOf(keys::orientation);
    FourWayChoiceD sourceOrientation{};
    FourWayChoiceD targetOrientation{};
    readEnumByName(source.content, orientationKey, sourceOrientation);
    readEnumByName(target.content, orientationKey, targetOrientation);
    const int orientation = (int(targetOrientation) & kDirectionsExchanged) | (int(sourceOrientation) & kSourceBits);
    const bool sourceExchanged = (int(sourceOrientation) & kDirectionsExchanged) != 0;
    const bool resultExchanged = (orientation & kDirectionsExchanged) != 0;
    if (sourceExchanged != resultExchanged)
        renames = rulerRenames(resultExchanged);
    overrides.insert(orientationKey, hmi::param::enumValueName<FourWayChoiceD>(orientation));

    const QString depthPathKey = keyOf(keys::depthPath);
    TwoWayChoiceH sourceDepthPath{};
    TwoWayChoiceH targetDepthPath{};
    if (readEnumByName(source.content, depthPathKey, sourceDepthPath)
        && readEnumByName(target.content, depthPathKey, targetDepthPath))
        overrides.insert(depthPathKey, hmi::param::enumValueName(targetDepthPath));

    // The reference A-scan names an entry of the target's own file.
    const QString referenceKey = keyOf(keys::referenceAScan);
    const QDomElement reference = target.content.documentElement().firstChildElement(referenceKey);
    if (!reference.isNull())
        overrides.insert(referenceKey, reference.attribute(leafValueAttribute()));

    // The options that place a view on the source's data: how far it is
    // zoomed, which frames it shows and where its origin lies.
    if (!keepPlacement) {
        for (const char *key : {keys::zoom, keys::visibleFrameCount, keys::frameStart, keys::auxPair})
            overrides.insert(keyOf(key), QString());
    }

    const QDomElement from = source.content.documentElement();
    const QString name = LayoutDocItem::contentTypeName();
    QDomDocument rebuilt(name);
    QDomElement options = rebuilt.createElement(name);
    rebuilt.appendChild(options);
    // The reader upgrades the options by their version; an empty one would
    // read as a broken version rather than as the first.
    const QString version = hmi::param::StandardNames::ver();
    if (from.hasAttribute(version))
        options.setAttribute(version, from.attribute(version));
    for (QDomElement child = from.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString key = renames.value(child.tagName(), child.tagName());
        const auto overridden = overrides.find(key);
        if (overridden != overrides.end()) {
            if (!overridden.value().isEmpty())
                options.appendChild(valueElement(rebuilt, key, overridden.value()));
            overrides.erase(overridden);
            continue;
        }
        QDomElement copy = rebuilt.importNode(child, true).toElement();
        copy.setTagName(key);
        options.appendChild(copy);
    }
    for (auto left = overrides.cbegin(); left != overrides.cend(); ++left) {
        if (!left.value().isEmpty())
            options.appendChild(valueElement(rebuilt, left.key(), left.value()));
    }
    target.content = rebuilt;
}

void LayoutContext::mergeLayers(const LayoutDocItem &source, LayoutDocItem &target)
{
    mergeLayerList(source.cursors, target.cursors, QLatin1String(LayoutXmlFormat::kCursor), true);
    mergeLayerList(source.secondLayers, target.secondLayers, QLatin1String(LayoutXmlFormat::kSecondLayer), false);
}
