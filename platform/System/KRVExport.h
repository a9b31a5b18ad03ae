#pragma once

// Symbols of the stand-in platform that the library and the shell may call.
#define KRV_PLATFORM_API __attribute__((visibility("default")))
