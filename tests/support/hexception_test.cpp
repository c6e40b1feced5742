/*
 * Checks how HException and HFileException build their texts and how these come out through
 * message() and what(). Internal errors carry a call stack line, the other codes leave the text
 * alone. Further tests throw the exceptions, catch them by a base class and look at copies, since
 * handlers in a program meet them that way.
 */
#include "support/hexception.h"
#include "support/hfileexception.h"
#include "support/stacktrace.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstring>
#include <stdexcept>

namespace {

// Stands for the whole stack: stackTrace() is expected to return this single line whatever depth
// is asked for.
const QString kStackLine = QStringLiteral("(call stack not available)");

} // namespace

TEST(HException, codesOneToFourKeepTheMessage)
{
    for (const HException::Code code :
         {HException::MissingObject, HException::TreeAccess, HException::MissingElement, HException::FileFormat}) {
        // The %1 has to survive, as the text is not a pattern to be filled in.
        const HException e(QStringLiteral("Something %1 failed"), code);
        EXPECT_EQ(e.message(), QStringLiteral("Something %1 failed"));
        EXPECT_EQ(e.code(), code);
        EXPECT_STREQ(e.what(), "Something %1 failed");
    }
}

TEST(HException, codeFiveAppendsPrefixAndStackLine)
{
    const HException e(QStringLiteral("Internal failure"), HException::Internal);
    EXPECT_EQ(e.code(), HException::Internal);
    EXPECT_TRUE(e.message().startsWith(QStringLiteral("Internal failure")));
    // The whole text is compared, which fixes the order: message, line break, prefix, stack line.
    EXPECT_EQ(e.message(), QStringLiteral("Internal failure\nCall stack: ") + kStackLine);
    EXPECT_EQ(stackTrace(10), QStringList(kStackLine));
    EXPECT_EQ(stackTrace(30), QStringList(kStackLine)); // depth not used
}

TEST(HException, whatIsStableAndKeptAlive)
{
    // A letter outside ASCII shows that what() converts to the local 8-bit encoding.
    const HException e(QStringLiteral("Datei \u00e4rger"), HException::TreeAccess);
    const char *first = e.what();
    // Copied before the second call of what(), which may replace the bytes that the first pointer
    // refers to.
    const std::string copy(first);
    const char *second = e.what();
    EXPECT_EQ(std::string(second), copy);
    EXPECT_EQ(QByteArray(second), QStringLiteral("Datei \u00e4rger").toLocal8Bit());
    // The bytes of the latest call live as long as the exception.
    EXPECT_STREQ(second, copy.c_str());
}

TEST(HException, caughtAsStandardExceptionAndCopied)
{
    try {
        throw HException(QStringLiteral("thrown"), HException::MissingElement);
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "thrown");
        // Catching by reference keeps the thrown object whole, so the cast finds its real type;
        // caught by value, just the std::exception part would be left.
        const auto *h = dynamic_cast<const HException *>(&e);
        ASSERT_NE(h, nullptr);
        const HException copy(*h);
        EXPECT_EQ(copy.code(), HException::MissingElement);
        EXPECT_EQ(copy.message(), QStringLiteral("thrown"));
    }
}

namespace {

// Changes message() alone, so that any difference in what() must come from there.
class PrefixedException : public HException
{
public:
    using HException::HException;
    QString message() const override { return QStringLiteral("prefix: ") + HException::message(); }
};

} // namespace

// what() has to ask message() when called; a text fixed by the base constructor would lack the
// prefix, because overrides of a derived class are not active yet at that time.
TEST(HException, whatUsesVirtualMessage)
{
    const PrefixedException e(QStringLiteral("body"), HException::MissingObject);
    EXPECT_STREQ(e.what(), "prefix: body");
}

// Both arguments contain place markers. Filling them in one after the other with QString::arg()
// would put the detail in place of the %1 of the file name.
TEST(HFileException, codeFourWithFileNameAndDetail)
{
    const HFileException e(QStringLiteral("/data/scan %1.utdata"), QStringLiteral("bad header %2"));
    EXPECT_EQ(e.code(), HException::FileFormat);
    EXPECT_EQ(e.message(), QStringLiteral("Error in file /data/scan %1.utdata: bad header %2"));
    const int name = e.message().indexOf(QStringLiteral("/data/scan"));
    const int detail = e.message().indexOf(QStringLiteral("bad header"));
    // indexOf() gives -1 for a missing text, so this comes before comparing the positions.
    EXPECT_GE(name, 0);
    EXPECT_GT(detail, name);
    EXPECT_EQ(QString::fromLocal8Bit(e.what()), e.message());
}

TEST(HFileException, caughtAsHException)
{
    // A handler for the base class still gets the file's name and the detail through the message.
    try {
        throw HFileException(QStringLiteral("a.utcfg"), QStringLiteral("truncated"));
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::FileFormat);
        EXPECT_TRUE(e.message().contains(QStringLiteral("a.utcfg")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("truncated")));
    }
}
