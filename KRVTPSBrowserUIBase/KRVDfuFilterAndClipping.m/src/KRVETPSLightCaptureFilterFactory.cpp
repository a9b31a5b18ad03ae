// The review module's filter of a light capture: one component holding, as a first list, the
// paths of what the capture's set holds and the capture does not show, with the geometry the
// capture hides; and, when the capture records a product context, as a second list, the paths
// of the product structure its context does not show.
#include <new>
#include <unordered_map>
#include <vector>

#include "KRVComCmp.h"
#include "KRVComponentRegistry.h"
#include "KRVCreatePathElementFromIDs.h"
#include "KRVDbrFilter.h"
#include "KRVDbrFilterAndClippingController.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuPLMNavigation.h"
#include "KRVExtension.h"
#include "KRVExtensionDictionary.h"
#include "KRVI3DGeoVisu.h"
#include "KRVIBuildPath.h"
#include "KRVICGRDocument.h"
#include "KRVIDriFilterFactory.h"
#include "KRVIMBXCapture.h"
#include "KRVIMBXCaptureCompExtLinks.h"
#include "KRVIMBXSet.h"
#include "KRVIPLMNavOccurrence.h"
#include "KRVIPLMNavRepOccurrence.h"
#include "KRVIStreamUnstreamServices.h"
#include "KRVITPSLightObject.h"
#include "KRVPLMOccurrenceWrapper.h"

namespace {

constexpr const char* kClassName = "KRVETPSLightCaptureFilterFactory";
constexpr int kFilterType = 0;
constexpr int kInformationType = 0;
constexpr int kInformationValue = 0;

using Paths = std::vector<KRVPathElement_var>;
using Objects = std::vector<KRVBaseUnknown_var>;

// How many times each implementation object is still to be met.
using Counts = std::unordered_map<const KRVBaseUnknown*, int>;

// Appends the implementation objects of one of a model list's items.
void AppendImpl(KRVITPSList* list, Objects& objects) {
  unsigned int count = 0;
  if (!list || FAILED(list->Count(count))) return;
  for (unsigned int i = 0; i < count; ++i) {
    KRVBaseUnknown* raw = nullptr;
    if (FAILED(list->Item(i, &raw)) || !raw) continue;
    KRVBaseUnknown_var item = KRVBaseUnknown_var::Adopt(raw);
    objects.emplace_back(item->GetImpl());
  }
}

template <class Owner, class Getter>
void AppendListOf(Owner* owner, Getter getter, Objects& objects) {
  KRVITPSList* raw = nullptr;
  if (FAILED((owner->*getter)(&raw))) raw = nullptr;
  KRVITPSList_var list = KRVITPSList_var::Adopt(raw);
  AppendImpl(list.get(), objects);
}

// A copy of `path` with `child` added at its end.
KRVPathElement_var Extended(const KRVPathElement& path, KRVBaseUnknown* child) {
  auto extended = KRVPathElement_var::Adopt(path.Clone());
  extended->AddChildElement(child);
  return extended;
}

using KRVDfuPLMNavigation::InstanceOf;

// Whether two occurrences stand for the same place of the structure: the same instance, or the
// same object when either has none.
bool SamePlace(KRVBaseUnknown* first, KRVBaseUnknown* second) {
  KRVBaseUnknown_var a = InstanceOf(first);
  KRVBaseUnknown_var b = InstanceOf(second);
  if (a && b) return KRVComCmp(a.get(), b.get());
  return KRVComCmp(first, second);
}

class KRVETPSLightCaptureFilterFactory final : public KRVExtension<KRVIDriFilterFactory> {
 public:
  using KRVExtension::KRVExtension;

  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta = KRVDfcMetaClass::TypeExtension(
        kClassName, KRVBaseUnknown::MetaObject(), {"KRVTPSLightCapture"});
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVIDriFilterFactory
  // Modes 0 and 2 give the same filter; any other mode, a null context or a context whose
  // leaf is not this capture, or one without a root path or set, E_UNEXPECTED.
  HRESULT CreateFilter(KRVPathElement* context, int mode, KRVIDriFilter** filter) override;

 private:
  // The paths of what the set holds and the capture does not show, then of the geometry the
  // capture hides.
  static HRESULT CollectContent(KRVPathElement* context, KRVIMBXCapture* capture, KRVIMBXSet* set,
                                Paths& paths);
  static void CollectHiddenGeometry(const KRVPathElement& repOccurrencePath,
                                    KRVITPSLightObject* light, Paths& paths);
  // The paths of the product structure that the capture's context does not show.
  static HRESULT CollectStructure(KRVPathElement* context, KRVIMBXCapture* capture, Paths& paths);
  static void WalkStructure(KRVIPLMNavOccurrence* occurrence, const KRVPathElement& path, int depth,
                            const Paths& kept, Paths& paths);
};

HRESULT KRVETPSLightCaptureFilterFactory::CreateFilter(KRVPathElement* context, int mode,
                                                       KRVIDriFilter** filter) {
  if (!KRVDfuCheckPointer(filter)) return E_UNEXPECTED;
  *filter = nullptr;
  if (!KRVDfuCheckBool(mode == 0 || mode == 2)) return E_UNEXPECTED;
  if (!KRVDfuCheckPointer(context)) return E_UNEXPECTED;
  KRVIMBXCapture_var capture(GetExtendedObject());
  if (!KRVDfuCheckHandler(capture)) return E_UNEXPECTED;
  if (!KRVDfuCheckBool(KRVComCmp(context->GetLeaf(), capture.get()))) return E_UNEXPECTED;
  // Nothing is built on a context that names no root or no set.
  KRVPathElement_var rootPath =
      KRVPathElement_var::Adopt(KRVDbrFilterAndClippingController::GetRootPath(context));
  if (!KRVDfuCheckHandler(rootPath)) return E_UNEXPECTED;
  KRVIMBXSet_var set(context->SearchObject(KRVIMBXSet::Iid().Name()));
  if (!KRVDfuCheckHandler(set)) return E_UNEXPECTED;

  auto made = KRVVar<KRVDbrFilter>::Adopt(new (std::nothrow) KRVDbrFilter(kFilterType, rootPath));
  if (!KRVDfuCheckHandler(made)) return E_UNEXPECTED;
  auto component = KRVVar<KRVDbrFilterComponent>::Adopt(new (std::nothrow) KRVDbrFilterComponent);
  if (!KRVDfuCheckHandler(component)) return E_UNEXPECTED;
  component->SetComponentInformation(kInformationType, kInformationValue);
  made->AddComponent(component.get());

  Paths content;
  if (HRESULT hr = CollectContent(context, capture.get(), set.get(), content); FAILED(hr))
    return hr;
  component->AddPathElement(content);

  bool productContext = false;
  KRVITPSLightObject_var light(capture);
  if (light && SUCCEEDED(light->GetProductContextFlag(productContext)) && productContext) {
    Paths structure;
    if (HRESULT hr = CollectStructure(context, capture.get(), structure); FAILED(hr)) return hr;
    component->AddPathElement(structure);
  }
  return made->QueryInterface(KRVIDriFilter::Iid(), reinterpret_cast<void**>(filter));
}

HRESULT KRVETPSLightCaptureFilterFactory::CollectContent(KRVPathElement* context,
                                                         KRVIMBXCapture* capture, KRVIMBXSet* set,
                                                         Paths& paths) {
  KRVPathElement_var repOccurrencePath =
      KRVPathElement_var::Adopt(context->GetSubPath(KRVIPLMNavRepOccurrence::Iid().Name()));
  if (!KRVDfuCheckHandler(repOccurrencePath)) return E_UNEXPECTED;

  Objects held;
  AppendListOf(set, &KRVIMBXSet::GetAnnotations, held);
  AppendListOf(set, &KRVIMBXSet::GetViews, held);
  AppendListOf(set, &KRVIMBXSet::GetCaptures, held);
  AppendListOf(set, &KRVIMBXSet::GetGeometries, held);
  Objects shown;
  AppendListOf(capture, &KRVIMBXCapture::GetAnnotations, shown);
  AppendListOf(capture, &KRVIMBXCapture::GetViews, shown);
  AppendListOf(capture, &KRVIMBXCapture::GetSubCaptures, shown);
  AppendListOf(capture, &KRVIMBXCapture::GetGeometries, shown);
  // Each element the capture shows takes one element of the set out of the filter.
  Counts remaining;
  for (const KRVBaseUnknown_var& object : shown) ++remaining[object.get()];

  for (const KRVBaseUnknown_var& object : held) {
    if (auto it = remaining.find(object.get()); it != remaining.end() && it->second > 0) {
      --it->second;
      continue;
    }
    KRVIBuildPath_var builder(object);
    KRVPathElement* built = nullptr;
    if (builder && FAILED(builder->BuildPath(repOccurrencePath.get(), &built))) built = nullptr;
    KRVPathElement_var path = KRVPathElement_var::Adopt(built);
    if (!KRVDfuCheckHandler(path)) continue;
    paths.push_back(path);
  }

  KRVITPSLightObject_var light(capture);
  if (light) CollectHiddenGeometry(*repOccurrencePath, light.get(), paths);
  return S_OK;
}

void KRVETPSLightCaptureFilterFactory::CollectHiddenGeometry(
    const KRVPathElement& repOccurrencePath, KRVITPSLightObject* light, Paths& paths) {
  std::vector<const KRVRawCollint*> hidden;
  if (FAILED(light->GetHiddenGeometry(hidden)) || hidden.empty()) return;

  // The representation the identifiers name cells of: that of the occurrence's document.
  KRVIPLMNavRepOccurrence_var repOccurrence(repOccurrencePath.GetLeaf());
  KRVIPLMNavRepReference_var reference;
  if (repOccurrence) repOccurrence->GetRepReference(reference.GetAddress());
  if (!KRVDfuCheckHandler(reference)) return;
  KRVIStreamUnstreamServices_var streams;
  KRVInstantiateComponent("KRVETPSStreamUnstreamServices", streams.GetAddress());
  if (!KRVDfuCheckHandler(streams)) return;
  KRVBaseUnknown_var document;
  if (streams->GetReferenceDocument(reference.get(), document.GetAddress()) != S_OK)
    document = nullptr;
  if (!KRVDfuCheckHandler(KRVICGRDocument_var(document))) return;
  KRVI3DGeoVisu_var visu(document);
  if (!KRVDfuCheckHandler(visu)) return;
  KRVBaseUnknown_var rep;
  if (FAILED(visu->GetRep(rep.GetAddress()))) rep = nullptr;
  if (!KRVDfuCheckHandler(rep)) return;

  for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) {
    const KRVRawCollint* identifiers = *it;
    if (!KRVDfuCheckBool(identifiers && identifiers->Size() > 0)) continue;
    auto path = KRVPathElement_var::Adopt(repOccurrencePath.Clone());
    if (!KRVDfuCheckBool(SUCCEEDED(KRVCreatePathElementFromIDs(rep.get(), *identifiers, *path))))
      continue;
    paths.push_back(path);
  }
}

HRESULT KRVETPSLightCaptureFilterFactory::CollectStructure(KRVPathElement* context,
                                                           KRVIMBXCapture* capture, Paths& paths) {
  Counts keptObjects;
  Paths keptPaths;
  bool externalLinks = false;
  if (SUCCEEDED(capture->GetExternalLinksFlag(externalLinks)) && externalLinks) {
    KRVIMBXCaptureCompExtLinks_var links(capture);
    if (KRVDfuCheckHandler(links)) {
      KRVListValKRVBaseUnknown_var objects;
      links->GetKeptObjects(objects);
      for (const KRVBaseUnknown_var& object : objects)
        if (object) ++keptObjects[object->GetImpl()];
      links->GetKeptPaths(keptPaths);
    }
  }

  KRVPathElement_var occurrencePath =
      KRVPathElement_var::Adopt(context->GetSubPath(KRVIPLMNavOccurrence::Iid().Name()));
  if (!KRVDfuCheckHandler(occurrencePath)) return E_UNEXPECTED;
  KRVIPLMNavOccurrence_var occurrence(occurrencePath->GetLeaf());
  if (!KRVDfuCheckHandler(occurrence)) return E_UNEXPECTED;

  bool representations = false;
  if (SUCCEEDED(capture->GetRepresentationContextFlag(representations)) && representations) {
    KRVBaseUnknown* own = context->SearchObject(KRVIPLMNavRepOccurrence::Iid().Name());
    KRVListValKRVBaseUnknown_var children;
    KRVPLMOccurrenceWrapper(occurrence.get())
        .ScanChildren(1, KRVPLMCoreTypeRepOccurrence, children);
    for (int i = children.Size(); i >= 1; --i) {
      KRVBaseUnknown* child = children[i].get();
      if (!child || KRVComCmp(child, own)) continue;
      if (auto it = keptObjects.find(child->GetImpl()); it != keptObjects.end() && it->second > 0) {
        --it->second;
        continue;
      }
      paths.push_back(Extended(*occurrencePath, child));
    }
  }

  WalkStructure(occurrence.get(), *occurrencePath, 1, keptPaths, paths);
  return S_OK;
}

void KRVETPSLightCaptureFilterFactory::WalkStructure(KRVIPLMNavOccurrence* occurrence,
                                                     const KRVPathElement& path, int depth,
                                                     const Paths& kept, Paths& paths) {
  KRVListValKRVBaseUnknown_var children;
  occurrence->GetChildren(children);
  for (const KRVBaseUnknown_var& child : children) {
    KRVIPLMNavOccurrence_var product(child);
    if (!product) continue;
    KRVPathElement_var childPath = Extended(path, child.get());
    // The kept paths through this child at this depth; one ending here keeps it all.
    Paths through;
    bool keptWhole = false;
    for (const KRVPathElement_var& keptPath : kept) {
      if (keptPath->GetSize() < depth || !SamePlace((*keptPath)[depth - 1], child.get())) continue;
      if (keptPath->GetSize() == depth)
        keptWhole = true;
      else
        through.push_back(keptPath);
    }
    if (keptWhole) continue;
    if (through.empty()) {
      paths.push_back(childPath);
      continue;
    }
    WalkStructure(product.get(), *childPath, depth + 1, through, paths);
  }
}

KRVBaseUnknown* CreateBOAKRVIDriFilterFactoryKRVETPSLightCaptureFilterFactory(
    KRVBaseUnknown* object) {
  return KRVDfcCreate<KRVETPSLightCaptureFilterFactory>(object);
}

const KRVExtensionRegistration g_Registration(
    KRVETPSLightCaptureFilterFactory::MetaObject(), KRVIDriFilterFactory::Iid().Name(),
    "CreateBOAKRVIDriFilterFactoryKRVETPSLightCaptureFilterFactory",
    &CreateBOAKRVIDriFilterFactoryKRVETPSLightCaptureFilterFactory);

}  // namespace
