#pragma once

#include "itemfixture.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

// Items in real windows of the X server that test.sh starts, in the Fusion
// style: the focus follows real clicks, and the pictures are grabbed from
// the widgets and kept under "<build>/test-screenshots".
class ItemWindowFixture : public RealWindows::Fixture<ItemFixture>
{
protected:
    // Shown at the size and made the application's active window. The X
    // server's input focus is left alone: the windows of tests that run
    // beside this one take it at any time, which would move the focus here.
    static void showActive(QWidget &window, const QSize &size)
    {
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        ASSERT_EQ(QApplication::activeWindow(), &window);
    }

    // The widget's picture, kept under the test's name and the suffix.
    static QImage pictureOf(QWidget &widget, const QString &suffix)
    {
        const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        Screenshots::keep(image, Screenshots::currentTestName() + QLatin1Char('-') + suffix);
        return image;
    }
};
