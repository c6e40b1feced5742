/*
 * Builds a scan node out of directly settable leaves and puts a SampleAxis over it for each test.
 * The constructor hangs the leaves below the node under fixed keys, and the public pointers refer
 * to those same leaves, so a value set through a pointer is what the axis reads at its next call.
 * The fixture makes the scan once the base has set up the tree, then the axis over it, and drops
 * the axis before the base tears down.
 */
#pragma once

// A scan element whose axis, beam count and gain are plain leaves that a test
// sets, with the DAC group of a real scan: the processing nodes read the
// members by their keys, as they read a real scan's.

#include "config/processing/sampleaxis.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scangainparam.h"
#include "config/scantypes/scanconfigmemberalpha.h"

#include "param/core/paramlocker.h"
#include "param/values/realvalueleaves.h"
#include "param/values/valueleaf.h"

#include "common/paramtreefixture.h"

#include <QSharedPointer>

class ProcessingScan : public KindTaggedNode
{
public:
    using DoubleLeaf = hmi::param::ValueLeaf<hmi::param::RealKindN>;
    using IntLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;

    ProcessingScan(hmi::param::Param *parent, const QString &name)
        : KindTaggedNode(parent, name)
    {
        hmi::param::ParamLocker locker;
        start = new DoubleLeaf(this, QStringLiteral("startPath"), 0.0);
        end = new DoubleLeaf(this, QStringLiteral("stopPath"), 100.0);
        // With start 0 and stop 100, 101 samples give a spacing of 100 / (101 - 1) = 1, so
        // position 50.0 has index 50.
        samples = new IntLeaf(this, QStringLiteral("dependentCount"), 101);
        beams = new IntLeaf(this, QStringLiteral("beamQty"), 10);
        secondCount = new IntLeaf(this, QStringLiteral("effectiveSubSamplingFactor"), 1);
        gain = new ScanConfig::ScanGainParam(this, QStringLiteral("gain"));
        // The gain gets no start value when it is created, so it is set here; from 20 the tests
        // expect a range of -20 to 60.
        gain->setValue(20.0);
        mode = new IntLeaf(this, QStringLiteral("choiceSettingB"), 0);
        velocity = new DoubleLeaf(this, QStringLiteral("soundVelocity"), 5900.0);
        dac = new ScanConfigMemberAlpha(this, QStringLiteral("dacParams"));
    }

    int scanKind() const override { return 0; }
    ScanConfig *scanParameters() override { return nullptr; }
    int beamCount() override { return beams->value(); }
    bool isEnabled(const hmi::param::Param * = nullptr) const override { return true; }
    bool isValid(QString * = nullptr) override { return true; }
    QString displayText() const override { return objectName(); }
    void readXml(const QDomElement &element) override { readChildrenXml(element); }

    DoubleLeaf *start;
    DoubleLeaf *end;
    IntLeaf *samples;
    IntLeaf *beams;
    IntLeaf *secondCount;
    ScanConfig::ScanGainParam *gain;
    IntLeaf *mode;
    DoubleLeaf *velocity;
    ScanConfigMemberAlpha *dac;
};

// A fresh tree with one such scan for every test.
class ProcessingScanTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        scan = new ProcessingScan(root(), QStringLiteral("scan"));
        axis = QSharedPointer<SampleAxis>::create(scan);
    }

    void TearDown() override
    {
        // Leaves the scan pointer alone: a test may have deleted the scan itself, which does not
        // clear the pointer.
        axis.reset();
        ParamTreeTest::TearDown();
    }

    ProcessingScan *scan = nullptr;
    QSharedPointer<SampleAxis> axis;
};
