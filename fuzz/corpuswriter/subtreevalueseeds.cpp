// Values of the tree that are read in forms of their own.
#include "subtreeseeds.h"

#include "seedwriting.h"

#include "config/extendedscan/calibrationpeaklist.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/structurenodes/refcountedpairnode.h"
#include "param/core/leaf.h"
#include "param/core/xmlsnapshot.h"
#include "support/doublelistvaluemap.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

using namespace hmi::param;

namespace corpuswriter {

// The FMC scan's calibration peaks, which are read in a form of their own.
void writeCalibrationPeaksSeed(Param *tree)
{
    Param *fmc = tree->child(QStringLiteral("scans"))->childAt(2);
    if (auto *extended = dynamic_cast<ExtendedScanConfig *>(static_cast<ScanKindNode *>(fmc)->scanParameters())) {
        CalibrationPeak peak;
        peak.amplitude = 1200;
        peak.sampleIndex = 40;
        peak.secondPoint = {{1.5, 0.0, 25.0}};
        extended->sensitivityPeaks()->setValue({peak, peak});
        extended->wedgeDelayPeaks()->setValue({peak});
        writeTreeSeed(QStringLiteral("tree_calibration_peaks.xml"), XmlSnapshot(tree, XmlNormal).bytes());
    }
}

// A probe's element states, in the text form and in the older form of
// one word of 32 states per child.
void writeProbeElementStateSeeds(Param *tree)
{
    if (auto *probe = dynamic_cast<ProbeConfig *>(tree->child(QStringLiteral("probes"))->childAt(0))) {
        qobject_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(16u);
        for (int position : {0, 5, 15})
            probe->elementStates()->setElement(position, false);
        const QByteArray states = XmlSnapshot(tree, XmlNormal).bytes();
        writeTreeSeed(QStringLiteral("tree_probe_element_states.xml"), states);
        QDomDocument document;
        document.setContent(states);
        QDomElement element = document.elementsByTagName(QStringLiteral("elementStates")).at(0).toElement();
        while (!element.firstChild().isNull())
            element.removeChild(element.firstChild());
        for (const char *word : {"4294967295", "1", "65535"}) {
            QDomElement child = document.createElement(QStringLiteral("word"));
            child.setAttribute(QStringLiteral("value"), QString::fromLatin1(word));
            element.appendChild(child);
        }
        writeTreeSeed(QStringLiteral("tree_probe_element_words.xml"), document.toByteArray());
        // The probe's own DGS diagram: two curves of reflector sizes.
        DoubleListValueMap diagram;
        for (const double size : {0.0, 1.5}) {
            DoubleListValue sizeCurve(size);
            sizeCurve.append(Point2D(1.0, -2.0 - 10.0 * size));
            sizeCurve.append(Point2D(5.0, -8.5 - 12.0 * size));
            diagram.insert(size, sizeCurve);
        }
        probe->dgsData()->setValue(diagram);
        writeTreeSeed(QStringLiteral("tree_probe_dgs_diagram.xml"), XmlSnapshot(tree, XmlNormal).bytes());
    }
}

// The curves of the scans' processing nodes: good ones, one given by
// sample indexes, then damage (a point without a value, beams the scan
// does not have, an index that is no number, a foreign element).
void writeProcessingCurvesSeed(const QByteArray &current)
{
    QDomDocument document;
    document.setContent(current);
    const char *const curves =
        "<annotation/>"
        "<curvepoints beam=\"0\"><point><position>1</position><value>80</value></point>"
        "<point><position>5</position><value>40</value></point>"
        "<point><position>9</position><value>20</value></point></curvepoints>"
        "<curvepoints beam=\"2\"><point><index>3</index><value>50</value></point>"
        "<point><index>2147483647</index><value>1e308</value></point></curvepoints>"
        "<curvepoints beam=\"1\"><point><position>nan</position><value>1</value></point>"
        "<point><position>2</position></point></curvepoints>"
        "<curvepoints beam=\"4000000000\"><point><position>1</position><value>1</value></point></curvepoints>"
        "<curvepoints beam=\"13000\"><point><position>1</position><value>1</value></point></curvepoints>"
        "<curvepoints beam=\"-1\"/><curvepoints beam=\"x\"/><unexpected/>";
    QDomDocument fragment;
    fragment.setContent(QStringLiteral("<n>%1</n>").arg(QLatin1String(curves)));
    const QDomNodeList scans = document.documentElement().childNodes();
    for (int i = 0; i < scans.size(); ++i) {
        for (QDomElement scan = scans.at(i).firstChildElement(); !scan.isNull(); scan = scan.nextSiblingElement()) {
            for (QDomElement node = scan.firstChildElement(); !node.isNull(); node = node.nextSiblingElement()) {
                if (!node.tagName().startsWith(QLatin1String("processingNode")))
                    continue;
                for (QDomNode curve = fragment.documentElement().firstChild(); !curve.isNull();
                     curve = curve.nextSibling())
                    node.appendChild(document.importNode(curve, true));
            }
        }
    }
    writeTreeSeed(QStringLiteral("tree_processing_curves.xml"), document.toByteArray());
}

} // namespace corpuswriter
