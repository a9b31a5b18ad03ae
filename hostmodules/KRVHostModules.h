#pragma once

// Marks what the host modules library exports to the shell and the tests.
#define KRV_HOSTMODULES_API __attribute__((visibility("default")))
