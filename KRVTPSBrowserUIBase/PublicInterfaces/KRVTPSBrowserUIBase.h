#pragma once

// Marks what the library exports to the host and to the other modules.
#define KRV_DFC_API __attribute__((visibility("default")))

// The framework name every class descriptor of the library records.
inline constexpr const char* KRVTPSBrowserUIBaseFramework = "KRVTPSBrowserUIBase";
