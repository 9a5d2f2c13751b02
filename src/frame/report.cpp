#include "frame/library.h"

// Failures show only in results; the reports go nowhere.
void reportFailure(const char *, int, const char *)
{
}
