// The frames a TFM job reconstructs: every frame of the range line by line,
// each keyed as the frame store keys it, and a range that is none refused
// with both of its values.

#include "compute/tfm/tfmframelist.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(TfmFrameListTest, everyFrameOfTheRangeIsKeyedAsTheStoreKeysIt)
{
    const struct
    {
        const char *what;
        TfmFrameRange range;
        quint64 framesPerLine;
        std::vector<quint64> keys;
    } cases[] = {
        {"one frame", {3, 3, 5, 5}, 10, {35}},
        // Frames 5 to 9 are frames 5 to 9, not the file's first five.
        {"an unencoded file's later frames", {0, 0, 5, 9}, 20, {5, 6, 7, 8, 9}},
        {"two lines of an encoded file", {1, 2, 0, 2}, 4, {4, 5, 6, 8, 9, 10}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<quint64> keys;
        for (const TfmFrameItem &item : buildFrameList(c.range, c.framesPerLine)) {
            keys.push_back(item.key);
            EXPECT_EQ(item.image.size(), 0);
        }
        EXPECT_EQ(keys, c.keys);
    }

    const struct
    {
        const char *what;
        TfmFrameRange range;
        const char *named;
    } refused[] = {
        {"the last index frame before the first", {9, 5, 0, 0}, "from 9 to 5"},
        {"the last scan frame before the first", {0, 0, 7, 6}, "from 7 to 6"},
        {"a scan frame below 0", {0, 0, -1, 3}, "from -1 to 3"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        try {
            buildFrameList(c.range, 10);
            ADD_FAILURE() << "no refusal";
        } catch (const std::invalid_argument &refusal) {
            EXPECT_NE(std::string(refusal.what()).find(c.named), std::string::npos) << refusal.what();
        }
    }
}

} // namespace
