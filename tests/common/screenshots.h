#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTest>

#include "waituntil.h"
#include "xtoplevels.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Pictures of windows of any process on the X server that this process shows
// its own on, kept as test output and compared with stored references.
namespace Screenshots {

// The window as the screen shows it (0 for the whole screen).
inline QImage grab(unsigned long window = 0)
{
    return QGuiApplication::primaryScreen()->grabWindow(WId(window)).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window of another process as the screen shows it, moved to the
// position first and raised: the screen is read where the window stands, and
// the windows of tests that run beside this one open at the top left or in
// the middle.
inline QImage grabAt(unsigned long window, const QPoint &position)
{
    XTopLevels::moveToFront(window, position);
    waitUntil([&] { return XTopLevels::geometryOf(window).topLeft() == position; }, 5000);
    // Drawn again where it now stands.
    QTest::qWait(400);
    return grab(window);
}

// Keeps the picture as "<build>/test-screenshots/<name>.png", for a person to
// look at; answers its path.
inline QString keep(const QImage &image, const QString &name)
{
    const QString folder =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../../test-screenshots"));
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

// The name of the running test, for its pictures.
inline QString currentTestName()
{
    const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromLatin1(info->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(info->name());
}

// Whether the picture matches the reference: the same size, and at most one
// pixel in two hundred differs by more than the tolerance in any channel (text
// may be placed a little apart). With QUILLON_WRITE_REFERENCE_SCREENS=1 in the
// environment the picture becomes the reference instead.
inline testing::AssertionResult matchesReference(const QImage &image, const QString &referencePath, int tolerance = 24)
{
    if (qEnvironmentVariableIntValue("QUILLON_WRITE_REFERENCE_SCREENS") == 1) {
        if (!image.save(referencePath))
            return testing::AssertionFailure() << "could not write the reference " << qPrintable(referencePath);
        return testing::AssertionSuccess() << "wrote the reference " << qPrintable(referencePath);
    }
    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull()) {
        return testing::AssertionFailure()
            << "no reference " << qPrintable(referencePath) << " (QUILLON_WRITE_REFERENCE_SCREENS=1 writes it)";
    }
    if (reference.size() != image.size()) {
        return testing::AssertionFailure() << "the picture is " << image.width() << "x" << image.height()
                                           << ", the reference " << reference.width() << "x" << reference.height();
    }
    qint64 differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *seen = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const QRgb *expected = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(qRed(seen[x]) - qRed(expected[x])) > tolerance
                || std::abs(qGreen(seen[x]) - qGreen(expected[x])) > tolerance
                || std::abs(qBlue(seen[x]) - qBlue(expected[x])) > tolerance)
                ++differing;
        }
    }
    const qint64 allowed = qint64(image.width()) * image.height() / 200;
    if (differing > allowed) {
        return testing::AssertionFailure()
            << differing << " pixels differ from " << qPrintable(referencePath) << ", at most " << allowed << " may";
    }
    return testing::AssertionSuccess();
}

} // namespace Screenshots
