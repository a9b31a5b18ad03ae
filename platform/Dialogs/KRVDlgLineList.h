#pragma once

#include <vector>

#include "KRVDialog.h"

// A control that offers lines to choose from (a combo or a selector list). Lines are 0-based;
// the selection is one line or none (-1). The user's choice of a line sends Select.
class KRV_PLATFORM_API KRVDlgLineList : public KRVDialog {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVDlgLineList"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDlgLineList(KRVDialog* parent, const char* name, unsigned int style = 0)
      : KRVDialog(parent, name, style) {}

  int GetLineCount() const { return static_cast<int>(_Lines.size()); }
  // The text of line `index`; empty out of range.
  KRVUnicodeString GetLine(int index) const;
  // Appends a line.
  void SetLine(const KRVUnicodeString& text) { _Lines.push_back(text); }
  void SetLines(const std::vector<KRVUnicodeString>& lines);
  // Removes every line and the selection.
  void ClearLine();
  // The selected line, or -1.
  int GetSelect() const { return _Selected; }
  // Selects a line by program (no notification); out of range selects none.
  void SetSelect(int index);
  // The user chooses line `index`: selects it and sends Select. False out of range.
  bool Choose(int index);

  // KRVDialog
  std::vector<std::string> GetTexts() const override;
  bool HasLines() const override { return true; }
  std::vector<std::string> GetLineTexts() const override;
  HRESULT ChooseLine(int index) override { return Choose(index) ? S_OK : E_INVALIDARG; }

 protected:
  void* GetInterfacePointer(const KRVInterfaceId& iid) override {
    return iid == KRVIid<KRVDlgLineList> ? this : KRVDialog::GetInterfacePointer(iid);
  }

 private:
  std::vector<KRVUnicodeString> _Lines;
  int _Selected = -1;
};

using KRVDlgLineList_var = KRVVar<KRVDlgLineList>;
