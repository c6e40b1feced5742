#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

// Suites that show real windows: they run on the X server that test.sh
// starts, and draw in the Fusion style so that their pictures and metrics do
// not follow whatever style the desktop would pick.
namespace RealWindows {

inline bool available()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

constexpr const char *kSkipReason = "shows real windows: ctest runs it on the X server of test.sh";

// Sets the Fusion style for a suite and puts the style before it back when
// the suite ends (SetUpTestSuite and TearDownTestSuite).
class FusionStyle
{
public:
    static void apply()
    {
        savedStyle() = QApplication::style()->objectName();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    static void restore() { QApplication::setStyle(QStyleFactory::create(savedStyle())); }

private:
    static QString &savedStyle()
    {
        static QString style;
        return style;
    }
};

// A fixture on Base for suites of nothing but real windows: the Fusion style
// for the suite, and each test skipped, Base's set-up and tear-down with it,
// where there is no X server.
template <class Base>
class Fixture : public Base
{
protected:
    static void SetUpTestSuite() { FusionStyle::apply(); }
    static void TearDownTestSuite() { FusionStyle::restore(); }

    void SetUp() override
    {
        if (!available())
            GTEST_SKIP() << kSkipReason;
        Base::SetUp();
    }

    void TearDown() override
    {
        if (available())
            Base::TearDown();
    }
};

} // namespace RealWindows
