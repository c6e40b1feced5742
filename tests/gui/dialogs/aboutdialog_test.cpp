// The About dialog: the name and version of the application, the picture
// scaled into its place only when it is larger, the text of the resources
// or, without it, the form's own, and the button that closes it.
#include "gui/dialogs/aboutdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "common/offscreenwarnings.h"

#include <gtest/gtest.h>

namespace {

class AboutDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_savedName = QCoreApplication::applicationName();
        m_savedVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationName(QStringLiteral("Quillon+"));
        QCoreApplication::setApplicationVersion(QStringLiteral("4.5.7"));
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationName(m_savedName);
        QCoreApplication::setApplicationVersion(m_savedVersion);
    }

    QString picture(int width, int height) const
    {
        const QString path = folder.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QTemporaryDir folder;

private:
    QString m_savedName;
    QString m_savedVersion;
};

TEST_F(AboutDialogTest, showsTheNameAndVersionWithTheProgramsOwnPictureAndText)
{
    const AboutDialog dialog(nullptr);
    EXPECT_EQ(dialog.form().nameLabel->text(), QStringLiteral("Quillon+"));
    EXPECT_EQ(dialog.form().versionLabel->text(), QStringLiteral("Version 4.5.7"));
    EXPECT_EQ(dialog.form().nameLabel->font().pointSize(), 14);
    EXPECT_TRUE(dialog.form().nameLabel->font().bold());
    EXPECT_EQ(dialog.form().pictureLabel->pixmap(Qt::ReturnByValue).size(), QSize(200, 200));
    EXPECT_TRUE(dialog.form().textBrowser->toPlainText().contains(QStringLiteral("ultrasonic inspection data")));
    EXPECT_EQ(dialog.size(), QSize(534, 324));
}

TEST_F(AboutDialogTest, onlyALargerPictureIsScaledKeepingItsShape)
{
    const struct
    {
        int width;
        int height;
        QSize shown;
    } cases[] = {{400, 100, {200, 50}}, {150, 150, {150, 150}}, {100, 400, {50, 200}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        const AboutDialog dialog(nullptr, picture(c.width, c.height), folder.filePath(QStringLiteral("none.html")));
        EXPECT_EQ(dialog.form().pictureLabel->pixmap(Qt::ReturnByValue).size(), c.shown);
    }
}

TEST_F(AboutDialogTest, aMissingPictureOrTextLeavesTheFormsOwn)
{
    const AboutDialog dialog(nullptr, folder.filePath(QStringLiteral("none.png")),
                             folder.filePath(QStringLiteral("none.html")));
    EXPECT_TRUE(dialog.form().pictureLabel->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(dialog.form().textBrowser->toPlainText(), QStringLiteral("An ultrasonic data viewer."));
}

TEST_F(AboutDialogTest, theTextEndsAtItsFirstZeroByte)
{
    QFile text(folder.filePath(QStringLiteral("about.html")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray("<p>Written here</p>\0<p>and not this</p>", 39));
    text.close();
    const AboutDialog dialog(nullptr, folder.filePath(QStringLiteral("none.png")), text.fileName());
    EXPECT_EQ(dialog.form().textBrowser->toPlainText(), QStringLiteral("Written here"));
}

TEST_F(AboutDialogTest, theCloseButtonClosesTheDialog)
{
    AboutDialog dialog(nullptr);
    dialog.show();
    dialog.form().buttonBox->button(QDialogButtonBox::Close)->click();
    EXPECT_FALSE(dialog.isVisible());
    takeUnexpectedQtWarnings();
}

} // namespace
