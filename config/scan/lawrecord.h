#pragma once

#include <QVector>

#include <cstdint>

// The element laws of one beam, as the acquisition takes them: per side a
// shift, the side's used element count and first element, and one delay per
// element of the side's probe (0 for an element that does not take part);
// then a word the producer sets. Every field is an eight-byte word.
struct LawRecordHalf
{
    std::int64_t shift = 0;
    std::int64_t usedElements = 0;
    std::int64_t firstElement = 0;
    QVector<std::int64_t> delays;
};

struct LawRecord
{
    LawRecordHalf transmit;
    LawRecordHalf receive;
    std::int64_t value = 0;
};

static_assert(sizeof(LawRecordHalf) == 4 * 8, "a law record half is four words");
static_assert(sizeof(LawRecord) == 9 * 8, "a law record is nine words");

using LawRecords = QVector<LawRecord>;
