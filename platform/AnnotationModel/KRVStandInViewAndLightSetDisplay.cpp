/*
 * Shows and hides the light annotations of the session or of the current selection, and journals
 * viewer and view requests. HideAll, Show and ShowAll each gather a list of objects and pass it to
 * SetShown, whose count of changes becomes the journal entry. No state is held in the class;
 * visibility lives in the objects.
 */
#include "KRVStandInViewAndLightSetDisplay.h"

#include <string>
#include <vector>

#include "KRVCSO.h"
#include "KRVFrmEditor.h"
#include "KRVJournal.h"
#include "KRVStandInObject.h"
#include "KRVStandInRoles.h"
#include "KRVStandInTPSUIServices.h"

const KRVMetaObject& KRVStandInViewAndLightSetDisplay::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInViewAndLightSetDisplay", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInViewAndLightSetDisplay::Create() {
  return new KRVStandInViewAndLightSetDisplay;
}

HRESULT KRVStandInViewAndLightSetDisplay::SetViewer(KRVVizViewer* viewer) {
  if (!viewer) return E_INVALIDARG;
  KRVJournal::Record("SetViewer", "MBX 71", viewer->GetName());
  return S_OK;
}

HRESULT KRVStandInViewAndLightSetDisplay::DisplayView(KRVPathElement* viewPath) {
  // An empty path must be refused here, because the leaf is read at index size minus 1.
  if (!viewPath || viewPath->GetSize() == 0) return E_INVALIDARG;
  KRVStandInObject* leaf = KRVStandInObject::From((*viewPath)[viewPath->GetSize() - 1]);
  KRVJournal::Record(
      "DisplayView", "MBX 71",
      (leaf ? leaf->Name() : std::string("-")) + "," + std::to_string(viewPath->GetSize()));
  return S_OK;
}

namespace {

// The light annotations of a light set: its objects with visual properties.
void LightAnnotationsOf(const KRVStandInObject& set, std::vector<KRVStandInObject*>& out) {
  // A set without this facet adds nothing, which lets Show call this on whatever leaf is selected.
  // A member related through two roles is added twice.
  if (!set.HasFacet("KRVITPSLightSet")) return;
  for (const char* role : {KRVStandInRole::Annotations, KRVStandInRole::Geometries,
                           KRVStandInRole::Views, KRVStandInRole::Captures, KRVStandInRole::Notes})
    for (const KRVBaseUnknown_var& member : set.Related(role))
      if (KRVStandInObject* object = KRVStandInObject::From(member.get());
          object && object->HasFacet("KRVIVisProperties"))
        out.push_back(object);
}

std::vector<KRVStandInObject*> SessionLightAnnotations() {
  std::vector<KRVStandInObject*> objects;
  for (const KRVBaseUnknown_var& set : KRVStandInTPSUIServices::SessionSets())
    if (const KRVStandInObject* light = KRVStandInObject::From(set.get()))
      LightAnnotationsOf(*light, objects);
  return objects;
}

// Gives every object the show attribute `show`; the number of objects that changed.
int SetShown(const std::vector<KRVStandInObject*>& objects, int show) {
  int changed = 0;
  for (KRVStandInObject* object : objects) {
    // Attribute 1 means hidden; other values count as shown.
    const bool shown = object->ShowAttr() != 1;
    // Objects already in the wanted state are skipped and not counted. To hide (show is 1), an
    // object with attribute 0 is changed, while one with attribute 1 is left alone.
    if (shown == (show == 0)) continue;
    object->SetShowAttr(show);
    ++changed;
  }
  return changed;
}

}  // namespace

HRESULT KRVStandInViewAndLightSetDisplay::HideAll() {
  // SetShown runs while the argument is built, so the objects have changed by the time the entry
  // is recorded.
  KRVJournal::Record("HideAll", "MBX 71", std::to_string(SetShown(SessionLightAnnotations(), 1)));
  return S_OK;
}

HRESULT KRVStandInViewAndLightSetDisplay::Show() {
  std::vector<KRVStandInObject*> objects;
  // Without a current editor the list stays empty, and Show still succeeds and journals 0.
  if (KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor())
    for (const KRVBaseUnknown_var& element : editor->GetCSO()->Elements()) {
      KRVPathElement_var path(element);
      KRVStandInObject* leaf = path ? KRVStandInObject::From(path->GetLeaf()) : nullptr;
      if (!leaf) continue;
      LightAnnotationsOf(*leaf, objects);
      // A selected light set that has visual properties itself is shown along with its members.
      if (leaf->HasFacet("KRVIVisProperties")) objects.push_back(leaf);
    }
  KRVJournal::Record("Show", "MBX 71", std::to_string(SetShown(objects, 0)));
  return S_OK;
}

HRESULT KRVStandInViewAndLightSetDisplay::ShowAll() {
  KRVJournal::Record("ShowAll", "MBX 71", std::to_string(SetShown(SessionLightAnnotations(), 0)));
  return S_OK;
}
