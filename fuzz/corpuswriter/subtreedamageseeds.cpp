// Documents of the tree that a reader refuses, in part or whole.
#include "subtreeseeds.h"

#include "seedwriting.h"

#include "config/scan/kindtaggednode.h"
#include "config/views/view3doptions.h"
#include "config/views/view3dparams.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <cstdio>
#include <cstdlib>

using namespace hmi::param;

namespace corpuswriter {

// A 3D view's options whose beam index lies past the four beams of the
// scan it designates, committed: the document is refused whole.
void writeBeamIndexPastScanSeed(Param *tree, const QByteArray &current)
{
    auto *file = tree->child(QStringLiteral("file"));
    auto *scan = dynamic_cast<KindTaggedNode *>(file->child(QStringLiteral("scans"))->childAt(0));
    auto *view = dynamic_cast<View3DParams *>(
        file->child(QStringLiteral("viewCollection"))->child(QStringLiteral("views"))->childAt(0));
    if (!scan || scan->beamCount() != 4 || !view || view->options()->beamIndex()->maximum() != 3) {
        std::fprintf(stderr, "The 3D view of the file section does not see a scan of four beams\n");
        std::exit(1);
    }
    QDomDocument document;
    document.setContent(current);
    QDomElement options = document.documentElement()
                              .firstChildElement(QStringLiteral("file"))
                              .firstChildElement(QStringLiteral("viewCollection"))
                              .firstChildElement(QStringLiteral("views"))
                              .firstChildElement()
                              .firstChildElement(QStringLiteral("options"));
    setXmlVersionAttribute(options, 2);
    setSeedValue(options, "wireOnly", QStringLiteral("false"));
    setSeedValue(options, "nbSkips", QStringLiteral("60"));
    setSeedValue(options, "beamIndex", QStringLiteral("4"));
    writeTreeSeed(QStringLiteral("tree_view_3d_beam_index_past_scan.xml"), document.toByteArray(), Committed);
}

// The lists of the schema's registered classes with one element more than
// the tree holds, which reading makes through the class's registration.
void writeGrownListsSeed(const QByteArray &current)
{
    QDomDocument document;
    document.setContent(current);
    const QDomElement lists = document.documentElement().firstChildElement(QStringLiteral("lists"));
    for (QDomElement list = lists.firstChildElement(); !list.isNull(); list = list.nextSiblingElement()) {
        if (!list.tagName().startsWith(QLatin1Char('s')) || list.lastChildElement().isNull())
            continue;
        QDomElement added = list.lastChildElement().cloneNode().toElement();
        added.setTagName(QStringLiteral("added"));
        list.appendChild(added);
    }
    writeTreeSeed(QStringLiteral("tree_schema_lists_grown.xml"), document.toByteArray());
}

// The references moved to other elements of their list, committed.
void writeMovedReferencesSeed(const QByteArray &current)
{
    QDomDocument document;
    document.setContent(current);
    const QDomElement root = document.documentElement();
    const QDomElement creatables =
        root.firstChildElement(QStringLiteral("lists")).firstChildElement(QStringLiteral("creatables"));
    root.firstChildElement(QStringLiteral("ref"))
        .setAttribute(QStringLiteral("value"), creatables.lastChildElement().tagName());
    root.firstChildElement(QStringLiteral("anyRef"))
        .setAttribute(QStringLiteral("value"), creatables.firstChildElement().tagName());
    writeTreeSeed(QStringLiteral("tree_references_moved.xml"), document.toByteArray(), Committed);
}

// The references that may choose automatically: the one without list
// holding the automatic choice, the other a name its list lacks, committed.
void writeAutomaticReferencesSeed(const QByteArray &current)
{
    QDomDocument document;
    document.setContent(current);
    const QDomElement root = document.documentElement();
    root.firstChildElement(QStringLiteral("looseAutoRef"))
        .setAttribute(QStringLiteral("value"), QStringLiteral("automatic"));
    root.firstChildElement(QStringLiteral("autoRef")).setAttribute(QStringLiteral("value"), QStringLiteral("missing"));
    writeTreeSeed(QStringLiteral("tree_automatic_references.xml"), document.toByteArray(), Committed);
}

// Every DAC tolerance list grown to 200 entries with values of their own,
// some beyond the levels a tolerance takes, and every probe given a second
// element and a mode beyond the three.
void writeToleranceListAndProbeModesSeed(const QByteArray &current)
{
    QDomDocument document;
    document.setContent(current);
    const QDomNodeList lists = document.elementsByTagName(QStringLiteral("dacTolerance"));
    for (int i = 0; i < lists.size(); ++i) {
        QDomElement list = lists.at(i).toElement();
        for (int entry = list.childNodes().size(); entry < 200; ++entry) {
            QDomElement element = document.createElement(QStringLiteral("tolerance%1").arg(entry + 1));
            QDomElement value = document.createElement(QStringLiteral("tol"));
            value.setAttribute(QStringLiteral("value"), QString::number(entry % 7 == 0 ? 1e9 : entry * 0.5));
            element.appendChild(value);
            list.appendChild(element);
        }
    }
    for (const char *tag : {"dualElement", "mode"}) {
        const QDomNodeList members = document.elementsByTagName(QLatin1String(tag));
        for (int i = 0; i < members.size(); ++i)
            members.at(i).toElement().setAttribute(QStringLiteral("value"),
                                                   QLatin1String(tag[0] == 'd' ? "true" : "Option 9"));
    }
    writeTreeSeed(QStringLiteral("tree_tolerances_probe_modes.xml"), document.toByteArray());
}

// A probe with no element on, committed: the tree does not validate.
void writeNoElementOnSeed(const QByteArray &current)
{
    QDomDocument document;
    document.setContent(current);
    QDomElement states = document.elementsByTagName(QStringLiteral("elementStates")).at(0).toElement();
    const QString off(states.text().size(), QLatin1Char('0'));
    states.replaceChild(document.createTextNode(off), states.firstChild());
    writeTreeSeed(QStringLiteral("tree_probe_no_element_on.xml"), document.toByteArray(), Committed);
}

// A document cut short, which does not parse.
void writeCutShortSeed(const QByteArray &current)
{
    writeSeed(QStringLiteral("subtree_xml"), QStringLiteral("tree_cut_short.xml"),
              current.left(current.indexOf("</values>")));
}

// The cursor layer's points placed by hand: the layer does not follow
// its source, so the points keep their own positions; committed. Then
// the points damaged, on a locked layer: coordinates that are no finite
// number, an empty one, a missing one, and a point with a position only.
void writeLayerPointSeeds(const QByteArray &current)
{
    QDomDocument document;
    document.setContent(current);
    QDomElement layer = document.documentElement()
                            .firstChildElement(QStringLiteral("layerFile"))
                            .firstChildElement(QStringLiteral("viewCollection"))
                            .firstChildElement(QStringLiteral("layers"))
                            .firstChildElement();
    QDomElement points = layer.firstChildElement(QStringLiteral("points"));
    if (points.firstChildElement().isNull() || points.firstChildElement() == points.lastChildElement()) {
        std::fprintf(stderr, "The cursor layer of the layer file has not two points\n");
        std::exit(1);
    }
    setSeedValue(layer, "followSource", QStringLiteral("false"));
    const char *const placed[][6] = {{"2.4", "1.5", "5", "12.5", "3", "4"}, {"6.2", "0", "12", "80", "3.5", "-1"}};
    const char *const keys[] = {"x", "y", "z", "amplitude", "scanPosition", "indexPosition"};
    int row = 0;
    for (QDomElement point = points.firstChildElement(); !point.isNull(); point = point.nextSiblingElement(), ++row) {
        for (int k = 0; k < 6; ++k)
            point.setAttribute(QLatin1String(keys[k]), QLatin1String(placed[row % 2][k]));
    }
    writeTreeSeed(QStringLiteral("tree_layer_points.xml"), document.toByteArray(), Committed);
    setSeedValue(layer, "locked", QStringLiteral("true"));
    const QDomElement model = points.firstChildElement();
    while (!points.firstChild().isNull())
        points.removeChild(points.firstChild());
    // The last keeps its scan position alone.
    const char *const damaged[][2] = {{"x", "nan"}, {"z", "1e999"}, {"y", ""}, {"z", nullptr}};
    const int damagedPoints = 5;
    for (int i = 0; i < damagedPoints; ++i) {
        QDomElement point = model.cloneNode().toElement();
        point.setTagName(model.tagName().left(model.tagName().size() - 3)
                         + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
        if (i == damagedPoints - 1) {
            for (const char *key : keys) {
                if (QByteArray(key) != "scanPosition")
                    point.removeAttribute(QLatin1String(key));
            }
        } else if (damaged[i][1]) {
            point.setAttribute(QLatin1String(damaged[i][0]), QLatin1String(damaged[i][1]));
        } else {
            point.removeAttribute(QLatin1String(damaged[i][0]));
        }
        points.appendChild(point);
    }
    writeTreeSeed(QStringLiteral("tree_layer_points_damaged.xml"), document.toByteArray());
}

} // namespace corpuswriter
