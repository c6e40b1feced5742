// The memory a TFM job would take, weighed before it allocates: every table,
// image and per-frame buffer, held at the largest figure rather than
// wrapping.

#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "compute/tfm/tfmmemoryestimate.h"
#include "config/tfm/tfmsetup.h"

#include "tfmtestelements.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TfmSetup setupOf(const TfmBox &box, const TfmElementSet &elements, int models)
{
    PathDelayModel::Models list;
    QVector<QVector<int>> pairLists;
    for (int i = 0; i < models; ++i) {
        list.push_back(makeDelayModel(false, PathLegs({5.9, 5.9}), 0.0, 0.0, 0.0, 50.0, &elements));
        pairLists.append(QVector<int>{0});
    }
    return TfmSetup(box, elements, QVector<int>(elements.size(), 0), list, pairLists);
}

TfmElementSet lineOf(int count)
{
    QVector<TfmElement> elements;
    for (int i = 0; i < count; ++i)
        elements.append(TfmElement{QPointF(0.5 * i, 0.0), QPointF(0.5 * i + 0.1, 0.0), i, i});
    return TfmElementSet(elements, tfm_test::allActive());
}

TEST(TfmMemoryEstimateTest, theEstimateCountsEveryTableImageAndFrameBuffer)
{
    constexpr quint64 kGiB = quint64(1) << 30;
    // 4 x 5 points, 9 pairs, two modes.
    const TfmSetup small = setupOf(TfmBox(0.0, 2.5, 5.0, 7.0, 0.5, 0.5), lineOf(3), 2);
    // 1024 x 1024 points and 4096 pairs: 8 GiB of table.
    const TfmSetup large = setupOf(TfmBox(0.0, 1024.0, 5.0, 1029.0, 1.0, 1.0), lineOf(64), 1);
    const struct
    {
        const char *what;
        const TfmSetup &setup;
        TfmJobSize size;
        quint64 bytes;
    } cases[] = {
        // 720 of tables, 800 of images, 9 x 100 samples at 10 bytes, 4 thread images.
        {"small", small, {10, 9, 100, 4}, 720 + 800 + 9000 + 320},
        {"no frame, no thread", small, {0, 0, 0, 0}, 720 + 80},
        {"the tables kept from the last job", small, {10, 9, 100, 4, true}, 800 + 9000 + 320},
        {"the large table", large, {0, 4096, 2048, 8}, 8 * kGiB + 4096ull * 2048 * 10 + 8ull * 4 * 1024 * 1024},
        {"frames past any memory", small, {quint64(1) << 62, 9, 100, 4}, std::numeric_limits<quint64>::max()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tfmJobMemoryEstimate(tfmTableShapeOf(c.setup), c.size), c.bytes);
    }
}

} // namespace
