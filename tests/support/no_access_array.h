// An array of records laid out so that the record after the last lies in
// a page of no access: code that reads one more faults at once.
#ifndef BRXTREE_TEST_NO_ACCESS_ARRAY_H
#define BRXTREE_TEST_NO_ACCESS_ARRAY_H

#include <windows.h>

#include <stddef.h>

template <typename Record>
class ArrayBeforeNoAccess {
public:
    explicit ArrayBeforeNoAccess(size_t count)
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        size_t bytes = sizeof(Record) * count;
        size_t pages = (bytes + info.dwPageSize - 1) / info.dwPageSize;
        base = (char *)VirtualAlloc(nullptr, (pages + 1) * info.dwPageSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        DWORD old;
        VirtualProtect(base + pages * info.dwPageSize, info.dwPageSize, PAGE_NOACCESS, &old);
        records = (Record *)(base + pages * info.dwPageSize - bytes);
    }
    ~ArrayBeforeNoAccess() { VirtualFree(base, 0, MEM_RELEASE); }
    ArrayBeforeNoAccess(const ArrayBeforeNoAccess &) = delete;
    ArrayBeforeNoAccess &operator=(const ArrayBeforeNoAccess &) = delete;

    Record *records;

private:
    char *base;
};

#endif
