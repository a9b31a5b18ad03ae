#pragma once

#include <string>

#include "KRVCommandHeader.h"
#include "KRVFrmEditor.h"

// A check header: a button of a toolbar or a menu that stays pressed or not. Its state lives in
// a setting repository, one integer attribute per workbench, named after the header's setting:
// "<setting>_<workbench>", the checked value when pressed, the unchecked value when not (an
// absent attribute is unchecked). Clicking it writes the other value for the current workbench,
// which the repository publishes to its subscribers like any other write.
//
// A header belongs to the editor that was current when it was made. Its framework and resource
// files are what a derived header names for itself.
class KRV_PLATFORM_API KRVDfuHeaderCheckPreference
    : public KRVInterface<KRVDfuHeaderCheckPreference, KRVCommandHeader> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVDfuHeaderCheckPreference"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // `headerId` is the header's command name, `style` the host's style bits.
  KRVDfuHeaderCheckPreference(const KRVString& headerId, const KRVString& repository,
                              const KRVString& setting, int uncheckedValue, int checkedValue,
                              unsigned int style);

  // A new header like this one; an acquired pointer.
  virtual KRVCommandHeader* Clone();
  // The framework that declares the header.
  virtual const char* GetFW() const;
  // Its resource files, the most specific first; null past the last.
  virtual const char* GetResourceFile(int index) const;

  const KRVString& GetRepositoryName() const { return _Repository; }
  const KRVString& GetSettingName() const { return _Setting; }
  int GetUncheckedValue() const { return _UncheckedValue; }
  int GetCheckedValue() const { return _CheckedValue; }
  unsigned int GetStyle() const { return _Style; }
  // The attribute that holds the state in the current workbench.
  std::string GetStateAttribute() const;
  bool IsChecked() const;

  // The user clicks it: the state of the current workbench flips ("ToggleHeader", identifier,
  // "on" or "off" in the journal). The repository is created when the host has none.
  HRESULT Toggle();
  HRESULT SetChecked(bool checked);
  // A check header starts no command: a click toggles it.
  HRESULT StartCommand() override;

 protected:
  // A header built from `original`: its identifier and, when it is a check header, its
  // repository, setting, values and style; it belongs to the current editor.
  explicit KRVDfuHeaderCheckPreference(KRVCommandHeader* original);
  ~KRVDfuHeaderCheckPreference() override = default;

  // The editor the header belongs to, or null; kept alive by the header.
  KRVFrmEditor* _Editor;

 private:
  KRVFrmEditor_var _pEditorHeld;
  KRVString _Repository;
  KRVString _Setting;
  int _UncheckedValue = 0;
  int _CheckedValue = 1;
  unsigned int _Style = 0;
};

using KRVDfuHeaderCheckPreference_var = KRVVar<KRVDfuHeaderCheckPreference>;
