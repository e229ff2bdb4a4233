// Owned texts of the records of this library: copies and releases through the KVTMalloc family,
// tagged with the calling source.
#pragma once

#include "kvtlib/kvtmem.h"

// A copy of text, null for a null text or when memory runs out.
inline char *Copy_Owned_Text(const char *source, const char *text)
{
    return KVTStrdup(source, __LINE__, "null", text);
}

// Frees an owned text and sets the pointer to null.
inline void Free_Owned_Text(const char *source, char *&text)
{
    if (text != nullptr)
        KVTFree(source, __LINE__, "null", text);
    text = nullptr;
}
