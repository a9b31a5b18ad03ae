/*
 * Turns offered paths into the agent's values through two filters, one on element types and one
 * supplied as a function. A pick or a selection is first checked for type, then stored and
 * valuated, and only then shown to the acquisition filter, which can therefore read the candidates
 * from the agent; a refusal there resets the acquisition. The list of values and the single value
 * are replaced together, so that they stay in step.
 */
#include "KRVPathElementAgent.h"

#include "KRVFrmObjectNames.h"
#include "KRVJournal.h"

const KRVMetaObject& KRVPathElementAgent::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVPathElementAgent", KRVDialogAgent::MetaObject(), "KRVFrame");
  return meta;
}

KRVPathElementAgent::KRVPathElementAgent(const KRVString& name, const KRVString& elementType,
                                         std::uint64_t behavior)
    : KRVInterface(name, behavior) {
  AddElementType(elementType);
}

void KRVPathElementAgent::AddElementType(const KRVString& elementType) {
  // A null type adds nothing; an agent with no type at all matches no path.
  if (!elementType.IsNull()) _ElementTypes.push_back(elementType.Std());
}

void KRVPathElementAgent::SetValue(KRVBaseUnknown* path) {
  _pValue = KRVPathElement_var(path);
  _pValues = nullptr;
  if (!_pValue) return;
  _pValues = KRVSO_var::Adopt(new KRVSO);
  _pValues->AddElement(_pValue.get());
}

KRVBaseUnknown* KRVPathElementAgent::GetElementValue() const {
  return _pValue ? NearestOfType(*_pValue) : nullptr;
}

KRVBaseUnknown* KRVPathElementAgent::NearestOfType(const KRVPathElement& path) const {
  const auto& elements = path.Elements();
  // Nearness to the leaf wins over the order of the types: with Part above Face in the path and
  // the types listed as Part, Face, the answer is Face.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!*it) continue;
    for (const std::string& type : _ElementTypes) {
      void* p = nullptr;
      if (SUCCEEDED((*it)->QueryInterface(KRVInterfaceId{type}, &p)) && p) {
        KRVReleaseInterface(p);
        return it->get();
      }
    }
  }
  return nullptr;
}

void KRVPathElementAgent::SetListOfValues(KRVSO* values) {
  _pValues = KRVSO_var(values);
  _pValue = nullptr;
  if (!values) return;
  // Stops at the first element that converts to a path; with none, the value stays null though the
  // list is kept.
  for (const KRVBaseUnknown_var& element : values->Elements())
    if ((_pValue = KRVPathElement_var(element.get()))) break;
}

bool KRVPathElementAgent::IsOutputSet() const {
  return IsValuated() && _pValues && _pValues->GetSize() > 0;
}

void KRVPathElementAgent::InitializeAcquisition() {
  KRVDialogAgent::InitializeAcquisition();
  _pValue = nullptr;
  _pValues = nullptr;
}

void KRVPathElementAgent::SetAcquisitionFilter(AcquisitionFilter filter, const std::string& name) {
  _Filter = std::move(filter);
  _FilterName = name;
}

bool KRVPathElementAgent::MatchesType(KRVBaseUnknown* object) const {
  KRVPathElement_var path(object);
  return path && NearestOfType(*path);
}

bool KRVPathElementAgent::PassesFilter(const std::string& what) {
  if (!_Filter || _Filter(*this)) return true;
  KRVJournal::Record("PickRefused", GetName().Std(), what + " filter=" + _FilterName);
  // Clears the candidates; a value accepted earlier was already replaced by them and does not come
  // back.
  InitializeAcquisition();
  return false;
}

bool KRVPathElementAgent::OfferPick(KRVPathElement* path) {
  std::string what = KRVFrmObjectNames::OfPath(path);
  // A refusal on type comes before anything is stored and leaves the present values alone.
  if (!MatchesType(path)) {
    KRVJournal::Record("PickRefused", GetName().Std(), what + " type");
    return false;
  }
  SetValue(path);
  SetValuation();
  if (!PassesFilter(what)) return false;
  KRVJournal::Record("AgentValuated", GetName().Std(), what);
  return true;
}

bool KRVPathElementAgent::OfferSelection(const std::vector<KRVBaseUnknown_var>& selection) {
  auto values = KRVSO_var::Adopt(new KRVSO);
  std::string what;
  for (const KRVBaseUnknown_var& element : selection) {
    if (!MatchesType(element.get())) continue;
    values->AddElement(element.get());
    if (!what.empty()) what += ", ";
    what += KRVFrmObjectNames::OfPath(element.get());
  }
  if (values->GetSize() == 0) return false;
  SetListOfValues(values.get());
  SetValuation();
  // The filter judges the list as a whole: one refusal drops all the acceptable paths.
  if (!PassesFilter(what)) return false;
  KRVJournal::Record("AgentValuated", GetName().Std(), what);
  return true;
}
