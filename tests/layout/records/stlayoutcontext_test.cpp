// The load request: registered under its name before anything uses it, so
// that it passes queued calls, and streamed in the order of its fields, also
// inside a variant; a stream that ends early leaves the request unchanged.
#include "layout/records/stlayoutcontext.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QMetaType>
#include <QObject>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// Keeps a copy of what arrives. It has to be a QObject with a slot, because the queued call finds
// take() by its name at run time.
class RequestReceiver : public QObject
{
    Q_OBJECT

public slots:
    void take(const StLayoutContext &request) { received << request; }

public:
    QList<StLayoutContext> received;
};

// The flag is false and the setup 2, unlike the true and 0 of a default request, so a field that
// is lost on the way shows in a comparison.
StLayoutContext sampleRequest()
{
    StLayoutContext request;
    request.encoderSetup = 2;
    request.configOnly = false;
    request.fileId = QStringLiteral("file3");
    request.scanName = QStringLiteral("Scan 2");
    request.probeName = QStringLiteral("Probe A");
    return request;
}

TEST(StLayoutContextTest, isRegisteredByNameAndPassesQueuedCalls)
{
    EXPECT_NE(QMetaType::type("StLayoutContext"), int(QMetaType::UnknownType))
        << "registered when the library is loaded";
    RequestReceiver receiver;
    const StLayoutContext request = sampleRequest();
    // A queued call stores a copy of its argument, for which Qt needs the registered type. Nothing
    // is received until the events are processed.
    ASSERT_TRUE(QMetaObject::invokeMethod(&receiver, "take", Qt::QueuedConnection, Q_ARG(StLayoutContext, request)));
    QCoreApplication::processEvents();
    ASSERT_EQ(receiver.received.size(), 1);
    EXPECT_EQ(receiver.received[0], request);
}

TEST(StLayoutContextTest, streamsItsFieldsInOrder)
{
    const StLayoutContext request = sampleRequest();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The variant follows directly, so it reads back correctly only if reading the plain
        // request consumes exactly its own bytes.
        out << request << QVariant::fromValue(request);
    }
    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        out << qint32(2) << false << QStringLiteral("file3") << QStringLiteral("Scan 2") << QStringLiteral("Probe A");
    }
    EXPECT_TRUE(bytes.startsWith(expected));

    QDataStream in(bytes);
    StLayoutContext read;
    QVariant variant;
    in >> read >> variant;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(read, request);
    EXPECT_EQ(variant.value<StLayoutContext>(), request);

    StLayoutContext kept;
    kept.fileId = QStringLiteral("kept");
    // The cut falls into the text of the last string, whose seven characters take 14 bytes. The
    // four fields before it are complete, so a reader that filled the request field by field would
    // already have changed it.
    QDataStream shortStream(expected.left(expected.size() - 3));
    shortStream >> kept;
    EXPECT_NE(shortStream.status(), QDataStream::Ok);
    EXPECT_EQ(kept.fileId, QStringLiteral("kept")) << "a request cut short is not taken";
    EXPECT_EQ(kept.encoderSetup, 0);
    EXPECT_TRUE(kept.configOnly);
}

} // namespace

#include "stlayoutcontext_test.moc"
