// The FMC image's matrix as a Qt metatype: it travels in variants and
// through queued signals, and a copy of a matrix beyond the image's bound
// arrives empty with an error line instead of throwing inside Qt's delivery.

#include "config/fmc/fmcimagemetatype.h"
#include "config/fmc/fmcreconstructionnodes.h"

#include "common/loggederrors.h"

#include <QCoreApplication>
#include <QObject>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// Exists to send the matrix through a real signal. Its Q_OBJECT stands in a source file, so the
// moc output is included at the end.
class ImageSender : public QObject
{
    Q_OBJECT

signals:
    void imageReady(const Eigen::MatrixXf &image);
};

TEST(FmcImageMetaTypeTest, aMatrixTravelsInAVariantUnderItsTypeName)
{
    Eigen::MatrixXf image(2, 3);
    // Eigen's comma initialiser fills row by row: 1, 2, 3 is the first row.
    image << 1, 2, 3, 4, 5, 6;
    const QVariant variant = QVariant::fromValue(image);
    EXPECT_EQ(variant.userType(), fmcImageMetaTypeId());
    EXPECT_STREQ(variant.typeName(), kFmcImageTypeName);
    EXPECT_EQ(QMetaType::type(kFmcImageTypeName), fmcImageMetaTypeId());
    EXPECT_EQ(variant.value<Eigen::MatrixXf>(), image);
    // A null pointer makes QVariant build a default value of the type, here a matrix of size 0.
    const QVariant empty(fmcImageMetaTypeId(), nullptr);
    EXPECT_EQ(empty.value<Eigen::MatrixXf>().size(), 0) << "made without a matrix: empty";
}

// Each limit is tried with the other dimension at 1, which keeps the matrices small: it is the row
// or column count that decides, not the number of values.
TEST(FmcImageMetaTypeTest, aQueuedSignalCarriesAnImageWithinTheBoundAndAnEmptyOneBeyondIt)
{
    const struct
    {
        const char *what;
        Eigen::Index rows;
        Eigen::Index columns;
        bool arrives;
    } cases[] = {
        {"a small image", 3, 2, true},
        {"the most rows", FmcImageMatrix::largestRows, 1, true},
        {"the most columns", 1, FmcImageMatrix::largestColumns, true},
        {"a row too many", FmcImageMatrix::largestRows + 1, 1, false},
        {"a column too many", 1, FmcImageMatrix::largestColumns + 1, false},
    };
    ImageSender sender;
    QObject receiver;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Eigen::MatrixXf sent = Eigen::MatrixXf::Constant(c.rows, c.columns, 0.5f);
        sent(0, 0) = 7.0f;
        // Starts with one value, so an empty result must come from a delivery.
        Eigen::MatrixXf received(1, 1);
        int deliveries = 0;
        const QMetaObject::Connection connection = QObject::connect(
            &sender, &ImageSender::imageReady, &receiver,
            [&](const Eigen::MatrixXf &image) {
                received = image;
                ++deliveries;
            },
            Qt::QueuedConnection);
        // A queued connection copies the argument now and calls the receiver in processEvents().
        emit sender.imageReady(sent);
        QCoreApplication::processEvents();
        // The lambda refers to locals of this round, so the connection must not outlive it.
        QObject::disconnect(connection);
        // An oversized image is still delivered once; it merely arrives empty.
        ASSERT_EQ(deliveries, 1);
        if (c.arrives) {
            EXPECT_EQ(received, sent);
            EXPECT_EQ(takeLoggedErrors(), QStringList());
        } else {
            EXPECT_EQ(received.size(), 0);
            EXPECT_TRUE(tookLoggedError(QStringLiteral("travels empty")));
        }
    }
}

} // namespace

#include "fmcimagemetatype_test.moc"
