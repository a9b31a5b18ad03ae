#pragma once

// What the importer library exports; everything else stays inside it.
#define KRV_IMPORTER_API __attribute__((visibility("default")))
