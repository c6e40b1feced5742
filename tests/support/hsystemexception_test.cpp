/*
 * Checks that HSystemException puts the object, the failed call, the error number and the system's
 * description into one message, and that it behaves as an internal HException when caught or
 * copied. Most checks search for parts of the text, so its wording may change without breaking
 * them.
 */
#include "support/hsystemexception.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstring>
#include <stdexcept>

TEST(HSystemException, namesTheObjectTheCallTheNumberAndTheSystemsText)
{
    const HSystemException e("reader monitor", "pthread_cond_broadcast", 22);
    const QString message = e.message();
    const std::string shown = message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("reader monitor"))) << shown;
    EXPECT_TRUE(message.contains(QStringLiteral("pthread_cond_broadcast"))) << shown;
    EXPECT_TRUE(message.contains(QStringLiteral("22"))) << shown;
    // Asks the system for the text instead of spelling it out, as it differs between platforms.
    EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(22)))) << shown;
    EXPECT_EQ(e.code(), HException::Internal);
    EXPECT_TRUE(message.contains(QStringLiteral("Call stack"))) << shown;
}

// Here the object's name holds %2 and the call's %1, which a chain of arg() calls could mistake
// for its own markers.
TEST(HSystemException, keepsPlaceMarkersOfTheNamesAsTheyStand)
{
    const HSystemException e("object %2", "call %1", 1);
    EXPECT_TRUE(e.message().contains(QStringLiteral("object %2")));
    EXPECT_TRUE(e.message().contains(QStringLiteral("call %1")));
}

TEST(HSystemException, isCaughtAsTheProgramsAndTheStandardException)
{
    try {
        throw HSystemException("semaphore", "sem_wait", 4);
    } catch (const HException &e) {
        const HException copy(e);
        EXPECT_EQ(copy.code(), HException::Internal);
        // The copy outlives no handler here, but its text must equal that of the caught object.
        EXPECT_STREQ(copy.what(), e.what());
    }
    EXPECT_THROW(throw HSystemException("semaphore", "sem_wait", 4), std::exception);
}
