#include "support/versioncheck.h"
#include "support/versioncheckscope.h"
#include "support/versionmismatchexception.h"

#include <gtest/gtest.h>

#include <QString>

#include <atomic>
#include <optional>
#include <thread>

namespace {

const QString kNewer = QStringLiteral("The file has been made by a newer version of the software.");
const QString kOlder = QStringLiteral("The file has been made by an older version of the software.");

enum class Scope {
    None,
    Relaxed,
    Strict
};

struct Case
{
    unsigned found;
    unsigned expected;
    Scope scope;
    int code;         // passed to checkVersion
    int expectedCode; // 0: passes
};

// Runs checkVersion in the given scope; the exception when it throws.
std::optional<VersionMismatchException> runCheck(const Case &c)
{
    std::optional<VersionCheckScope> scope;
    if (c.scope != Scope::None)
        scope.emplace(c.scope == Scope::Strict);
    try {
        checkVersion(QStringLiteral("config/scan"), c.found, c.expected, c.code);
    } catch (const VersionMismatchException &e) {
        return e;
    }
    return std::nullopt;
}

const char *scopeName(Scope s)
{
    return s == Scope::None ? "none" : s == Scope::Relaxed ? "relaxed" : "strict";
}

} // namespace

TEST(CheckVersion, table)
{
    const Case cases[] = {
        {3, 3, Scope::None, 0, 0},
        {3, 3, Scope::Relaxed, 0, 0},
        {3, 3, Scope::Strict, 0, 0},
        {0, 0, Scope::Strict, 0, 0},
        {12, 11, Scope::None, 0, 4},
        {12, 11, Scope::Relaxed, 0, 4},
        {12, 11, Scope::Strict, 0, 4},
        {2, 5, Scope::None, 0, 0},
        {2, 5, Scope::Relaxed, 0, 0},
        {2, 5, Scope::Strict, 0, 3},
        {0, 1, Scope::Strict, 0, 3},
        // unsigned comparison: a huge stored version is newer
        {4294967295u, 1, Scope::None, 0, 4},
        {1, 4294967295u, Scope::None, 0, 0},
        {1, 4294967295u, Scope::Strict, 0, 3},
        // the caller's code replaces 3 and 4
        {12, 11, Scope::None, 7, 7},
        {2, 5, Scope::Strict, 4, 4},
        {2, 5, Scope::Strict, -1, -1},
        {2, 5, Scope::Relaxed, 9, 0},
        {5, 5, Scope::Strict, 9, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "found " << c.found << " expected " << c.expected << " scope "
                                        << scopeName(c.scope) << " code " << c.code);
        const auto e = runCheck(c);
        if (c.expectedCode == 0) {
            EXPECT_FALSE(e.has_value());
            continue;
        }
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->code(), c.expectedCode);
        EXPECT_EQ(e->detail(), c.found > c.expected ? kNewer : kOlder);
        EXPECT_TRUE(e->context().isNull());
        EXPECT_EQ(e->message(),
                  QStringLiteral("Wrong version of config/scan: found version %1, expecting %2.")
                      .arg(c.found)
                      .arg(c.expected));
    }
}

TEST(CheckVersion, messageKeepsPlaceMarkersOfWhat)
{
    try {
        checkVersion(QStringLiteral("node %1 %2"), 7, 6, 0);
        FAIL() << "no exception";
    } catch (const VersionMismatchException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Wrong version of node %1 %2: found version 7, expecting 6."));
    }
}

TEST(CheckVersion, caughtAsHException)
{
    try {
        checkVersion(QStringLiteral("file"), 2, 1, 0);
        FAIL() << "no exception";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::FileFormat);
        EXPECT_EQ(QString::fromLocal8Bit(e.what()), e.message());
    }
}

TEST(VersionCheckScope, noScopeIsRelaxed)
{
    EXPECT_FALSE(VersionCheckScope::rejectsOlder());
}

TEST(VersionCheckScope, innermostScopeGoverns)
{
    EXPECT_FALSE(VersionCheckScope::rejectsOlder());
    {
        VersionCheckScope strict(true);
        EXPECT_TRUE(VersionCheckScope::rejectsOlder());
        EXPECT_THROW(checkVersion(QStringLiteral("x"), 1, 2, 0), VersionMismatchException);
        {
            VersionCheckScope relaxed(false);
            EXPECT_FALSE(VersionCheckScope::rejectsOlder());
            EXPECT_NO_THROW(checkVersion(QStringLiteral("x"), 1, 2, 0));
            {
                VersionCheckScope strictAgain(true);
                EXPECT_THROW(checkVersion(QStringLiteral("x"), 1, 2, 0), VersionMismatchException);
            }
            EXPECT_NO_THROW(checkVersion(QStringLiteral("x"), 1, 2, 0));
        }
        EXPECT_TRUE(VersionCheckScope::rejectsOlder());
        EXPECT_THROW(checkVersion(QStringLiteral("x"), 1, 2, 0), VersionMismatchException);
    }
    EXPECT_FALSE(VersionCheckScope::rejectsOlder());
    EXPECT_NO_THROW(checkVersion(QStringLiteral("x"), 1, 2, 0));
}

TEST(VersionCheckScope, otherThreadsScopeDoesNotCount)
{
    VersionCheckScope strict(true);
    bool otherRejects = true;
    bool otherThrew = true;
    std::thread t([&] {
        otherRejects = VersionCheckScope::rejectsOlder();
        try {
            checkVersion(QStringLiteral("x"), 1, 2, 0);
            otherThrew = false;
        } catch (const VersionMismatchException &) {
        }
    });
    t.join();
    EXPECT_FALSE(otherRejects);
    EXPECT_FALSE(otherThrew);
    EXPECT_TRUE(VersionCheckScope::rejectsOlder());

    // A relaxed scope alive in another thread does not relax this one either.
    std::atomic<bool> otherHoldsScope{false};
    std::atomic<bool> checked{false};
    std::thread t2([&] {
        VersionCheckScope relaxed(false);
        otherHoldsScope = true;
        while (!checked)
            std::this_thread::yield();
    });
    while (!otherHoldsScope)
        std::this_thread::yield();
    EXPECT_TRUE(VersionCheckScope::rejectsOlder());
    EXPECT_THROW(checkVersion(QStringLiteral("x"), 1, 2, 0), VersionMismatchException);
    checked = true;
    t2.join();
    EXPECT_TRUE(VersionCheckScope::rejectsOlder());
}

TEST(VersionMismatchException, fromReadyTexts)
{
    const VersionMismatchException zero(QStringLiteral("msg"), QStringLiteral("det"), 0);
    EXPECT_EQ(zero.code(), HException::MissingElement);
    EXPECT_EQ(zero.message(), QStringLiteral("msg"));
    EXPECT_EQ(zero.detail(), QStringLiteral("det"));
    EXPECT_TRUE(zero.context().isNull());

    const VersionMismatchException four(QStringLiteral("msg"), QStringLiteral("det"), 4);
    EXPECT_EQ(four.code(), HException::FileFormat);
}

TEST(VersionMismatchException, defaultCodes)
{
    EXPECT_EQ(VersionMismatchException(QStringLiteral("w"), 9, 8, 0).code(), 4);
    EXPECT_EQ(VersionMismatchException(QStringLiteral("w"), 8, 9, 0).code(), 3);
    EXPECT_EQ(VersionMismatchException(QStringLiteral("w"), 8, 9, 5).code(), 5);
}

TEST(VersionMismatchException, contextSurvivesRethrow)
{
    try {
        try {
            checkVersion(QStringLiteral("cfg"), 3, 2, 0);
        } catch (VersionMismatchException &e) {
            e.setContext(QStringLiteral("loading a.utcfg"));
            throw;
        }
    } catch (const VersionMismatchException &e) {
        EXPECT_EQ(e.context(), QStringLiteral("loading a.utcfg"));
        EXPECT_EQ(e.code(), HException::FileFormat);
        EXPECT_EQ(e.detail(), kNewer);
    }
}
