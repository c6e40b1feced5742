// The invalid-value exception: its texts by reason and name, the free-text
// form, and copies that keep what was thrown.

#include "config/invalidvalueexception.h"

#include <gtest/gtest.h>

namespace {

TEST(InvalidValueException, tellsItsReasonItsItemAndItsFreeText)
{
    // Reason 4 comes with an empty name here, which leaves the bare reason text with no brackets
    // after it.
    const InvalidValueException tooFew(InvalidValueException::TooFewPointsReason, QString());
    EXPECT_EQ(tooFew.code(), HException::TreeAccess);
    EXPECT_EQ(tooFew.reason(), 4u);
    EXPECT_TRUE(tooFew.namePart().isEmpty());
    EXPECT_EQ(tooFew.fullText(), tooFew.reasonText(4));
    EXPECT_EQ(tooFew.message(), tooFew.fullText());

    const InvalidValueException named(InvalidValueException::OutOfRangeReason, QStringLiteral("gain"));
    // A name is added in brackets after a space, so for reason 1 the text ends in " (gain)".
    EXPECT_EQ(named.fullText(), named.reasonText(1) + QStringLiteral(" (gain)"));
    // what() hands out bytes in the local 8-bit encoding, so they are decoded the same way before
    // the comparison.
    EXPECT_EQ(QString::fromLocal8Bit(named.what()), named.fullText());

    // The free-text form takes reason 5, which has no text of its own, so its message is the
    // detail as given.
    const InvalidValueException free(QStringLiteral("the text"));
    EXPECT_EQ(free.reason(), 5u);
    EXPECT_TRUE(free.name().isEmpty());
    EXPECT_EQ(free.detail(), QStringLiteral("the text"));
    EXPECT_EQ(free.message(), QStringLiteral("the text"));

    // Codes beyond the reasons, and those without a text of their own, share
    // the default text.
    EXPECT_EQ(tooFew.reasonText(0), tooFew.reasonText(99));
    EXPECT_EQ(tooFew.reasonText(5), tooFew.reasonText(99));
    // Reasons 1 to 4 must differ from the default text; whether they differ from one another is
    // not checked.
    for (quint32 reason = 1; reason <= 4; ++reason)
        EXPECT_NE(tooFew.reasonText(reason), tooFew.reasonText(99)) << reason;
}

TEST(InvalidValueException, aCopyKeepsItsFieldsAndItsMessage)
{
    // One case per constructor, so a copy is checked once with a name and once with a detail.
    const InvalidValueException cases[] = {
        InvalidValueException(InvalidValueException::MissingValueReason, QStringLiteral("velocity")),
        InvalidValueException(QStringLiteral("free")),
    };
    for (const InvalidValueException &original : cases) {
        SCOPED_TRACE(original.message().toStdString());
        try {
            throw InvalidValueException(original);
        } catch (const HException &caught) {
            // The throw copies the original, and catching by reference to the base keeps the copy
            // whole. Caught by value it would be cut down to the base, and this cast would give
            // null.
            const auto *copy = dynamic_cast<const InvalidValueException *>(&caught);
            ASSERT_NE(copy, nullptr) << "caught as the program's exception";
            EXPECT_EQ(copy->reason(), original.reason());
            EXPECT_EQ(copy->name(), original.name());
            EXPECT_EQ(copy->detail(), original.detail());
            EXPECT_EQ(copy->message(), original.message());
            EXPECT_EQ(copy->code(), HException::TreeAccess);
        }
    }
}

} // namespace
