// The icon of an action's image file read when it is drawn: once read, it
// answers as QIcon(path) does, in every mode, and a file that holds no
// picture gives a null icon.
#include "gui/actions/drawniconengine.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using hmi::gui::DrawnIconEngine;

namespace {

const QSize kSize(24, 20);

// A picture that no default icon gives: each pixel its own colour.
QImage patternImage(QRgb blue)
{
    QImage image(kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize.height(); ++y) {
        for (int x = 0; x < kSize.width(); ++x)
            image.setPixel(x, y, qRgba(10 * x, 10 * y, qBlue(blue), 255));
    }
    return image;
}

QImage imageOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(DrawnIconEngineTest, drawsAndMeasuresAsTheFilesIconInEveryMode)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(patternImage(qRgb(0, 0, 200)).save(picture, "PNG"));
    const QString text = folder.filePath(QStringLiteral("text.png"));
    QFile textFile(text);
    ASSERT_TRUE(textFile.open(QIODevice::WriteOnly));
    textFile.write("not a picture\n");
    textFile.close();
    const struct
    {
        const char *what;
        QString path;
    } cases[] = {
        {"a picture", picture},
        {"a text file", text},
        {"no file", folder.filePath(QStringLiteral("missing.png"))},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        const QIcon expected(row.path);
        const QIcon drawn = DrawnIconEngine::icon(row.path);
        EXPECT_EQ(drawn.isNull(), expected.isNull());
        EXPECT_EQ(drawn.availableSizes(), expected.availableSizes());
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            SCOPED_TRACE(int(mode));
            EXPECT_EQ(drawn.actualSize(kSize * 2, mode), expected.actualSize(kSize * 2, mode));
            EXPECT_EQ(imageOf(drawn.pixmap(kSize, mode)), imageOf(expected.pixmap(kSize, mode)));
            // A copy draws the same.
            const QIcon copy = drawn;
            EXPECT_EQ(imageOf(copy.pixmap(kSize, mode)), imageOf(expected.pixmap(kSize, mode)));
        }
    }
}

TEST(DrawnIconEngineTest, readsTheFileWhenFirstDrawnNotWhenMade)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("icon.png"));
    ASSERT_TRUE(patternImage(qRgb(0, 0, 10)).save(path, "PNG"));
    const QIcon icon = DrawnIconEngine::icon(path);
    const QImage later = patternImage(qRgb(0, 0, 250));
    ASSERT_TRUE(later.save(path, "PNG"));
    EXPECT_EQ(imageOf(icon.pixmap(kSize)), later);
    // Read once: a later change of the file is not seen.
    ASSERT_TRUE(patternImage(qRgb(0, 0, 90)).save(path, "PNG"));
    EXPECT_EQ(imageOf(icon.pixmap(kSize)), later);
}

} // namespace
