/*
 * Keeps one process-wide counter, raised atomically because several threads may note calls.
 */
#include "frame/callouts.h"

namespace {

volatile LONG callouts;

}  // namespace

void noteCallout()
{
    InterlockedIncrement(&callouts);
}

LONG calloutsNoted()
{
    return callouts;
}
