/*
 * Runs the dialog in which a user picks a filter criterion, a detail or value for it, and how it
 * combines with the current chain. Construction builds the controls, collects the names found in
 * the session, then calls Refresh, which fills the choice list and displays a summary of the
 * chain. Picking a choice refills the detail list, and the getters turn the controls' state into
 * plain values. Choices are recognised by their trimmed text, not their line number, since lines
 * of unavailable criteria are removed. Apply, OK and Cancel pass through _pCmd, with
 * _SavedForCancel recording whether there is a visibility to put back.
 */
#include "KRVTPSWndFilter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "KRVApplicationFrame.h"
#include "KRVComponentBase.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuModelList.h"
#include "KRVDfuText.h"
#include "KRVDlgCheckButton.h"
#include "KRVDlgCombo.h"
#include "KRVDlgEditor.h"
#include "KRVDlgFrame.h"
#include "KRVDlgNotify.h"
#include "KRVDlgRadioButton.h"
#include "KRVIMBXNameServices.h"
#include "KRVIMBXSet.h"
#include "KRVITPS.h"
#include "KRVITPSDimVisu.h"
#include "KRVITPSDimensionLimits.h"
#include "KRVITPSHighlightContent.h"
#include "KRVITPSToleranceZone.h"
#include "KRVImplementationMorlan.h"
#include "KRVMsgCatalog.h"
#include "KRVRscCatalog.h"
#include "KRVTPSCmdFilter.h"
#include "KRVTPSFilterChain.h"
#include "KRVTPSUpdateManager.h"

namespace {

const char* const kResourceFile = "KRVTPSWndFilter";
const char* const kCatalog = "KRVTPSWndFilter";
const char* const kOrderCatalog = "KRVTPSLightBase";
const char* const kChoiceListKey = "_FrameGlobal._ComboFilterChoice.Liste";
const char* const kNotAvailableKey = "_FrameGlobal._ComboFilterDetail.NotAvailable";
const char* const kNoToleranceKey = "NoTolerance";

constexpr int kChoiceCount = 9;
// The choices' lines when the resource file gives none, in the order of the choices.
constexpr const char* kBuiltInChoices[kChoiceCount] = {
    "All",        "None",    "By sub-type", "By type", "By value", "Default tolerances",
    "By feature", "By view", "By capture"};

// The index is not checked here, so callers must stay within 0 to kChoiceCount - 1, as ChoiceText
// does. The order of the table must match kBuiltInChoices, because the same index reads both.
const KRVString& ChoiceKey(int choice) {
  static const KRVString* const keys[kChoiceCount] = {
      &KeyTypeAll,     &KeyTypeNone, &KeyTypeType, &KeyTypeSType,  &KeyTypeValue,
      &KeyTypeDefTole, &KeyTypeFeat, &KeyTypeView, &KeyTypeCapture};
  return *keys[choice];
}

KRVUnicodeString Message(const char* key) {
  return KRVMsgCatalog::BuildMessage(kCatalog, key);
}

using KRVDfuModelList::Adopted;
using KRVDfuText::Trimmed;

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece
// rather than none. OrderNames tests for an empty text before calling for that reason.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

// The number of characters of a UTF-8 text.
int CharLength(const std::string& text) {
  // Continuation bytes have the bit pattern 10xxxxxx, so skipping them counts one per character:
  // an "é", stored as C3 A9, adds 1 and not 2.
  int length = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++length;
  return length;
}

std::string Number(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  return buffer;
}

// The names of a list, with an index that keeps them unique without a scan per name.
class KRVTPSNameIndex {
 public:
  // Names already in the list are indexed first, so AppendOnce does not repeat them either.
  explicit KRVTPSNameIndex(KRVListValKRVUnicodeString& names) : _Names(names) {
    for (const KRVUnicodeString& name : names) _Seen.insert(name.Std());
  }
  void AppendOnce(const KRVUnicodeString& name) {
    // The second member of insert's result is true only when the name was new, so one lookup both
    // tests and records it.
    if (_Seen.insert(name.Std()).second) _Names.Append(name);
  }

 private:
  // The list is held by reference: it must outlive the index, and a name appended to it directly
  // would be unknown to _Seen.
  KRVListValKRVUnicodeString& _Names;
  std::unordered_set<std::string> _Seen;
};

}  // namespace

const KRVMetaObject& KRVTPSWndFilter::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSWndFilter", KRVFrmDialog::MetaObject());
  return meta;
}

KRVTPSWndFilter::KRVTPSWndFilter(KRVDialog* parent)
    : KRVFrmDialog(parent, "Filter_Wnd", DialogStyle) {
  // A failed creation leaves a null pointer rather than stopping the dialog. The destructor tests
  // for it, and BuildNameList gives up without the name services.
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXCurrentObjectComponent, KRVBaseUnknown::Iid(),
                                            reinterpret_cast<void**>(&_piSetServices))))
    _piSetServices = nullptr;
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXTypeNamesComponent, &_piNameServices)))
    _piNameServices = nullptr;

  AddAnalyseNotificationCB(Notification::OK, [this](KRVDialog*, Notification) { OnOK(); });
  AddAnalyseNotificationCB(Notification::Apply, [this](KRVDialog*, Notification) { OnApply(); });
  AddAnalyseNotificationCB(Notification::Cancel, [this](KRVDialog*, Notification) { OnCancel(); });
  AddAnalyseNotificationCB(Notification::Close, [this](KRVDialog*, Notification) { OnCancel(); });

  // The order matters from here on. Build creates the combos that the callbacks are attached to,
  // and BuildNameLists sets _ValueAvailable, which Refresh needs to decide whether the value
  // choice stays.
  Build();
  _pDetailCombo->AddAnalyseNotificationCB(Notification::Select,
                                          [this](KRVDialog*, Notification) { OnDetailSelect(); });
  BuildNameLists();
  for (const char* op : {">", "<", "=", ">=", "<="}) _Operators.Append(KRVUnicodeString(op));
  Refresh();
  // Attached after Refresh, so that filling and selecting in the choice list during construction
  // cannot reach OnChoiceSelect.
  _pChoiceCombo->AddAnalyseNotificationCB(Notification::Select,
                                          [this](KRVDialog*, Notification) { OnChoiceSelect(); });
}

KRVTPSWndFilter::~KRVTPSWndFilter() {
  if (_piSetServices) _piSetServices->Release();
  if (_piNameServices) _piNameServices->Release();
}

KRVString KRVTPSWndFilter::GetResourceFilename(int level) const {
  if (level == 0) return KRVString(kResourceFile);
  // Level 0 is this class's own resource file; each level above it is the parent's, shifted by
  // one, so level 1 here is the parent's level 0.
  return KRVFrmDialog::GetResourceFilename(level - 1);
}

void KRVTPSWndFilter::Build() {
  auto* global = new KRVDlgFrame(this, "_FrameGlobal", FrameStyle);
  _pChoiceCombo = new KRVDlgCombo(global, "_ComboFilterChoice", ListStyle);
  _pDetailCombo = new KRVDlgCombo(global, "_ComboFilterDetail", ListStyle);
  _pDetailCombo->SetVisibleLineCount(5);
  _pDetailCombo->SetVisibleTextWidth(15);
  // The detail list and the value editor start greyed out. OnChoiceSelect enables them for the
  // choices that use them.
  _pDetailCombo->SetSensitivity(false);
  _pValueEditor = new KRVDlgEditor(global, "_EditorValeur", EditorStyle);
  _pValueEditor->SetValue(0.01);
  _pValueEditor->SetVisibleTextWidth(4);
  _pValueEditor->SetSensitivity(false);
  global->SetHorizontalAttachment(1, 0, {_pChoiceCombo});
  global->SetHorizontalAttachment(2, 0, {_pDetailCombo});
  global->SetHorizontalAttachment(3, 0, {_pValueEditor});
  global->SetVerticalAttachment(1, 0, {_pChoiceCombo, _pDetailCombo, _pValueEditor});

  auto* combination = new KRVDlgFrame(this, "TPSFrameFilter", FrameStyle);
  _pCombFrame = new KRVDlgFrame(combination, "TPSFrameFilterComb");
  _pNoneRadio = new KRVDlgRadioButton(_pCombFrame, "TPSFilterNone");
  _pRefineRadio = new KRVDlgRadioButton(_pCombFrame, "TPSFilterRefine");
  _pUnionRadio = new KRVDlgRadioButton(_pCombFrame, "TPSFilterUnion");
  // With this button checked at the start, GetMode returns 0 until the user picks another one.
  _pNoneRadio->SetChecked(true);
  _pCombFrame->SetHorizontalAttachment(1, 0, {_pNoneRadio});
  _pCombFrame->SetHorizontalAttachment(2, 0, {_pRefineRadio});
  _pCombFrame->SetHorizontalAttachment(3, 0, {_pUnionRadio});
  _pCombFrame->SetVerticalAttachment(1, 0, {_pNoneRadio, _pRefineRadio, _pUnionRadio});
  _pGroupCheck = new KRVDlgCheckButton(combination, "TPSFilterGroup");
  combination->SetHorizontalAttachment(1, 0, {_pCombFrame});
  combination->SetHorizontalAttachment(2, 0, {_pGroupCheck});
  combination->SetVerticalAttachment(1, 0, {_pCombFrame, _pGroupCheck});

  SetHorizontalAttachment(1, 0, {global, combination});
  SetVerticalAttachment(1, 0, {global});
  SetVerticalAttachment(2, 0, {combination});
}

KRVUnicodeString KRVTPSWndFilter::ChoiceText(int choice) const {
  // An index outside the table gives an empty text, which also protects ChoiceKey and
  // kBuiltInChoices from being read out of range.
  if (choice < 0 || choice >= kChoiceCount) return KRVUnicodeString();
  KRVUnicodeString text = GetResourceValueFromKey(ChoiceKey(choice));
  // The fallback works choice by choice, so one missing resource entry does not affect the texts
  // of the others.
  return text.IsNull() ? KRVUnicodeString(kBuiltInChoices[choice]) : text;
}

// ---------------------------------------------------------------------------------------------
// Name lists

void KRVTPSWndFilter::BuildNameLists() {
  // The supertype pass has to come last: it resets _ValueAvailable and computes its final state,
  // whereas the type pass only raises it for dimension limits.
  BuildNameList("type");
  OrderNames("type");
  BuildNameList("supertype");
  OrderNames("supertype");
}

void KRVTPSWndFilter::BuildNameList(const char* kind) {
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager();
  // Leaving before the lists are cleared means that missing services or a missing manager keep the
  // previous names.
  if (!KRVDfuCheckPointer(_piNameServices) || !KRVDfuCheckPointer(manager)) return;
  const bool types = std::string_view(kind) == "type";
  if (types) {
    _TypeNames.RemoveAll();
  } else {
    _SuperTypeNames.RemoveAll();
    _ValueAvailable = false;
  }
  // Built after the list was emptied, so the index starts empty as well.
  KRVTPSNameIndex index(types ? _TypeNames : _SuperTypeNames);
  KRVListValKRVBaseUnknown_var annotations;
  manager->GetTPSList(&annotations);
  // These lists count from 1. Walking backwards stores the names in reverse: annotations named A,
  // B, C give the list C, B, A, which OrderNames walks backwards again for the types its catalog
  // does not order.
  for (int i = annotations.Size(); i >= 1; --i) {
    KRVITPS_var piTPS(annotations[i].get());
    if (!KRVDfuCheckHandler(piTPS)) continue;
    KRVBaseUnknown* annotation = annotations[i].get();
    // Annotations that answer to KRVITPSDimVisu give no name, but they can still make the value
    // choice available through the test after this block.
    if (!KRVITPSDimVisu_var(annotation)) {
      // A name the services cannot give is no line of the lists.
      KRVUnicodeString superType, type;
      const bool hasSuperType = SUCCEEDED(_piNameServices->GetSuperTypeName(annotation, superType));
      const bool hasType = SUCCEEDED(_piNameServices->GetTypeName(annotation, type));
      if (types) {
        if (hasType) index.AppendOnce(type);
      } else {
        if (hasSuperType) index.AppendOnce(superType);
        // Once one annotation with a tolerance zone or dimension limits is found, the flag stays
        // true and the interface queries are skipped.
        if (!_ValueAvailable)
          _ValueAvailable =
              KRVITPSToleranceZone_var(annotation) || KRVITPSDimensionLimits_var(annotation);
      }
    }
    if (KRVITPSDimensionLimits_var(annotation)) _ValueAvailable = true;
  }
}

void KRVTPSWndFilter::OrderNames(const char* kind) {
  const bool types = std::string_view(kind) == "type";
  // A reference, so the assignment at the end of the method replaces the member list itself.
  KRVListValKRVUnicodeString& names = types ? _TypeNames : _SuperTypeNames;
  KRVUnicodeString resource;
  KRVRscCatalog::BuildResource(kOrderCatalog, KRVString(std::string("KRVTPS.") + kind), resource);
  // The resource is a comma-separated list of message keys that may be spread over lines. Blanks
  // are dropped so that each key matches its catalog entry exactly.
  std::string keys;
  for (char c : resource.Std())
    if (c != '\n' && c != '\t' && c != ' ') keys += c;

  std::unordered_set<std::string> present;
  for (const KRVUnicodeString& name : names) present.insert(name.Std());
  KRVListValKRVUnicodeString ordered;
  std::unordered_set<std::string> kept;
  if (!keys.empty())
    for (const std::string& key : Split(keys, ',')) {
      // The keys are turned into displayed names before the comparison, because the collected
      // lists hold names, not keys. A name is taken only if the session has it, and once even if
      // two keys give the same text.
      const KRVUnicodeString name = KRVMsgCatalog::BuildMessage(kOrderCatalog, KRVString(key));
      if (present.count(name.Std()) && kept.insert(name.Std()).second) ordered.Append(name);
    }
  // Types the catalog does not order follow, the last found first; supertypes are dropped.
  if (types)
    for (int i = names.Size(); i >= 1; --i)
      if (!kept.count(names[i].Std())) ordered.Append(names[i]);
  // For example, with names A, B, C and a catalog order of C, D, A, the types become C, A, B and
  // the supertypes C, A. An empty resource therefore empties the supertype list but only reverses
  // the types.
  names = ordered;
}

// ---------------------------------------------------------------------------------------------
// Lists of the dialog

void KRVTPSWndFilter::FillChoiceList() {
  std::string remembered;
  const bool hadLines = _pChoiceCombo->GetLineCount() > 0;
  // The text is remembered rather than the index, because the removal of choices may shift the
  // lines.
  if (hadLines) remembered = _pChoiceCombo->GetLine(_pChoiceCombo->GetSelect()).Std();
  _pChoiceCombo->ClearLine();
  std::vector<KRVUnicodeString> lines;
  const KRVUnicodeString resource = GetResourceValueFromKey(kChoiceListKey);
  if (resource.IsNull()) {
    for (const char* line : kBuiltInChoices) lines.emplace_back(line);
  } else {
    for (const std::string& line : Split(resource.Std(), ',')) lines.emplace_back(line);
  }
  // Removal comes before both SetLines and the search below, so an index found in the vector is
  // also the right line in the combo.
  RemoveUnavailableChoices(lines);
  _pChoiceCombo->SetLines(lines);
  // The first line is selected when the list was empty before or when the remembered choice is no
  // longer offered.
  int selected = 0;
  if (hadLines)
    for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i)
      if (lines[static_cast<size_t>(i)].Std() == remembered) {
        selected = i;
        break;
      }
  _pChoiceCombo->SetSelect(selected);
}

void KRVTPSWndFilter::RemoveUnavailableChoices(std::vector<KRVUnicodeString>& lines) {
  // Removes at most one line, the last whose trimmed text equals that of the choice. A line worded
  // differently from the choice's own resource text is not found and stays.
  auto remove = [&](int choice) {
    const std::string text = Trimmed(ChoiceText(choice).Std());
    for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i)
      if (Trimmed(lines[static_cast<size_t>(i)].Std()) == text) {
        lines.erase(lines.begin() + i);
        return;
      }
  };
  if (!_ValueAvailable) remove(ChoiceValue);
  // Only the results of the two listings matter here; each one clears the list before filling it.
  KRVListValKRVBaseUnknown_var found;
  if (!ListAllViews(found)) remove(ChoiceView);
  if (!ListAllCaptures(found)) remove(ChoiceCapture);
  bool defaults = false;
  if (KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager()) {
    KRVListValKRVBaseUnknown_var annotations;
    manager->GetTPSList(&annotations);
    // The assignment inside the condition is intended: the loop stops at the first annotation with
    // highlight content and leaves the answer in defaults.
    for (const KRVBaseUnknown_var& annotation : annotations)
      if ((defaults = static_cast<bool>(KRVITPSHighlightContent_var(annotation.get())))) break;
  }
  if (!defaults) remove(ChoiceDefTole);
}

bool KRVTPSWndFilter::ListAllViews(KRVListValKRVBaseUnknown_var& list) {
  list.RemoveAll();
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager();
  if (!manager) return false;
  KRVListValKRVBaseUnknown_var sets;
  manager->GetTolSetList(&sets);
  for (const KRVBaseUnknown_var& item : sets) {
    KRVIMBXSet_var set(item.get());
    if (!set) continue;
    // Starts at 1 so that a call that succeeds without writing the flag is not taken for the
    // accepted value 0.
    int flag = 1;
    KRVITPSList* views = nullptr;
    // The tests run in order, so the views are requested only from a set whose flag is 0. One set
    // that fails any step empties the whole result, unlike ListAllCaptures, which merely passes
    // over a set with another flag.
    if (FAILED(set->GetListingFlag(flag)) || flag != 0 || FAILED(set->GetViews(&views)) ||
        !KRVDfuModelList::AppendAll(KRVVar<KRVITPSList>::Adopt(views).get(), list)) {
      list.RemoveAll();
      return false;
    }
  }
  return list.Size() > 0;
}

bool KRVTPSWndFilter::ListAllCaptures(KRVListValKRVBaseUnknown_var& list) {
  list.RemoveAll();
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager();
  if (!manager) return false;
  KRVListValKRVBaseUnknown_var sets;
  manager->GetTolSetList(&sets);
  for (const KRVBaseUnknown_var& item : sets) {
    KRVIMBXSet_var set(item.get());
    if (!set) continue;
    int flag = 1;
    // A set whose flag cannot be read or is not 0 is skipped, and the captures of the other sets
    // are still listed.
    if (FAILED(set->GetListingFlag(flag)) || flag != 0) continue;
    KRVITPSList* captures = nullptr;
    // The result code is kept so that Adopted receives it together with the pointer before the
    // list is appended.
    const HRESULT hr = set->GetCaptures(&captures);
    KRVDfuModelList::AppendAll(Adopted(captures, hr).get(), list);
  }
  return list.Size() > 0;
}

void KRVTPSWndFilter::FillDetailList(const char* kindText) {
  const std::string_view kind(kindText);
  std::string remembered;
  // The selected text is saved before the lines are cleared, so the same detail can be selected
  // again if the new list has it.
  const bool hadSelection = _pDetailCombo->GetSelect() >= 0;
  if (hadSelection) remembered = _pDetailCombo->GetLine(_pDetailCombo->GetSelect()).Std();
  _pDetailCombo->ClearLine();
  int b = 0;
  auto append = [&](const KRVUnicodeString& line) {
    // The line count before the insertion is the zero-based index the line is about to get. If the
    // text occurs twice, the later line wins; if it is absent, b stays 0.
    if (hadSelection && line.Std() == remembered) b = _pDetailCombo->GetLineCount();
    _pDetailCombo->SetLine(line);
  };
  if (kind == "type") {
    for (const KRVUnicodeString& name : _TypeNames) append(name);
  } else if (kind == "supertype") {
    for (const KRVUnicodeString& name : _SuperTypeNames) append(name);
  } else if (kind == "value") {
    // Operators are offered only when the session has type names; otherwise the list shows just
    // the line for no tolerance added below.
    if (!_TypeNames.IsEmpty())
      for (const KRVUnicodeString& op : _Operators) append(op);
  } else if (kind == "view" || kind == "capture") {
    const bool views = kind == "view";
    KRVListValKRVBaseUnknown_var objects;
    if (views ? ListAllViews(objects) : ListAllCaptures(objects))
      for (int i = objects.Size(); i >= 1; --i)
        append(KRVTPSFilter::AliasTextOf(objects[i].get(), views));
  } else {
    // Any kind not handled above lands here, including the "notavailable" that SelectChoice and
    // OnChoiceSelect pass on purpose.
    _pDetailCombo->SetLine(GetResourceValueFromKey(kNotAvailableKey));
  }
  if (_TypeNames.IsEmpty()) _pDetailCombo->SetLine(GetResourceValueFromKey(kNoToleranceKey));
  _pDetailCombo->SetSelect(b);
}

// ---------------------------------------------------------------------------------------------
// Description of the chain

void KRVTPSWndFilter::Refresh() {
  // Without a chain object nothing is refreshed: the choice list stays as it is and no
  // notification appears.
  KRVRawCollPV* chain = KRVTPSFilter::LISTE_DE_FILTRES_COURANT;
  if (!chain) return;
  FillChoiceList();
  KRVListValKRVBaseUnknown_var all;
  if (KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager())
    manager->GetTPSList(&all);

  const std::vector<KRVTPSFilter*> filters = KRVTPSFilterChain::Current();
  KRVUnicodeString description;
  if (filters.empty()) description = Message("NoCurrentFilter");
  for (size_t i = 0; i < filters.size(); ++i) {
    // The separator shows how a filter joins those before it, so the first filter's mode is not
    // displayed. Filters A, B in union mode and C in another mode read "A | B + C".
    if (i > 0) description.Append(filters[i]->_Mode == FilterModeUnion ? " | " : " + ");
    KRVUnicodeString text = filters[i]->GetAssociatedMessage();
    description.Append(text == "KRVModelForSubElement" ? KRVUnicodeString("Geometric Element")
                                                       : text);
  }

  // What the update manager would keep.
  const int kept = filters.empty() ? 0
                                   : KRVTPSFilterChain::Evaluate(
                                         filters, all, KRVTPSFilterChain::Duplicates::AtTheEnd)
                                         .Size();

  int defaults = 0;
  for (const KRVBaseUnknown_var& annotation : all) {
    if (!KRVITPSHighlightContent_var(annotation.get())) continue;
    // Without KRVImplementationMorlan the annotation counts as one default. With it, the count
    // comes from the size of its TTRS list, less one.
    if (!KRVImplementationMorlan_var(annotation.get())) {
      ++defaults;
      continue;
    }
    KRVITPS_var tps(annotation.get());
    KRVITPSList* rawTTRS = nullptr;
    unsigned int count = 0;
    const HRESULT hr = tps ? tps->GetTTRSList(&rawTTRS) : E_FAIL;
    auto ttrs = Adopted(rawTTRS, hr);
    // The test on count also keeps the unsigned value from going below zero. One annotation
    // counted above plus one with a list of 4 gives 1 + 3 = 4; a list of 0 or 1, or a failed call,
    // adds nothing.
    if (ttrs && SUCCEEDED(ttrs->Count(count)) && count > 1) defaults += static_cast<int>(count) - 1;
  }
  ShowInformation(!filters.empty(), description, all.Size(), kept, defaults);
}

void KRVTPSWndFilter::ShowInformation(bool hasFilter, const KRVUnicodeString& description,
                                      int total, int kept, int defaults) {
  std::string line1;
  // The label goes before a real description only; the text for no filter stands alone.
  if (!description.IsNull() && hasFilter) line1 += Message("LblCurrentFilter").Std();
  line1 += description.IsNull() ? Message("NoCurrentFilter").Std() : description.Std();
  const std::string line2 = Message("LblTotalTPSinSession").Std() + Number(total);
  std::string line3 = Message("LblTPSFiltered").Std();
  // A negative count leaves the label without a number, and a zero count of defaults leaves out
  // that whole part.
  if (kept >= 0) line3 += Number(kept);
  if (defaults > 0)
    line3 += Message("LblDefaultTPSSep").Std() + Number(defaults) + Message("LblDefaultTPS").Std();
  // Lengths are compared in characters, not bytes, so accented letters in translated messages do
  // not lengthen the separator.
  const int longest = std::max({CharLength(line1), CharLength(line2), CharLength(line3)});
  // The product is rounded down: a longest line of 24 characters gives 28.8, hence 28 dashes.
  const std::string separator(static_cast<size_t>(std::floor(1.2 * longest)), '-');
  const std::string text = line1 + "\n" + separator + "\n" + line2 + "\n" + line3;

  KRVApplicationFrame* frame = KRVApplicationFrame::GetFrame();
  auto* notify = new KRVDlgNotify(frame ? frame->GetMainWindow() : nullptr, "Notif", NotifyStyle);
  notify->DisplayBlocked(KRVUnicodeString(text), KRVUnicodeString("Information"));
  // The notification was created with new, and this request, made once the display call has
  // returned, is what disposes of it.
  notify->RequestDelayedDestruction();
}

// ---------------------------------------------------------------------------------------------
// What the command reads

KRVTPSFilterChoice KRVTPSWndFilter::GetChoice() const {
  const int selected = _pChoiceCombo->GetSelect();
  // No selection gives NoChoice, as does a line that matches none of the known texts.
  if (selected < 0) return NoChoice;
  const std::string line = Trimmed(_pChoiceCombo->GetLine(selected).Std());
  KRVTPSFilterChoice choice = NoChoice;
  for (int c = 0; c < kChoiceCount; ++c)
    if (Trimmed(ChoiceText(c).Std()) == line) choice = static_cast<KRVTPSFilterChoice>(c);
  return choice;
}

KRVUnicodeString KRVTPSWndFilter::GetDetail() const {
  const int selected = _pDetailCombo->GetSelect();
  return selected < 0 ? KRVUnicodeString() : _pDetailCombo->GetLine(selected);
}

bool KRVTPSWndFilter::ReadValue(double& value) const {
  const std::string text = Trimmed(_pValueEditor->GetText().Std());
  if (text.empty()) return false;
  char* end = nullptr;
  const double read = std::strtod(text.c_str(), &end);
  // The whole text must be a finite number: "0.5" is accepted, while "0.5mm" stops early and
  // "1e999" overflows to infinity, so both are refused. The caller's value is written only on
  // success.
  if (end != text.c_str() + text.size() || !std::isfinite(read)) return false;
  value = read;
  return true;
}

double KRVTPSWndFilter::GetValue() const {
  double value = 0.0;
  // An unreadable text also gives 0.0, so a caller that must tell it from a typed zero needs
  // ReadValue.
  return ReadValue(value) ? value : 0.0;
}

int KRVTPSWndFilter::GetGroup() const {
  return _pGroupCheck->IsChecked() ? 1 : 0;
}

int KRVTPSWndFilter::GetMode() const {
  // The codes are 2 for union, 1 for refine and 0 for neither.
  if (_pUnionRadio->IsChecked()) return 2;
  return _pRefineRadio->IsChecked() ? 1 : 0;
}

void KRVTPSWndFilter::SelectChoice(int choice) {
  const std::string text = Trimmed(ChoiceText(choice).Std());
  // The feature choice has no detail to pick, so the detail list is replaced and both controls are
  // greyed out before the matching line is looked for.
  if (choice == ChoiceFeat) {
    FillDetailList("notavailable");
    _pDetailCombo->SetSensitivity(false);
    _pValueEditor->SetSensitivity(false);
  }
  for (int i = 1; i < _pChoiceCombo->GetLineCount(); ++i)
    if (Trimmed(_pChoiceCombo->GetLine(i).Std()) == text) {
      _pChoiceCombo->SetSelect(i);
      return;
    }
}

// ---------------------------------------------------------------------------------------------
// Notifications

void KRVTPSWndFilter::OnChoiceSelect() {
  const KRVUnicodeString line(Trimmed(_pChoiceCombo->GetLine(_pChoiceCombo->GetSelect()).Std()));
  _pChoiceCombo->SetShortHelp(line);
  // Both controls are disabled first, so a choice absent from the table below leaves nothing
  // enabled from the previous one.
  _pDetailCombo->SetSensitivity(false);
  _pValueEditor->SetSensitivity(false);
  struct Detail {
    KRVTPSFilterChoice _Choice;
    const char* _Kind;
  };
  // Links each choice that has details to the kind FillDetailList understands. A new choice with
  // details needs an entry here and a branch there.
  static constexpr Detail kDetails[] = {{ChoiceType, "type"},
                                        {ChoiceSType, "supertype"},
                                        {ChoiceValue, "value"},
                                        {ChoiceView, "view"},
                                        {ChoiceCapture, "capture"}};
  const char* kind = "notavailable";
  for (const Detail& detail : kDetails)
    if (line.Std() == Trimmed(ChoiceText(detail._Choice).Std())) {
      kind = detail._Kind;
      _pDetailCombo->SetSensitivity(true);
      // Only the value choice needs the number as well as the operator from the detail list.
      if (detail._Choice == ChoiceValue) _pValueEditor->SetSensitivity(true);
      break;
    }
  FillDetailList(kind);
}

void KRVTPSWndFilter::OnDetailSelect() {
  _pDetailCombo->SetShortHelp(_pDetailCombo->GetLine(_pDetailCombo->GetSelect()));
}

void KRVTPSWndFilter::OnApply() {
  // The visibility to go back to is the one before the first Apply: later Applies keep it.
  if (!_SavedForCancel)
    if (KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager())
      _SavedForCancel = SUCCEEDED(manager->GetDataForCancel());
  // Runs after the save above, so that what is saved is the state before this filter takes effect.
  // If the save failed, the flag stays false and the next Apply tries again.
  if (_pCmd) _pCmd->Apply();
}

void KRVTPSWndFilter::OnOK() {
  if (!_pCmd) return;
  _pCmd->Apply();
  _pCmd->Commit();
  // Once committed there is nothing to go back to, so a later OnCancel must not restore the
  // visibility saved by an earlier Apply.
  _SavedForCancel = false;
  _pCmd->RequestDelayedDestruction();
}

void KRVTPSWndFilter::OnCancel() {
  // The chain is restored before the visibility, and the visibility is put back even when no
  // command is attached.
  if (_pCmd) _pCmd->RestoreCommitted();
  // Only what this dialog saved is put back: without an Apply the view already matches the
  // committed chain.
  if (_SavedForCancel)
    if (KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager())
      manager->UpdateVisuAfterCancel();
}
