#pragma once

namespace corpuswriter {

// The program's preferences around one writer of mixed trees, which read
// them: gone after it, so that the writers after it make their own.
class WriterPreferences
{
public:
    WriterPreferences();
    ~WriterPreferences();
    WriterPreferences(const WriterPreferences &) = delete;
    WriterPreferences &operator=(const WriterPreferences &) = delete;
};

} // namespace corpuswriter
