#include "layout/viewframe/viewtypetranslation.h"

#include "layout/records/stlayoutcontext.h"

#include "param/enums/viewtype.h"

#include <array>

namespace viewtypetranslation {

namespace {

// Every type a file can show is shown as it was requested: no view type
// yet stands in for another on any kind of file. The tables keep their
// ranges (up to the cursor projection, and up to the beam top table on an
// encoded set-up) so that a type that does is one entry to change.
template <size_t N>
constexpr std::array<int, N> shownAsRequested()
{
    std::array<int, N> table{};
    for (size_t id = 0; id < N; ++id)
        table[id] = int(id);
    return table;
}

constexpr std::array<int, 28> kDataTable = shownAsRequested<28>();
constexpr std::array<int, 28> kUnencodedSetupTable = kDataTable;
constexpr std::array<int, 26> kEncodedSetupTable = shownAsRequested<26>();
static_assert(kDataTable.back() == CursorProjectionTopViewType && kEncodedSetupTable.back() == BeamTopTableViewType,
              "the tables end at the types they reach");

template <size_t N>
int lookUp(const std::array<int, N> &table, int requested)
{
    return requested >= 0 && requested < int(N) ? table[size_t(requested)] : requested;
}

} // namespace

Table tableFor(const StLayoutContext &context)
{
    if (!context.configOnly)
        return Table::data;
    return context.encoderSetup <= 0 ? Table::unencodedSetup : Table::encodedSetup;
}

int tableSize(Table table)
{
    switch (table) {
    case Table::data:
        return int(kDataTable.size());
    case Table::unencodedSetup:
        return int(kUnencodedSetupTable.size());
    case Table::encodedSetup:
        return int(kEncodedSetupTable.size());
    }
    return 0;
}

int translate(Table table, int requested)
{
    switch (table) {
    case Table::data:
        return lookUp(kDataTable, requested);
    case Table::unencodedSetup:
        return lookUp(kUnencodedSetupTable, requested);
    case Table::encodedSetup:
        return lookUp(kEncodedSetupTable, requested);
    }
    return requested;
}

int translateViewType(int requested, const StLayoutContext &context)
{
    return translate(tableFor(context), requested);
}

} // namespace viewtypetranslation
