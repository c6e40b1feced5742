#pragma once

#include "viewframefixture.h"

#include "views/rulers/ruler.h"
#include "views/rulers/viewruler.h"

#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"

#include "param/devices/devicelist.h"
#include "param/devices/devicerecord.h"
#include "param/devices/deviceworkerthread.h"
#include "param/devices/hardwareentrylist.h"

#include "param/enums/enumleaf.h"

#include "common/testhclobject.h"

#include "views/framework/optionapplicability.h"

#include <QGridLayout>

// A hardware object whose scan-axis count the test sets.
class CountingHclObject : public TestHclObject
{
public:
    using TestHclObject::TestHclObject;
    void axisPositions(int *first, int *second) const override
    {
        if (first)
            *first = count;
        if (second)
            *second = 0;
    }
    int count = 0;
};

// The recording view with the live axes: second x along side 1, second y
// along side 2.
class LiveAxisView : public RecordingView
{
public:
    using RecordingView::RecordingView;
    Axis axisOfSide1() override { return Axis(SecondXAxisKind); }
    Axis axisOfSide2() override { return Axis(SecondYAxisKind); }
};

// The device list of the tree with one hardware entry, for as long as it
// stands; files made after it may name the entry as their profile.
class HardwareProfileScope
{
public:
    HardwareProfileScope(hmi::param::Param *root, const QString &name)
    {
        hmi::param::ParamLocker locker;
        hmi::param::ParamSys::createDeviceList(root, QStringLiteral("dev"));
        hmi::param::ParamSys::localDevice()->hardwareEntries()->createElement(name, QString());
    }
    static void designate(FileNode *file, const QString &name)
    {
        hmi::param::ParamLocker locker;
        file->configRoot()->inspection()->hardwareProfile()->setTargetName(name);
    }
    ~HardwareProfileScope()
    {
        {
            hmi::param::ParamLocker locker;
            hmi::param::ParamSys::destroyDeviceList();
        }
        stopDeviceWorker();
    }
};

// Frames whose rulers the tests set up from the ranges they give the view.
class FrameRulersTest : public ViewFrameTest
{
protected:
    static void setRanges(HView &view, float low1, float high1, double low2, double high2)
    {
        view.dataMapping().sampleStart = low1;
        view.dataMapping().sampleEnd = high1;
        view.dataMapping().scanAxisStart = low2;
        view.dataMapping().scanAxisEnd = high2;
    }

    // A write of the value the option holds already changes nothing.
    static void setOption(const HViewFrame &frame, const char *key, const QVariant &value)
    {
        hmi::param::ParamLocker locker;
        hmi::param::Leaf *leaf = option(frame, key);
        if (leaf->variantValue() != value) {
            ASSERT_TRUE(leaf->setValueFromVariant(value)) << key;
        }
    }

    // A leaf of numbered choices, by the number of the choice: as a number,
    // else by the choice's stored text.
    static void setChoice(hmi::param::Leaf *leaf, int index)
    {
        hmi::param::ParamLocker locker;
        if (leaf->integerValue() == index)
            return;
        if (!leaf->setValueFromVariant(index)) {
            const QStringList texts = hmi::param::enumleaf::storedTexts(leaf->variantValue().userType(), index + 1);
            leaf->setValueText(texts.value(index));
        }
        ASSERT_EQ(leaf->integerValue(), index) << leaf->objectName().toStdString();
    }
    static void setChoice(const HViewFrame &frame, const char *key, int index)
    {
        hmi::param::ParamLocker locker;
        setChoice(option(frame, key), index);
    }

    // Shows all four rulers, as the ruler switches do.
    static void showAllRulers(HViewFrame &frame)
    {
        using namespace optionapplicability;
        frame.setDisplayOptions(TopRulerSwitch | BottomRulerSwitch | LeftRulerSwitch | RightRulerSwitch);
    }

    // A second open file, made after the tree's device list, whose
    // inspection may designate the list's profiles; the frames load it.
    void openFileBesideTheDevices()
    {
        hmi::param::ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        fileKey = file->objectName();
    }

    static double optionValue(const HViewFrame &frame, const char *key)
    {
        hmi::param::ParamLocker locker;
        return option(frame, key)->variantValue().toDouble();
    }

    // The grid cell (row, column) of the widget in the frame.
    static QPair<int, int> cellOf(const HViewFrame &frame, QWidget *widget)
    {
        const int index = frame.gridLayout()->indexOf(widget);
        int row = -1;
        int column = -1;
        int rows = 0;
        int columns = 0;
        if (index >= 0)
            frame.gridLayout()->getItemPosition(index, &row, &column, &rows, &columns);
        return {row, column};
    }

    static HView *makeLiveView(const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>)
    {
        return new LiveAxisView(request.fileKey, request.scanKey, request.dataSourceName, request.viewTypeId);
    }
    void useLiveAxisViews() { ViewTypeRegistry::registerCreator(TestView::testViewType, &makeLiveView); }

    static QList<Ruler *> rulersOf(const HViewFrame &frame)
    {
        return {frame.topRuler(), frame.bottomRuler(), frame.leftRuler(), frame.rightRuler()};
    }
};
