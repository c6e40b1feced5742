// An ESBT file imported into a scan of a real configuration, the
// computations installed: every beam gets its entry point, at the law's
// offset from the end of the probe's contact, and each side's reference
// point, the centre of the elements it uses.

#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/sequencereadernode.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"
#include "param/values/valueleaf.h"

#include "common/probewedge.h"
#include "config/scanfixture.h"

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using SectionLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;

// Law 1 at -30 degrees, entry offset 0.25 mm: fires elements 1 and 3,
// receives on 2 and 4. Law 2 at 20 degrees, offset -1.5 mm: element 6 on
// both sides.
const QByteArray kImportedLaws = "ESBT 5.2 2\n"
                                 "3; 0; 0; 0; 1; 0; -3000; 1; 2; 250; 0; 6; 0; 0; 0; 0\n"
                                 "1; 0; 10; 20; 0; 0\n"
                                 "2; 0; 65535; 65535; 0; 0\n"
                                 "3; 0; 12; 22; 0; 0\n"
                                 "1; 0; 0; 0; 1; 0; 2000; 6; 6; -1500; 0; 0; 0; 0; 0; 0\n"
                                 "1; 0; 5; 5; 0; 0\n";

void setLeaf(Param *node, const char *name, const QVariant &value)
{
    auto *leaf = dynamic_cast<Leaf *>(node->child(QLatin1String(name)));
    ASSERT_NE(leaf, nullptr) << name;
    leaf->setValueFromVariant(value);
}

class ImportedEsbtSequenceTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        ScanFixture::SetUp();
        ParamLocker locker;
        auto *inspection = new Param(probes->parentParam(), QStringLiteral("inspection"));
        new SectionLeaf(inspection, QStringLiteral("focalLawsSource"), SequenceReaderNode::esbtSource);
        new SectionLeaf(inspection, QStringLiteral("maxActiveElements"), 64);
        // Sixteen 1 mm square elements in one row, 1.5 mm apart.
        for (Param *probe : {probeA, probeB}) {
            setLeaf(probe, "nbElementsDim2", 1u);
            setLeaf(probe, "nbElementsDim1", 16u);
            setLeaf(probe, "elementSizeDim1", 1.0);
            setLeaf(probe, "elementSizeDim2", 1.0);
            setLeaf(probe, "elementPitchDim1", 1.5);
        }
    }

    void import(ScanConfig *scan)
    {
        static_cast<BlobNode *>(scan->element()->child(QStringLiteral("sequenceBlob")))->setData(kImportedLaws);
        setLeaf(scan->element(), "esbtFilename", QStringLiteral("weld.law"));
        scan->sequenceImportedFlag()->setValue(true);
    }
};

void expectWords(const double *words, const Point3D &expected, const char *what)
{
    EXPECT_NEAR(words[0], expected.x(), 1e-9) << what << " x";
    EXPECT_NEAR(words[1], expected.y(), 1e-9) << what << " y";
    EXPECT_NEAR(words[2], expected.z(), 1e-9) << what << " z";
}

TEST_F(ImportedEsbtSequenceTest, everyBeamHasTheEntryAndReferencePointsOfItsLaw)
{
    const struct
    {
        const char *what;
        double length;
        double height;
    } cases[] = {{"a long wedge", 40.0, 12.0}, {"a short one", 25.0, 8.0}};
    {
        ParamLocker locker;
        setProbeWedgeClass(static_cast<ProbeConfig *>(probeA), WedgeParams::typeName());
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            WedgeParams *wedge = static_cast<ProbeConfig *>(probeA)->wedge();
            wedge->cutAngle()->setValue(0.0);
            setLeaf(wedge, "length", c.length);
            setLeaf(wedge, "width", 10.0);
            setLeaf(wedge, "height", c.height);
            setLeaf(wedge, "backHeight", c.height);
        }
        ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
        ParamLocker locker;
        import(scan);
        ImportedSequenceNode *sequence = scan->importedSequence();
        const BeamRecords beams = sequence->records();
        QString message;
        ASSERT_TRUE(sequence->isValid(&message)) << message.toStdString();
        ASSERT_EQ(beams.size(), 2);
        // Law 1 fires elements 1 and 3 and receives on 2 and 4, law 2 uses
        // element 6: 1.5 mm apart from where the scan places element 1, all
        // on the flat wedge's face at its height above the part.
        const BeamElementEntry &first = beams.at(0).transmit.elements.at(0);
        const double x0 = first.v[0];
        const double y0 = first.v[1];
        EXPECT_NEAR(first.v[2], -c.height, 1e-9) << "elements on the face";
        const struct
        {
            double offset;
            double angleDeg;
            double transmitX;
            double receiveX;
        } expected[] = {{0.25, -30.0, x0 + 1.5, x0 + 3.0}, {-1.5, 20.0, x0 + 7.5, x0 + 7.5}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i + 1);
            const BeamRecord &beam = beams.at(i);
            // The law's offset counts from the far end of the contact.
            const Point3D entry(expected[i].offset + c.length, y0, 0.0);
            expectWords(beam.transmit.startPoint, entry, "transmit entry");
            expectWords(beam.receive.startPoint, entry, "receive entry");
            expectWords(beam.transmit.pointT, Point3D(expected[i].transmitX, y0, -c.height), "transmit reference");
            expectWords(beam.receive.pointT, Point3D(expected[i].receiveX, y0, -c.height), "receive reference");
            EXPECT_DOUBLE_EQ(beam.receive.further[2], expected[i].angleDeg);
        }
    }
}

} // namespace
