// The paths a parameter drag carries to the measurement table, written and
// read back; lists that run short or claim more than they hold leave the
// reader's paths as they were.
#include "param/model/parampathpayload.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using hmi::param::ParamPathPayload;

TEST(ParamPathPayloadTest, pathsReadBackAndShortOrOversizedListsLeaveThePathsAsTheyWere)
{
    const QStringList paths = {QStringLiteral("files/file_1/config/part"), QString(), QStringLiteral("a")};
    QStringList read;
    ASSERT_TRUE(ParamPathPayload::fromBytes(ParamPathPayload::toBytes(paths), read));
    EXPECT_EQ(read, paths);
    EXPECT_EQ(ParamPathPayload::toBytes({QStringLiteral("a")}).toHex(),
              QByteArray("000000010000000200"
                         "61"));

    const QStringList kept = {QStringLiteral("kept")};
    const char *const refused[] = {
        "",
        "000000",
        "ffffffff",               // 2^32 - 1 paths
        "40000000 00000000",      // more paths than four bytes each could hold
        "00000002 00000002 0061", // one of two paths
        "00000001 00000004 0061", // a path cut short
    };
    for (const char *hex : refused) {
        QStringList paths2 = kept;
        EXPECT_FALSE(ParamPathPayload::fromBytes(QByteArray::fromHex(hex), paths2)) << hex;
        EXPECT_EQ(paths2, kept) << hex;
    }
}

} // namespace
