#pragma once

#include <string>
#include <string_view>

#include "KRVExport.h"
#include "KRVUnicodeString.h"

// The wide strings the model hands out: allocated by the model, owned by the caller, who frees
// each exactly once with KRVFreeWideString. The stand-in keeps the buffers it gave out, so a test
// sees what was not freed; freeing a buffer it does not know (twice, or never given) does nothing
// but journal "FreeUnknownWideString".
KRV_PLATFORM_API wchar_t* KRVAllocWideString(std::string_view utf8);
KRV_PLATFORM_API void KRVFreeWideString(wchar_t* text);
// Buffers given out and not yet freed.
KRV_PLATFORM_API long KRVLiveWideStringCount();

// The text of a wide string (null gives an empty text). A code point that is not a Unicode
// scalar value becomes U+FFFD.
KRV_PLATFORM_API KRVUnicodeString KRVUnicodeFromWide(const wchar_t* text);
