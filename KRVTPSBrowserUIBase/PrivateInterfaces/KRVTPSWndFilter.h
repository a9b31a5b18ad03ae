#pragma once

#include <string>

#include "KRVFrmDialog.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVListValKRVUnicodeString.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVTPSFilter.h"

class KRVDlgCheckButton;
class KRVDlgCombo;
class KRVDlgEditor;
class KRVDlgFrame;
class KRVDlgRadioButton;
class KRVIMBXNameServices;
class KRVTPSCmdFilter;

// The dialog of the filter command, "Filter_Wnd": a criterion in the choice list, a detail
// (type, supertype, operator, view or capture) in the detail list, a value in the editor, how
// the new filter combines with the current chain and whether groups are shown. Apply adds the
// filter to the current chain, OK applies and commits, Cancel or the window's close restore the
// committed chain and the visibility saved at the first Apply. When it opens, after each Apply
// and whenever the annotation lists change, it describes the chain and counts what it keeps in
// a blocking information box.
//
// It offers only what the session can use: the choice list loses "By value" when no annotation
// carries a value, "By view" and "By capture" without views or captures, "Default tolerances"
// without one. Its texts come from its resource file "KRVTPSWndFilter" (a missing choice text
// takes the built-in one at its place) and from the catalog of the same name.
class KRV_DFC_API KRVTPSWndFilter : public KRVFrmDialog {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr unsigned int DialogStyle = 0x1002C00;
  static constexpr unsigned int FrameStyle = 0xC0000;
  static constexpr unsigned int ListStyle = 0x40000;
  static constexpr unsigned int EditorStyle = 0x20000;
  static constexpr unsigned int NotifyStyle = 0x4004000;
  // What GetChoice answers for a line that matches none of the choices' texts.
  static constexpr KRVTPSFilterChoice NoChoice = static_cast<KRVTPSFilterChoice>(-1);

  explicit KRVTPSWndFilter(KRVDialog* parent);

  // Level 0: "KRVTPSWndFilter"; higher levels are the base class's.
  KRVString GetResourceFilename(int level = 0) const override;

  // The command that drives the dialog (not owned); null detaches it.
  void SetCommand(KRVTPSCmdFilter* command) { _pCmd = command; }
  KRVTPSCmdFilter* GetCommand() const { return _pCmd; }

  // What the filter command reads to build a filter.
  // The choice of the selected line: the last choice whose text it is; NoChoice for none.
  KRVTPSFilterChoice GetChoice() const;
  // The selected detail line; empty without one.
  KRVUnicodeString GetDetail() const;
  // The editor's number; 0.0 when its text is not one.
  double GetValue() const;
  // True with the number when the editor's whole text is one finite number.
  bool ReadValue(double& value) const;
  // 1 when groups are shown, else 0.
  int GetGroup() const;
  // 2 union, 1 refine, 0 none.
  int GetMode() const;

  // Selects a criterion by program.
  void SelectChoice(int choice);
  // Rebuilds the type and supertype names from the session's annotations.
  void BuildNameLists();
  // Refills the choice list, describes the chain and counts what it keeps.
  void Refresh();
  // Shows the description and the counts in a blocking information box.
  void ShowInformation(bool hasFilter, const KRVUnicodeString& description, int total, int kept,
                       int defaults);

  // The text of a choice's line: its resource value, else the built-in text at its place.
  KRVUnicodeString ChoiceText(int choice) const;
  const KRVListValKRVUnicodeString& TypeNames() const { return _TypeNames; }
  const KRVListValKRVUnicodeString& SuperTypeNames() const { return _SuperTypeNames; }
  bool IsValueAvailable() const { return _ValueAvailable; }

 protected:
  ~KRVTPSWndFilter() override;

 private:
  void Build();
  void BuildNameList(const char* kind);
  void OrderNames(const char* kind);
  void FillChoiceList();
  void RemoveUnavailableChoices(std::vector<KRVUnicodeString>& lines);
  void FillDetailList(const char* kind);
  // Views of every listed set of the update manager; false when a set is not listed or its
  // views cannot be read, or when there is none.
  bool ListAllViews(KRVListValKRVBaseUnknown_var& list);
  // Captures of the listed sets of the update manager; false when there is none.
  bool ListAllCaptures(KRVListValKRVBaseUnknown_var& list);

  void OnApply();
  void OnOK();
  void OnCancel();
  void OnChoiceSelect();
  void OnDetailSelect();

  KRVTPSCmdFilter* _pCmd = nullptr;
  KRVDlgCombo* _pChoiceCombo = nullptr;
  KRVDlgCombo* _pDetailCombo = nullptr;
  KRVDlgEditor* _pValueEditor = nullptr;
  KRVDlgCheckButton* _pGroupCheck = nullptr;
  KRVDlgFrame* _pCombFrame = nullptr;
  KRVDlgRadioButton* _pNoneRadio = nullptr;
  KRVDlgRadioButton* _pRefineRadio = nullptr;
  KRVDlgRadioButton* _pUnionRadio = nullptr;
  KRVListValKRVUnicodeString _TypeNames;
  KRVListValKRVUnicodeString _SuperTypeNames;
  KRVListValKRVUnicodeString _Operators;
  bool _ValueAvailable = false;
  KRVBaseUnknown* _piSetServices = nullptr;
  KRVIMBXNameServices* _piNameServices = nullptr;
  // The show attributes were saved for a cancel since the dialog opened.
  bool _SavedForCancel = false;
};
