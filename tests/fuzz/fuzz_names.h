// Names of messages and numbers for the fuzzer's log.
#ifndef BRXTREE_FUZZ_NAMES_H
#define BRXTREE_FUZZ_NAMES_H

#include <windows.h>
#include <stdint.h>

#include <string>

std::string hexNumber(uintptr_t value);

// A message's name: BRXM_ and WM_ names, else WM_USER+n or its number.
std::string messageName(UINT message);

// The message with its arguments, as the log shows it.
std::string describeMessage(UINT message, WPARAM wParam, LPARAM lParam);

#endif
