#pragma once

#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "common/configtreefixture.h"
#include "common/testconfigroot.h"
#include "common/testfilenode.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <stdexcept>

// A file whose configuration holds the probes A and B and a scan list. A is
// a phased-array probe of type 1 and B one of type 2, the receiver type
// that a separate receiver of A must have; both have one row of elements.
// The preferences are in place, as in the program.
class ScanFixture : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        ConfigTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        file = new TestFileNode(root(), QStringLiteral("file"));
        scans = addConfiguration(QStringLiteral("config"));
        probes = static_cast<ProbeList *>(scans->parentParam()->child(QStringLiteral("probes")));
        probeA = probes->child(QStringLiteral("A"));
        probeB = probes->child(QStringLiteral("B"));
    }

    // Another configuration of the file with its own probes A and B, for
    // scans that the list's kind rules keep out of one list; its scan list.
    ScanList *addConfiguration(const QString &name)
    {
        hmi::param::ParamLocker locker;
        auto *configuration = new TestConfigRoot(file, name);
        auto *configurationProbes = new ProbeList(configuration, QStringLiteral("probes"));
        configurationProbes->createElement(QStringLiteral("A"), ProbeVariantAlpha::typeName());
        hmi::param::Param *b = configurationProbes->createElement(QStringLiteral("B"), ProbeVariantBeta::typeName());
        static_cast<hmi::param::Leaf *>(b->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
        return new ScanList(configuration, QStringLiteral("scans"));
    }

    // A new scan of the type at the end of the list. A scan that the list
    // refuses goes with the transaction: the test fails here instead of
    // using it.
    template <typename T>
    T *appendScan(ScanList *list = nullptr)
    {
        QPointer<hmi::param::Param> made;
        {
            hmi::param::ParamLocker locker;
            made = (list ? list : scans)->append(T::typeName());
            receiveWithB(made);
        }
        T *scan = dynamic_cast<T *>(made.data());
        requireScan(scan, T::typeName());
        return scan;
    }

    // A scan that pairs its probes from the start (a TOFD scan) receives
    // with the configuration's probe B, so that its transaction holds.
    static void receiveWithB(hmi::param::Param *made)
    {
        auto *scan = dynamic_cast<KindTaggedNode *>(made);
        if (scan && scan->scanParameters()->separateRxProbe()->value())
            scan->scanParameters()->probeNameRx()->setValue(QStringLiteral("B"));
    }

    // Fails the test when the scan was not made, and ends it: the caller
    // must not go on with a null scan.
    static void requireScan(const void *scan, const QString &what)
    {
        [&] { ASSERT_NE(scan, nullptr) << "no scan " << what.toStdString(); }();
        if (!scan)
            throw std::runtime_error("the scan " + what.toStdString() + " was not made");
    }

    TestFileNode *file = nullptr;
    ProbeList *probes = nullptr;
    hmi::param::Param *probeA = nullptr;
    hmi::param::Param *probeB = nullptr;
    ScanList *scans = nullptr;
};
