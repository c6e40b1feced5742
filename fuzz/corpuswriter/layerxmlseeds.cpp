/*
 * Writes XML seeds of layers for the layer_xml target. Layers are appended one at a time to the
 * list of a temporary tree, filled, saved to XML and removed again, while one lock is held
 * throughout. The target reads the layer kind, the structure and whether a read is rejected from
 * the size of the input, so seeds are padded to a size that gives the wanted combination. Older
 * versions and unusual numbers are made by editing saved XML, not by changing a live layer.
 */
#include "corpusseeds.h"

#include "seedwriting.h"
#include "writerpreferences.h"

#include "layerxmlinput.h"

#include "config/layers/annotationcursorproperties.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/layerproperties.h"
#include "config/layers/twopointcursorproperties.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/gatetrigger.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <memory>

using namespace hmi::param;

namespace corpuswriter {

namespace {

// Pads the seed to the kind, the structure and a committed read.
void padLayerSeed(QByteArray &bytes, int kind, layerxmlinput::LayerClass layerClass)
{
    // Line breaks behind the root element leave the XML's meaning unchanged, so the size can be
    // adjusted freely. The loop ends at the first size that meets the three conditions together; a
    // combination that no size yields would keep it running. Bytes changed after this call need
    // padding again.
    while (layerxmlinput::layerKindOf(size_t(bytes.size())) != kind || layerxmlinput::rejectsRead(size_t(bytes.size()))
           || layerxmlinput::layerClassOf(size_t(bytes.size())) != layerClass)
        bytes.append('\n');
}

// The gate, box and annotation structures, each padded to its structure: the
// gate as version 3 writes it and as versions 1 and 2 stored it, with the old
// synchronisation flag and, in version 1, a second choice that version 2
// renamed; the annotation with its four texts. The caller holds the lock.
void writeLayerStructureSeeds(ParamList *layers, int id)
{
    const QString target = QStringLiteral("layer_xml");
    using layerxmlinput::LayerClass;
    // Gives the points distinct values: point 0 gets the coordinates 0.5, 0, 2 and amplitude 10,
    // point 1 gets 1.5, 0.25, 5 and amplitude 20. The resize must come first, as it creates the
    // points that the loop addresses.
    const auto place = [](LayerProperties *layer, int points) {
        layer->pointCount()->resize(points);
        for (int i = 0; i < points; ++i) {
            layer->point(i)->setCoordinates(0.5 + i, 0.25 * i, 2.0 + 3.0 * i);
            layer->point(i)->amplitude()->setValue(10.0 * (i + 1));
        }
    };
    // Removal is a structure change, framed by a snapshot before and a commit after it. The
    // layer's XML has to be taken earlier, and its pointer must not be used afterwards.
    const auto drop = [layers](LayerProperties *layer) {
        layers->takeSnapshot();
        layers->remove(layer);
        layers->commitStructure();
    };

    // The cast relies on the twoPoint class passed here making the list create a
    // TwoPointCursorProperties.
    auto *gate = static_cast<TwoPointCursorProperties *>(
        layerxmlinput::appendLayer(layers, LayerProperties::gateKind, ++id, LayerClass::twoPoint));
    place(gate, 2);
    gate->triggeredBy()->setValueFromVariant(QVariant::fromValue(CrossingTrigger));
    gate->secondChoice()->setValueFromVariant(4);
    QByteArray current = XmlSnapshot(gate, XmlNormal).bytes();
    drop(gate);
    padLayerSeed(current, LayerProperties::gateKind, LayerClass::twoPoint);
    writeSeed(target, QStringLiteral("twopoint_version3.xml"), current);
    // Both older forms start from the padded current XML. Writing the edited document out again
    // changes its length, which is why the bytes are padded anew below.
    for (const unsigned version : {1u, 2u}) {
        QDomDocument document;
        document.setContent(current);
        QDomElement layer = document.documentElement();
        // Version 1 is expressed by a missing version attribute, version 2 by the number.
        if (version == 1)
            layer.removeAttribute(QStringLiteral("ver"));
        else
            layer.setAttribute(QStringLiteral("ver"), QString::number(version));
        // The present synchronisation element is taken out before the old flag goes in, so the
        // seed does not carry both.
        layer.removeChild(layer.firstChildElement(QLatin1String(TwoPointCursorProperties::synchronisationModeKey)));
        QDomElement flag = document.createElement(QLatin1String(TwoPointCursorProperties::oldSynchronisationKey));
        flag.setAttribute(QStringLiteral("value"), QStringLiteral("true"));
        layer.appendChild(flag);
        setSeedValue(layer, "secondChoice", QStringLiteral("1"));
        QByteArray bytes = document.toByteArray(1);
        padLayerSeed(bytes, LayerProperties::gateKind, LayerClass::twoPoint);
        writeSeed(target, QStringLiteral("twopoint_version%1.xml").arg(version), bytes);
    }

    constexpr int boxKind = 6;
    LayerProperties *box = layerxmlinput::appendLayer(layers, boxKind, ++id, LayerClass::region);
    place(box, 4);
    QByteArray region = XmlSnapshot(box, XmlNormal).bytes();
    drop(box);
    padLayerSeed(region, boxKind, LayerClass::region);
    writeSeed(target, QStringLiteral("region_box.xml"), region);

    constexpr int rectangleKind = 7;
    auto *annotation = static_cast<AnnotationCursorProperties *>(
        layerxmlinput::appendLayer(layers, rectangleKind, ++id, LayerClass::annotation));
    place(annotation, 4);
    // The texts hold quotes, a non-ASCII sign, angle brackets and an ampersand, so that escaping
    // and encoding take part in the saved XML. The loop below reads itemCount entries, so a
    // further item needs a further text here.
    const QString texts[] = {QStringLiteral("crack"), QStringLiteral("near weld, \"root\""),
                             QString::fromUtf8("z \xe2\x89\x88 12 mm"), QStringLiteral("<checked & kept>")};
    for (int i = 0; i < AnnotationCursorProperties::itemCount; ++i)
        annotation->setItem(i, texts[i]);
    QByteArray items = XmlSnapshot(annotation, XmlNormal).bytes();
    drop(annotation);
    padLayerSeed(items, rectangleKind, LayerClass::annotation);
    writeSeed(target, QStringLiteral("annotation_items.xml"), items);
}

} // namespace

// A layer of each kind the layer target makes, with its points placed by
// their coordinates and positions; the gate also in every mode. Each seed is padded to the
// kind it is written for, and to a committed read. Then the gate's points
// with numbers that are none, on a locked layer.
void writeLayerXmlSeeds()
{
    const QString target = QStringLiteral("layer_xml");
    struct Layer
    {
        int kind;
        int points;
        bool followsSource;
    };
    const Layer made[] = {{1, 2, true}, {4, 2, false}, {5, 2, false}, {6, 4, false}, {7, 4, true}, {15, 2, false}};
    const WriterPreferences preferences;
    // Locals are destroyed in reverse order, so the tree declared after the lock is deleted while
    // the lock is still held.
    ParamLocker locker;
    std::unique_ptr<Param> tree(layerxmlinput::makeLayerFileTree(ParamSys::rootNode()));
    ParamList *layers = layerxmlinput::layerListOf(tree.get());
    // The id is raised before use: the six layers here get 11 to 16, and the structure seeds,
    // which receive the last value, go on with 17 to 19.
    int id = 10;
    QByteArray gate;
    for (const Layer &m : made) {
        LayerProperties *layer = layerxmlinput::appendLayer(layers, m.kind, ++id);
        layer->pointCount()->resize(m.points);
        layer->followSource()->setValue(m.followsSource);
        for (int i = 0; i < m.points; ++i) {
            layer->point(i)->setCoordinates(0.5 + i, 0.25 * i, 2.0 + 3.0 * i);
            layer->point(i)->amplitude()->setValue(10.0 * (i + 1));
            layer->point(i)->setPosition(1.5 * i, 2.0 + i);
        }
        QByteArray bytes = XmlSnapshot(layer, XmlNormal).bytes();
        padLayerSeed(bytes, m.kind, layerxmlinput::LayerClass::plain);
        writeSeed(target, QStringLiteral("kind%1_Normal.xml").arg(m.kind), bytes);
        if (m.kind == LayerProperties::gateKind) {
            writeModes(target, QStringLiteral("gate"), layer);
            // The layer is removed below, so its padded XML is kept for the seed with unusual
            // numbers.
            gate = bytes;
        }
        layers->takeSnapshot();
        layers->remove(layer);
        layers->commitStructure();
    }
    QDomDocument document;
    document.setContent(gate);
    QDomElement layer = document.documentElement();
    setSeedValue(layer, "locked", QStringLiteral("true"));
    // A point takes the pair of its own row and the pair two rows on. The first point gets x = nan
    // and amplitude = -inf, the second z = inf and scanPosition = 1e999, a number too large for a
    // double. Two points are thus enough to use the four pairs.
    const char *const numbers[][2] = {{"x", "nan"}, {"z", "inf"}, {"amplitude", "-inf"}, {"scanPosition", "1e999"}};
    QDomElement points = layer.firstChildElement(QStringLiteral("points"));
    int row = 0;
    for (QDomElement point = points.firstChildElement(); !point.isNull(); point = point.nextSiblingElement(), ++row) {
        point.setAttribute(QLatin1String(numbers[row % 4][0]), QLatin1String(numbers[row % 4][1]));
        point.setAttribute(QLatin1String(numbers[(row + 2) % 4][0]), QLatin1String(numbers[(row + 2) % 4][1]));
    }
    writeSeed(target, QStringLiteral("points_not_finite_numbers.xml"), document.toByteArray());
    writeLayerStructureSeeds(layers, id);
}

} // namespace corpuswriter
