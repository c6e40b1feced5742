#pragma once

#include <vector>

struct StLayoutContext;

// The view type a layout item's requested type becomes for the file it is
// loaded for: a file with acquisition data, a configuration-only file
// without encoders, or one with encoders each have their own table. An id
// outside the chosen table is kept.
namespace viewtypetranslation {

enum class Table {
    data,
    unencodedSetup,
    encodedSetup
};

Table tableFor(const StLayoutContext &context);
// The ids the table is defined for: 0 up to this count - 1.
int tableSize(Table table);
// The table's entry for the id; the id itself outside the table.
int translate(Table table, int requested);
int translateViewType(int requested, const StLayoutContext &context);

} // namespace viewtypetranslation
