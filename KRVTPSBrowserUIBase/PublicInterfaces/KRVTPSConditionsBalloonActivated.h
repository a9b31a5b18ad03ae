#pragma once

#include "KRVBaseUnknown.h"
#include "KRVTPSBrowserUIBase.h"

// The condition of the headers that act on annotation balloons: 1 when the PLM services
// (MBX component 62) say balloons are activated, 0 for a null object, an object without
// implementation, or without the services. `data` is the condition's own and is not read.
extern "C" KRV_DFC_API int KRVTPSConditionsBalloonActivated(KRVBaseUnknown* object,
                                                            void* data = nullptr);
