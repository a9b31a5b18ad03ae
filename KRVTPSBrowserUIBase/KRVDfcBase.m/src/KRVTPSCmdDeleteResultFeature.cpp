/*
 * Removes the selected light objects from their result containers and stays ready for another
 * selection. The agent's output triggers ApplyToSelection, which takes each path out of the
 * selection, calls the container removals that match the object's interfaces, updates the result
 * set and then the object's visualization. The deselection comes before the removal, so the
 * selection does not keep pointing at an object that has left its container. At the end the agent
 * is reset for the next round.
 */
#include "KRVTPSCmdDeleteResultFeature.h"

#include <vector>

#include "KRVCSO.h"
#include "KRVCommandDictionary.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVFrmEditor.h"
#include "KRVIMBXResultSet.h"
#include "KRVITPSLight.h"
#include "KRVITPSLightKind677BC327.h"
#include "KRVITPSLightKind9120ACFC.h"
#include "KRVITPSLightKind98FC1100.h"
#include "KRVITPSLightKindCF117DD4.h"
#include "KRVITPSLightObject.h"
#include "KRVITPSLightView.h"
#include "KRVITPSResultContainer.h"
#include "KRVITPSVisuUpdate.h"

namespace {
constexpr const char* kClassName = "KRVTPSCmdDeleteResultFeature";

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVTPSCmdDeleteResultFeature);

// The kinds a light object may have, each with the removal of the container that handles it,
// in the order they are applied.
struct Removal {
  KRVInterfaceId _Kind;
  HRESULT (KRVITPSResultContainer::*_Remove)(KRVBaseUnknown*);
};
// The kinds do not exclude each other: an object that answers to both KRVITPSLightObject and
// KRVITPSLightView gets Remove13 and then Remove29. A new kind is supported by adding a row at the
// right place.
constexpr Removal kRemovals[] = {
    {KRVITPSLightKindCF117DD4::Iid(), &KRVITPSResultContainer::Remove7},
    {KRVITPSLightKind98FC1100::Iid(), &KRVITPSResultContainer::Remove10},
    {KRVITPSLightObject::Iid(), &KRVITPSResultContainer::Remove13},
    {KRVITPSLightKind677BC327::Iid(), &KRVITPSResultContainer::Remove16},
    {KRVITPSLightKind9120ACFC::Iid(), &KRVITPSResultContainer::Remove26},
    {KRVITPSLightView::Iid(), &KRVITPSResultContainer::Remove29},
};

bool Implements(KRVBaseUnknown* object, const KRVInterfaceId& kind) {
  void* p = nullptr;
  // Both a success code and a non-null pointer are required. The interface is needed just for the
  // yes or no, so the reference obtained is given back at once.
  const bool answers = SUCCEEDED(object->QueryInterface(kind, &p)) && p;
  KRVReleaseInterface(p);
  return answers;
}

// Takes out of the selection whatever stands for the same path as `path`.
void Deselect(KRVCSO& cso, KRVBaseUnknown* path) {
  // Matches are collected first and removed afterwards, because removing while walking the
  // selection's elements would change the list under the loop.
  std::vector<KRVBaseUnknown*> same;
  for (const KRVBaseUnknown_var& element : cso.Elements())
    if (KRVSO::IsSame(element.get(), path)) same.push_back(element.get());
  for (KRVBaseUnknown* element : same) {
    // Keeps the element alive during the call, as the selection may hold the last reference to it.
    KRVBaseUnknown_var held(element);
    cso.RemoveElement(element);
  }
}
}  // namespace

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdDeleteResultFeature(void*) {
  return KRVDfcCreate<KRVTPSCmdDeleteResultFeature>();
}

const KRVMetaObject& KRVTPSCmdDeleteResultFeature::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRVStateCommand::MetaObject());
  return meta;
}

KRVTPSCmdDeleteResultFeature::KRVTPSCmdDeleteResultFeature()
    : KRVStateCommand(kClassName, 0x0000800000000000ull, 0), _pSelAgent(nullptr) {}

KRVTPSCmdDeleteResultFeature::~KRVTPSCmdDeleteResultFeature() {
  if (_pSelAgent) _pSelAgent->RequestDelayedDestruction();
  _pSelAgent = nullptr;
}

KRVString KRVTPSCmdDeleteResultFeature::GetResourceFilename(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceFilename(level > 0 ? level - 1 : level);
}

KRVString KRVTPSCmdDeleteResultFeature::GetResourceClass(int level) const {
  if (level == 0) return kClassName;
  return KRVStateCommand::GetResourceClass(level > 0 ? level - 1 : level);
}

void KRVTPSCmdDeleteResultFeature::BuildGraph() {
  // Building the graph again replaces the agent, so an earlier one is given up first instead of
  // being lost.
  if (_pSelAgent) _pSelAgent->RequestDelayedDestruction();
  _pSelAgent = new KRVPathElementAgent("TPSSelAgent", "KRVITPSLight", 0x00840800);
  _pSelAgent->AddCSOClient();
  KRVCommandState* state = GetInitialState("pSelectState");
  if (!state) return;
  state->AddDialogAgent(_pSelAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_pSelAgent),
                Action(&KRVTPSCmdDeleteResultFeature::ApplyToSelection));
}

bool KRVTPSCmdDeleteResultFeature::ApplyToSelection(void*) {
  KRVFrmEditor* editor = GetEditor();
  KRVCSO* cso = editor ? editor->GetCSO() : nullptr;
  KRVSO* values = _pSelAgent ? _pSelAgent->GetListOfValues() : nullptr;
  // Without an editor, a selection or agent values nothing is removed, but the agent is still
  // reset below and the action still returns true.
  if (cso && values) {
    // A copy: each removal from the selection notifies it, which may revaluate the agent.
    const std::vector<KRVBaseUnknown_var> paths = values->Elements();
    for (const KRVBaseUnknown_var& element : paths) {
      KRVPathElement_var path(element);
      // Elements that are not paths, or whose path has no leaf, are passed over without stopping
      // the rest.
      if (!path || !path->GetLeaf()) continue;
      const KRVBaseUnknown_var object(path->GetLeaf());  // held while it is removed

      // An object that is not light keeps its place in the selection and in its container; for it,
      // just the visualization step below applies.
      if (KRVITPSLight_var light(object); light) {
        Deselect(*cso, element.get());
        KRVITPSResultContainer* raw = nullptr;
        HRESULT hr = light->GetResultContainer(&raw);
        auto container = KRVVar<KRVITPSResultContainer>::Adopt(raw);
        // A container call that succeeds without a container has none to remove from.
        if (SUCCEEDED(hr) && container) {
          // The removals run in table order and their results are not examined, so one that fails
          // does not hold back the next.
          for (const Removal& removal : kRemovals)
            if (Implements(object.get(), removal._Kind))
              (container.get()->*removal._Remove)(object.get());
          // Done once per object, after its last removal, so the result set is not updated between
          // two removals of the same object.
          if (KRVIMBXResultSet_var resultSet(container); resultSet) resultSet->Update();
        }
      }
      // Stands outside the light test, so it also runs when no container was found. The object is
      // still valid here because it is held by the local reference.
      if (KRVITPSVisuUpdate_var visuUpdate(object); visuUpdate) {
        visuUpdate->Operation13();
        visuUpdate->Operation4(nullptr);
      }
    }
  }
  if (_pSelAgent) _pSelAgent->InitializeAcquisition();
  return true;
}
