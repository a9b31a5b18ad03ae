#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KRVDialogAgent.h"
#include "KRVPathElement.h"
#include "KRVSO.h"

// A selection agent: gathers paths of the displayed structure that the user picks, or that
// the current selection holds when the agent is a client of it.
//
// Type filter: a path is acceptable when one of its elements implements one of the agent's
// element types (interface names, "KRVBaseUnknown" for any object); the element nearest the
// leaf that does is the agent's element value. An acquisition filter, when set, is asked
// after the type filter, with the candidate values already in the agent, and may refuse
// them. Every refusal is journaled ("PickRefused", the agent's name, the path and the
// reason), every acceptance too ("AgentValuated").
//
// Values: the agent keeps a list of values (a KRVSO of paths) and a value (the first path of
// the list). A pick makes a list of one path. The output is set when the agent is valuated
// and holds at least one path: valuating it with an empty list leaves it waiting.
class KRV_PLATFORM_API KRVPathElementAgent
    : public KRVInterface<KRVPathElementAgent, KRVDialogAgent> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVPathElementAgent"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The acquisition filter: true accepts the values the agent holds while it is called.
  using AcquisitionFilter = std::function<bool(KRVPathElementAgent& agent)>;

  KRVPathElementAgent(const KRVString& name, const KRVString& elementType = "KRVBaseUnknown",
                      std::uint64_t behavior = 0);

  // Accepts one more element type.
  void AddElementType(const KRVString& elementType);
  const std::vector<std::string>& GetElementTypes() const { return _ElementTypes; }

  // Sets the value to `path` (a KRVPathElement) and the list of values to that path alone; a
  // null or non-path object clears both.
  void SetValue(KRVBaseUnknown* path);
  // The first path of the values, or null; borrowed.
  KRVPathElement* GetValue() const { return _pValue.get(); }
  // The element of the value nearest the leaf that implements an element type, or null;
  // borrowed.
  KRVBaseUnknown* GetElementValue() const;
  // Takes `values` as the list of values (the agent holds its own reference) and its first
  // path as the value; null clears both.
  void SetListOfValues(KRVSO* values);
  // The list of values, or null when the agent has none; borrowed.
  KRVSO* GetListOfValues() const { return _pValues.get(); }

  bool IsOutputSet() const override;
  void InitializeAcquisition() override;

  // Makes the agent a client of the current selection: the session offers it the selected
  // paths when its command is activated and whenever the selection changes while it waits.
  void AddCSOClient() { _CSOClient = true; }
  bool IsCSOClient() const { return _CSOClient; }

  // Sets (or, with an empty function, removes) the acquisition filter; `name` is what a
  // refusal journals.
  void SetAcquisitionFilter(AcquisitionFilter filter, const std::string& name = "filter");

  // Host side, called by the command session.
  // A pick of the user: valuates the agent with `path` when both filters accept it.
  bool OfferPick(KRVPathElement* path);
  // The current selection, offered to a client of it: the acceptable paths, in their order,
  // become the values when there is at least one and the acquisition filter accepts them.
  bool OfferSelection(const std::vector<KRVBaseUnknown_var>& selection);
  // True when `object` is a path with an element of an element type.
  bool MatchesType(KRVBaseUnknown* object) const;

 private:
  bool PassesFilter(const std::string& what);
  KRVBaseUnknown* NearestOfType(const KRVPathElement& path) const;

  std::vector<std::string> _ElementTypes;
  KRVPathElement_var _pValue;
  KRVSO_var _pValues;
  bool _CSOClient = false;
  AcquisitionFilter _Filter;
  std::string _FilterName;
};

using KRVPathElementAgent_var = KRVVar<KRVPathElementAgent>;
