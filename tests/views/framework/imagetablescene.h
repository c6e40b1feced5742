#pragma once

#include "views/framework/drawingcanvas.h"

#include "document/openfilesfixture.h"

#include "config/preferences.h"

#include "mappingscene.h"

#include <QObject>

#include <memory>

// A view's mapping and geometry over a real canvas of a few pixels, in a tree
// with the preferences whose amplitude range the level tables read.
class ImageTableTest : public OpenFilesTest
{
protected:
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        scene = std::make_unique<MappingScene>();
    }

    void TearDown() override
    {
        scene.reset();
        canvas.reset();
        OpenFilesTest::TearDown();
    }

    // A canvas of the size, which the geometry points to.
    void useCanvas(int width, int height)
    {
        canvas = std::make_unique<DrawingCanvas>(&owner, width, height);
        scene->geometry.canvas = canvas.get();
    }

    // 0 normal, 1 double, 2 wide.
    void setAmplitudeRange(int choice)
    {
        hmi::param::ParamLocker locker;
        auto *prefs = static_cast<Preferences *>(root()->findChild(QStringLiteral("prefs")));
        prefs->amplitudeRange()->setValue(ThreeWayChoiceM(choice));
        ASSERT_EQ(prefs->amplitudeRange()->selectedFactor(), choice == 0 ? 1.0 : choice == 1 ? 2.0 : 8.0);
    }

    QObject owner;
    std::unique_ptr<MappingScene> scene;
    std::unique_ptr<DrawingCanvas> canvas;
};
