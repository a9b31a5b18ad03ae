#pragma once

#include <initializer_list>

#include "KRVComponentBase.h"
#include "KRVIMBXNameServices.h"
#include "KRVITPSGlobalVisu.h"
#include "KRVSettingRepository.h"

// The session-wide services the commands and managers share: the name services, the
// annotation visualization and its settings.
namespace KRVTPSSessionServices {

// The name services (MBX 59), which hold the committed chain of filters; null without them.
inline KRVIMBXNameServices_var NameServices() {
  KRVIMBXNameServices* raw = nullptr;
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXTypeNamesComponent, &raw))) raw = nullptr;
  return KRVIMBXNameServices_var::Adopt(raw);
}

// The annotation visualization services (TPS 0); null without them.
inline KRVITPSGlobalVisu_var GlobalVisu() {
  KRVITPSGlobalVisu* raw = nullptr;
  if (FAILED(KRVTPSInstantiateComponentBase(KRVTPSGlobalVisuComponent, &raw))) raw = nullptr;
  return KRVITPSGlobalVisu_var::Adopt(raw);
}

// Refreshes the annotation visualization for each kind of refresh, in order, over every
// annotation; nothing without the services.
inline void RefreshAnnotations(std::initializer_list<int> kinds) {
  if (KRVITPSGlobalVisu_var visu = GlobalVisu())
    for (int kind : kinds) visu->Refresh(kind, -1);
}

// The settings of the annotation visualization, opened for writing; null when they cannot be.
inline KRVSettingRepository* VisuSettings() {
  constexpr int kWriteAccess = 1;
  return KRVSettingRepository::GetRepository("KRVTPSEditorVisu", 0, kWriteAccess, nullptr);
}

inline void WriteVisuSetting(const char* attribute, int value) {
  if (KRVSettingRepository* repository = VisuSettings()) repository->WriteSetting(attribute, value);
}

}  // namespace KRVTPSSessionServices
