/*
 * Keeps the pressed state of a check header in a setting repository and reads it again at each
 * query, so the header itself holds no state to go stale. A click runs from StartCommand through
 * Toggle, which asks IsChecked and writes the opposite with SetChecked. Reading and writing both
 * name the attribute through GetStateAttribute, so they meet on the same one, and a change of
 * workbench changes the state shown.
 */
#include "KRVDfuHeaderCheckPreference.h"

#include <iterator>

#include "KRVFrmContext.h"
#include "KRVJournal.h"
#include "KRVSettingRepository.h"

namespace {
constexpr const char* kResourceFiles[] = {"KRVCheckHeader"};
}  // namespace

const KRVMetaObject& KRVDfuHeaderCheckPreference::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVDfuHeaderCheckPreference", KRVCommandHeader::MetaObject(), "KRVFrame");
  return meta;
}

// Library and command class stay empty because a click toggles the setting instead of starting a
// command. _Editor must stay declared before _pEditorHeld, which is initialized from it.
KRVDfuHeaderCheckPreference::KRVDfuHeaderCheckPreference(const KRVString& headerId,
                                                         const KRVString& repository,
                                                         const KRVString& setting,
                                                         int uncheckedValue, int checkedValue,
                                                         unsigned int style)
    : KRVInterface(headerId, "", ""),
      _Editor(KRVFrmEditor::GetCurrentEditor()),
      _pEditorHeld(_Editor),
      _Repository(repository),
      _Setting(setting),
      _UncheckedValue(uncheckedValue),
      _CheckedValue(checkedValue),
      _Style(style) {}

KRVDfuHeaderCheckPreference::KRVDfuHeaderCheckPreference(KRVCommandHeader* original)
    : KRVInterface(original ? original->GetID() : KRVString(),
                   original ? original->GetLibraryName() : KRVString(),
                   original ? original->GetCommandClassName() : KRVString()),
      _Editor(KRVFrmEditor::GetCurrentEditor()),
      _pEditorHeld(_Editor) {
  // An original that is null or no check header skips this block, leaving empty names and the
  // default values 0 and 1.
  if (KRVDfuHeaderCheckPreference_var check{original}) {
    _Repository = check->_Repository;
    _Setting = check->_Setting;
    _UncheckedValue = check->_UncheckedValue;
    _CheckedValue = check->_CheckedValue;
    _Style = check->_Style;
  }
}

KRVCommandHeader* KRVDfuHeaderCheckPreference::Clone() {
  // The copy belongs to the editor current now, not to this header's. A derived class must
  // override Clone to get its own type back.
  return new KRVDfuHeaderCheckPreference(this);
}

const char* KRVDfuHeaderCheckPreference::GetFW() const {
  return "KRVFrame";
}

const char* KRVDfuHeaderCheckPreference::GetResourceFile(int index) const {
  const int count = static_cast<int>(std::size(kResourceFiles));
  return index >= 0 && index < count ? kResourceFiles[index] : nullptr;
}

std::string KRVDfuHeaderCheckPreference::GetStateAttribute() const {
  const KRVFrmContext* context = KRVFrmContext::GetContext();
  // Setting "Grid" in workbench "Part" gives "Grid_Part"; without a context the name ends at the
  // underscore, "Grid_".
  return _Setting.Std() + "_" + (context ? context->GetWorkbenchName().Std() : std::string());
}

bool KRVDfuHeaderCheckPreference::IsChecked() const {
  const KRVSettingRepository* repository = KRVSettingRepository::GetRepository(_Repository.Std());
  // This preset stands when there is no repository. With values 0 and 1, a stored 5 also counts as
  // unchecked, and the next toggle writes 1.
  int value = _UncheckedValue;
  if (repository) repository->ReadSetting(GetStateAttribute().c_str(), value);
  return value == _CheckedValue;
}

HRESULT KRVDfuHeaderCheckPreference::SetChecked(bool checked) {
  // Journaled before the write, so the line appears even when the write's result is a failure.
  KRVJournal::Record("ToggleHeader", GetID().Std(), checked ? "on" : "off");
  return KRVSettingRepository::Create(_Repository.Std())
      .WriteSetting(GetStateAttribute().c_str(), checked ? _CheckedValue : _UncheckedValue);
}

HRESULT KRVDfuHeaderCheckPreference::Toggle() {
  return SetChecked(!IsChecked());
}

HRESULT KRVDfuHeaderCheckPreference::StartCommand() {
  return Toggle();
}
