// The document tests' fixture of open files and its writer of valid files,
// built into these tests too.
#include "document/files/filefixture.cpp"
