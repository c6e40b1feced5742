// Texts composed at every call from what the object holds: the number of an
// element of a series and the side of a channel; and the flag that is
// invalid when set.
#include "param/catalogue/flaglabelledvalue.h"
#include "param/catalogue/indexedelement.h"
#include "param/catalogue/rejectedwhensetflag.h"

#include "param/catalogue/editflags.h"
#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"

namespace {

using namespace hmi::param;
using ComposedTextsTest = ParamTreeTest;

// The position counts from 0 and the texts from 1, so position 9 reads 10. The last case is the
// largest qint32: adding one in 32 bits would overflow, so the expected 2147483648 requires a
// wider sum.
TEST_F(ComposedTextsTest, anElementsTextsCarryItsPositionPlusOne)
{
    ParamLocker locker;
    Parameter::IndexedElement element(root(), QStringLiteral("element"));
    const struct
    {
        qint32 position;
        const char *number;
    } cases[] = {{0, "1"}, {9, "10"}, {2147483646, "2147483647"}, {2147483647, "2147483648"}};
    for (const auto &c : cases) {
        element.setPosition(c.position);
        for (const QString &text :
             {element.displayName(), element.translatedSecondText(), element.translatedThirdText()}) {
            // The number may end the text or stand between spaces, which leaves the wording free.
            EXPECT_TRUE(text.endsWith(QLatin1String(c.number))
                        || text.contains(QLatin1Char(' ') + QLatin1String(c.number) + QLatin1Char(' ')))
                << qPrintable(text);
            // A remaining placeholder would mean that the number was not filled in.
            EXPECT_FALSE(text.contains(QLatin1String("%1"))) << qPrintable(text);
        }
        // The description is the one text that must stay free of the number.
        EXPECT_FALSE(element.descriptionText().contains(QLatin1String(c.number)));
    }
    EXPECT_EQ(element.version(), 2u);
    EXPECT_EQ(EditFlags(element.extraFlags()),
              EditFlags(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData));
    EXPECT_EQ(Parameter::IndexedElement::typeName(), QStringLiteral("Parameter::IndexedElement"));
}

// The label takes the short word, the other two the long one; a change of
// side shows at the next call.
template <typename Value>
void expectTextsFollowTheSide(Value &value)
{
    // Expects a value that starts on the transmitting side. The texts are copied into the array
    // before the side changes, so the two sets can be compared afterwards.
    const QString transmitting[] = {value.displayName(), value.translatedSecondText(), value.translatedThirdText()};
    value.setTransmitting(false);
    const QString receiving[] = {value.displayName(), value.translatedSecondText(), value.translatedThirdText()};
    EXPECT_TRUE(transmitting[0].contains(QLatin1String("Tx"))) << qPrintable(transmitting[0]);
    EXPECT_TRUE(receiving[0].contains(QLatin1String("Rx"))) << qPrintable(receiving[0]);
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(transmitting[i].contains(QLatin1String("transmitter"))) << qPrintable(transmitting[i]);
        EXPECT_TRUE(receiving[i].contains(QLatin1String("receiver"))) << qPrintable(receiving[i]);
    }
    // Guards against the same phrase being used for both longer texts, which the word checks above
    // would not notice.
    EXPECT_NE(transmitting[1], transmitting[2]) << "two phrases";
    // Puts the side back, which also lets the caller go on with the value in its first state.
    value.setTransmitting(true);
    EXPECT_EQ(value.displayName(), transmitting[0]);
}

// Runs the same text check on both classes, which share their flags but differ in decimals, 1
// against 2. That share is still transmitting afterwards depends on the helper restoring the side;
// the last object shows that the constructor's flag is also taken when it is false.
TEST_F(ComposedTextsTest, aSideValueNamesItsSide)
{
    ParamLocker locker;
    Parameter::FlagLabelledValue share(root(), QStringLiteral("share"), true);
    Parameter::FlagLabelledValueAlt length(root(), QStringLiteral("length"), true);
    expectTextsFollowTheSide(share);
    expectTextsFollowTheSide(length);
    const EditFlags flags(EditableInModeOne | EditableInModeTwo | EditorBinding | EditableWithAcquisitionData);
    EXPECT_EQ(EditFlags(share.extraFlags()), flags);
    EXPECT_EQ(EditFlags(length.extraFlags()), flags);
    EXPECT_EQ(share.decimals(), 1);
    EXPECT_EQ(length.decimals(), 2);
    EXPECT_TRUE(share.isTransmitting());
    Parameter::FlagLabelledValue receiving(root(), QStringLiteral("receiving"), false);
    EXPECT_FALSE(receiving.isTransmitting());
}

TEST_F(ComposedTextsTest, aFlagThatMustNotBeSetIsInvalidSet)
{
    ParamLocker locker;
    Parameter::RejectedWhenSetFlag flag(root(), QStringLiteral("flag"));
    // Made from a literal so that the string is not null, since a null string is taken as no wish
    // for a message.
    QString message(QLatin1String(""));
    EXPECT_TRUE(flag.isValid(&message)) << qPrintable(message);
    flag.setValue(true);
    // The message is filled only now, as the flag has just been set; the two calls after it show
    // that the verdict is the same whether the message pointer is null or points to a null string.
    EXPECT_FALSE(flag.isValid(&message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(flag.isValid(nullptr)) << "without a message wanted";
    QString unwanted;
    EXPECT_FALSE(flag.isValid(&unwanted));
    EXPECT_TRUE(unwanted.isNull()) << "a null text gets no message";
    // Clearing the flag makes it valid again, so the verdict follows the current value and not an
    // earlier one.
    flag.setValue(false);
    EXPECT_TRUE(flag.isValid(nullptr));
}

} // namespace
