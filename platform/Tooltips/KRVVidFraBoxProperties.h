#pragma once

#include <string>

#include "KRVVar.h"

// The properties a box is created with: its title, its style bits, its dialog type and its life
// cycle (the host's values).
class KRV_PLATFORM_API KRVVidFraBoxProperties : public KRVInterface<KRVVidFraBoxProperties> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVVidFraBoxProperties"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVVidFraBoxProperties(std::string title, unsigned int style)
      : _Title(std::move(title)), _Style(style) {}

  void SetDialogType(int type) { _DialogType = type; }
  void SetDialogLifeCycle(int lifeCycle) { _LifeCycle = lifeCycle; }

  const std::string& GetTitle() const { return _Title; }
  unsigned int GetStyle() const { return _Style; }
  int GetDialogType() const { return _DialogType; }
  int GetDialogLifeCycle() const { return _LifeCycle; }

 private:
  std::string _Title;
  unsigned int _Style;
  int _DialogType = 0;
  int _LifeCycle = 0;
};

using KRVVidFraBoxProperties_var = KRVVar<KRVVidFraBoxProperties>;
