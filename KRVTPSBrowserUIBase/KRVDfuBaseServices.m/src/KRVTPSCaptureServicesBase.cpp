/*
 * Works out what a capture, found as the leaf of a path, means for the visibility of the product
 * around it, and applies that through show and no-show requests. GetCaptureContextOccurrence finds
 * the occurrence the capture refers to, and HidePartInstancesAndBodies uses it to choose what to
 * hide. ApplyCaptureProductContext requests show for the linked components, then sets the geometry
 * the capture lists by identifiers. FindDescriptorOccurrence turns descriptors into occurrences,
 * and GeometryRoot supplies the representation where identifier paths begin. The _lightMode flag
 * selects how hiding is done and how the document is reached. Problems come back as an HRESULT
 * and, for context problems, also as a CaptureStatus.
 */
#include "KRVTPSCaptureServicesBase.h"

#include <new>

#include "KRVComCmp.h"
#include "KRVComponentBase.h"
#include "KRVComponentRegistry.h"
#include "KRVCreatePathElementFromIDs.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuPLMNavigation.h"
#include "KRVI3DGeoVisu.h"
#include "KRVICGRDocument.h"
#include "KRVIMBXCaptureCompExtLinks.h"
#include "KRVIMBXPLMServices.h"
#include "KRVIPLMNavEntity.h"
#include "KRVIPLMNavInstance.h"
#include "KRVIPLMNavRepInstance.h"
#include "KRVIPLMNavRepOccurrence.h"
#include "KRVIPLMNavSwitchServices.h"
#include "KRVIStreamUnstreamServices.h"
#include "KRVITPSLightObject.h"
#include "KRVITPSLightSet.h"
#include "KRVModelForRep3D.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

namespace {

// The PLM type of an occurrence that owns a light set, and the highest of a usable context.
constexpr int kOccurrenceOwnerType = 3;
constexpr int kHighestContextType = 1;

// The nothrow form turns a failed allocation into a null result instead of an exception passing
// through the registry.
KRVBaseUnknown* CreateCaptureServicesBase() {
  return new (std::nothrow) KRVTPSCaptureServicesBase;
}

// Registers the factory during static initialization, so the component can be created by name
// without other code referring to this class.
const KRVComponentRegistration g_Component(KRVTPSCaptureServicesBase::ComponentName,
                                           &CreateCaptureServicesBase);

bool IsOccurrence(KRVBaseUnknown* object) {
  return KRVIPLMNavOccurrence_var(object) || KRVIPLMNavRepOccurrence_var(object);
}

// The reference of a product or a representation occurrence; null when it has none.
KRVBaseUnknown_var ReferenceOf(KRVBaseUnknown* occurrence) {
  KRVBaseUnknown_var reference;
  if (KRVIPLMNavOccurrence_var product{occurrence}) {
    if (product->GetReference(reference.GetAddress()) != S_OK) reference = nullptr;
  } else if (KRVIPLMNavRepOccurrence_var representation{occurrence}) {
    // GetRepReference hands over a reference of its own. The smart pointer takes a second one, so
    // the raw one is released afterwards; releasing it first could destroy the object before it is
    // held.
    KRVIPLMNavRepReference* raw = nullptr;
    if (FAILED(representation->GetRepReference(&raw))) raw = nullptr;
    reference = KRVBaseUnknown_var(raw);
    if (raw) raw->Release();
  }
  return reference;
}

using KRVDfuPLMNavigation::InstanceOf;

// Whether `element` of a path is the PLM component `component`: the component itself, or an
// occurrence reached through it.
bool IsComponent(KRVBaseUnknown* element, KRVBaseUnknown* component) {
  if (KRVComCmp(element, component)) return true;
  KRVBaseUnknown_var instance = InstanceOf(element);
  return instance && KRVComCmp(instance.get(), component);
}

// The PLM type of an entity; `none` when it is no PLM entity or does not tell.
int PLMTypeOf(KRVBaseUnknown* object, int none) {
  int type = none;
  KRVIPLMNavEntity_var entity(object);
  // The caller chooses `none` to decide what an unreadable type means. The owner test passes -1,
  // which cannot equal kOccurrenceOwnerType, so such an owner is treated as the reference itself.
  // The path search passes 0, which is within kHighestContextType, so such an occurrence still
  // counts as a usable context.
  if (!entity || FAILED(entity->GetPLMType(type))) return none;
  return type;
}

// The child occurrences of an occurrence (a representation occurrence has none); false when
// they cannot be read.
bool ChildrenOf(KRVBaseUnknown* occurrence, KRVListValKRVBaseUnknown_var& children) {
  KRVIPLMNavOccurrence_var product(occurrence);
  // An object that is no product occurrence counts as success and leaves `children` as it came in,
  // so callers start with an empty list.
  return !product || SUCCEEDED(product->GetChildren(children));
}

}  // namespace

const KRVMetaObject& KRVTPSCaptureServicesBase::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Component(ComponentName, KRVTPSCaptureServicesAdapt::MetaObject());
  return meta;
}

HRESULT KRVTPSCaptureServicesBase::ApplyCaptureViewMode(KRVIMBXCapture* capture,
                                                        unsigned char store) {
  return ApplyViewMode(capture, store);
}

// This method and the next two answer E_NOTIMPL and leave their arguments untouched.
HRESULT KRVTPSCaptureServicesBase::UpdateAfterUndo() {
  return E_NOTIMPL;
}

HRESULT KRVTPSCaptureServicesBase::SetCurrentCapture(KRVIMBXCapture*) {
  return E_NOTIMPL;
}

HRESULT KRVTPSCaptureServicesBase::MirrorAnnotationSet(KRVIMBXCapture*, KRV3DViewpoint&) {
  return E_NOTIMPL;
}

// The result is passed through unchanged because GetCaptureContextOccurrence treats S_OK, E_FAIL
// and other codes differently. A capture without the links interface gives E_UNEXPECTED and leaves
// the two outputs as they were.
HRESULT KRVTPSCaptureServicesBase::GetCaptureFavoriteContext(KRVBaseUnknown_var& capture,
                                                             KRVBaseUnknown_var& contextDescriptor,
                                                             KRVBaseUnknown_var& contextInstance) {
  KRVIMBXCaptureCompExtLinks_var links(capture);
  if (!KRVDfuCheckHandler(links)) return E_UNEXPECTED;
  return links->GetFavoriteContext(contextDescriptor, contextInstance);
}

// Delivers two things: the capture's representation reference, derived from the owner of its set,
// and the occurrence serving as its context. The reference is settled first, so it is already
// filled in when the context search fails. The status says which kind of context failure occurred;
// E_UNEXPECTED results from the early checks leave it at NoProblem or unwritten.
HRESULT KRVTPSCaptureServicesBase::GetCaptureContextOccurrence(
    KRVPathElement* capturePath, KRVIPLMNavRepReference_var& repReference,
    KRVBaseUnknown_var& contextOccurrence, CaptureStatus& status) {
  if (!KRVDfuCheckPointer(capturePath)) return E_UNEXPECTED;
  KRVIMBXCapture_var capture(capturePath->GetLeaf());
  if (!KRVDfuCheckHandler(capture)) return E_UNEXPECTED;
  status = NoProblem;

  KRVITPSSet_var rawSet;
  if (FAILED(capture->GetSet(rawSet.GetAddress()))) rawSet = nullptr;
  KRVITPSLightSet_var set(rawSet);
  if (!KRVDfuCheckHandler(set)) return E_UNEXPECTED;
  KRVBaseUnknown_var owner;
  if (set->GetOwner(owner.GetAddress()) != S_OK) owner = nullptr;
  if (!KRVDfuCheckHandler(owner)) return E_UNEXPECTED;
  if (PLMTypeOf(owner.get(), -1) == kOccurrenceOwnerType) {
    // An occurrence owns the set: the capture's representation is its reference.
    repReference = KRVIPLMNavRepReference_var(ReferenceOf(owner.get()));
  } else {
    repReference = KRVIPLMNavRepReference_var(owner);
  }

  bool favorite = false;
  if (FAILED(capture->HasFavoriteContext(favorite))) favorite = false;
  KRVBaseUnknown_var captureObject(capture);
  KRVBaseUnknown_var descriptor, instance;
  const HRESULT read = GetCaptureFavoriteContext(captureObject, descriptor, instance);

  // Only E_FAIL marks the favorite context as invalid. A result that is neither E_FAIL nor S_OK
  // skips both favorite branches and ends in the nearest-occurrence search, as if no favorite had
  // been set.
  if (favorite && read == E_FAIL) {
    status = InvalidFavoriteContext;
    return E_FAIL;
  }
  if (favorite && read == S_OK) {
    PLMIOmbVirtualObjectDescriptor_var virtualObject(descriptor);
    if (!KRVDfuCheckHandler(virtualObject)) return E_UNEXPECTED;
    KRVBaseUnknown_var root;
    if (virtualObject->GetRootReference(root.GetAddress()) != S_OK) root = nullptr;
    KRVListValKRVBaseUnknown_var components;
    // If the instance is no navigation instance, the list stays empty and the walk below compares
    // root references from the first product occurrence on.
    if (KRVIPLMNavInstance_var chain{instance}) chain->GetPLMComponents(components);
    // From the leaf up, over the product occurrences: the instance's components first, in
    // order, then the occurrence of the descriptor's reference.
    int met = 0;
    const std::vector<KRVBaseUnknown_var>& elements = capturePath->Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
      KRVBaseUnknown* element = it->get();
      if (!KRVIPLMNavOccurrence_var(element)) continue;
      // The component list counts from 1, hence met + 1. With components A and B, the first
      // product occurrence from the leaf must be A (met becomes 1, go on) and the next must be B
      // (met becomes 2). That same occurrence is then tested against the root, and so are those
      // above it until one matches. A mismatch before the chain is complete ends the search.
      if (met < components.Size()) {
        if (!IsComponent(element, components[met + 1].get())) break;
        ++met;
        if (met < components.Size()) continue;
      }
      if (root && KRVComCmp(ReferenceOf(element).get(), root.get())) {
        contextOccurrence = KRVBaseUnknown_var(element);
        break;
      }
    }
    // The favorite context is well formed but this path does not lead through it, which is
    // reported separately from an invalid one. There is no fallback to the nearest occurrence
    // here.
    if (!contextOccurrence) {
      status = NotLoadedFavoriteContext;
      return E_FAIL;
    }
    return S_OK;
  }

  // No favorite context: the nearest occurrence of the path usable as a context.
  const std::vector<KRVBaseUnknown_var>& elements = capturePath->Elements();
  // Walking from the leaf makes the innermost suitable occurrence win. For product occurrences of
  // types 0, 1 and 2 from the top down, the one of type 2 is passed over and the one of type 1 is
  // taken.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if (KRVIPLMNavOccurrence_var(*it) && PLMTypeOf(it->get(), 0) <= kHighestContextType) {
      contextOccurrence = *it;
      return S_OK;
    }
  status = NoProductContext;
  return E_FAIL;
}

// Applies only to captures whose product context flag is set; others get E_FAIL with the status
// still NoProblem. Context mode 2 hides the linked objects, while other modes, including an
// unreadable one read as 0, hide what lies under the context occurrence.
HRESULT KRVTPSCaptureServicesBase::HidePartInstancesAndBodies(KRVPathElement* capturePath,
                                                              CaptureStatus& status) {
  status = NoProblem;
  if (!KRVDfuCheckPointer(capturePath)) return E_UNEXPECTED;
  KRVIMBXCapture_var capture(capturePath->GetLeaf());
  if (!KRVDfuCheckHandler(capture)) return E_UNEXPECTED;
  KRVITPSLightObject_var light(capture);
  if (!light) return E_FAIL;
  bool productContext = false;
  if (!KRVDfuCheckBool(SUCCEEDED(light->GetProductContextFlag(productContext))))
    return E_UNEXPECTED;
  if (!productContext) return E_FAIL;

  int mode = 0;
  if (FAILED(capture->GetContextMode(mode))) mode = 0;
  if (mode == 2) {
    // Only the linked objects are hidden.
    KRVListValKRVBaseUnknown_var linked;
    capture->GetLinkedObjects(linked);
    for (int i = linked.Size(); i >= 1; --i) {
      KRVBaseUnknown* object = linked[i].get();
      // A descriptor names one occurrence, which is hidden directly whether or not it has
      // children. An instance may have several occurrences, and ShowOccurrenceTree, called without
      // leaves or recursion, sends a request only for those that have children.
      if (PLMIOmbVirtualObjectDescriptor_var{object}) {
        KRVBaseUnknown_var occurrence;
        if (KRVDfuCheckBool(SUCCEEDED(FindDescriptorOccurrence(capturePath, object, occurrence))))
          AddShowNoShowRequest(occurrence.get(), KRVNoShowAttr, 0);
      } else if (KRVIPLMNavInstance_var instance{object}) {
        KRVListValKRVBaseUnknown_var occurrences;
        instance->GetOccurrences(nullptr, occurrences);
        for (int j = occurrences.Size(); j >= 1; --j)
          ShowOccurrenceTree(occurrences[j].get(), KRVNoShowAttr, false, false, nullptr);
      } else {
        KRVDfuCheckHandler(KRVIPLMNavInstance_var(object));
      }
    }
    return S_OK;
  }

  KRVIPLMNavRepReference_var repReference;
  KRVBaseUnknown_var context;
  if (FAILED(GetCaptureContextOccurrence(capturePath, repReference, context, status)) || !context)
    return S_OK;  // nothing is hidden; the status tells why
  // Light mode asks for hiding level by level from the context's direct children, leaving the
  // context itself alone. The representation flag decides whether childless ones among them are
  // included, and the capture's own representation reference is passed as the exclusion.
  if (_lightMode) {
    bool representations = false;
    if (FAILED(capture->GetRepresentationContextFlag(representations))) representations = false;
    KRVListValKRVBaseUnknown_var children;
    ChildrenOf(context.get(), children);
    KRVBaseUnknown_var excluded(repReference);
    for (int i = children.Size(); i >= 1; --i)
      ShowOccurrenceTree(children[i].get(), KRVNoShowAttr, representations, true, excluded.get());
    return S_OK;
  }
  KRVIPLMNavOccurrence_var occurrence(context);
  KRVListValKRVBaseUnknown_var hidden;
  // Both calls are given the same list, so the stored count and the requests cover their combined
  // result. The count is written on this route only; light mode and context mode 2 leave its
  // earlier value in place.
  GetChildrenRepInstFromProduct(occurrence, repReference, hidden);
  GetAllPrdOccFromProduct(occurrence, hidden);
  _nbHiddenOccurrences = hidden.Size();
  for (const KRVBaseUnknown_var& object : hidden)
    AddShowNoShowRequest(object.get(), KRVNoShowAttr, 0);
  return S_OK;
}

// Sends a request for one occurrence and, if `recursive` is set, walks down its children. An
// occurrence without children gets a request only when `includeLeaf` is set, and one whose
// reference equals `excludedReference` gets none.
HRESULT KRVTPSCaptureServicesBase::ShowOccurrenceTree(KRVBaseUnknown* occurrence,
                                                      KRVShowAttribut attribute, bool includeLeaf,
                                                      bool recursive,
                                                      KRVBaseUnknown* excludedReference) {
  if (!KRVDfuCheckPointer(occurrence)) return E_UNEXPECTED;
  KRVListValKRVBaseUnknown_var children;
  if (!KRVDfuCheckBool(ChildrenOf(occurrence, children))) return E_UNEXPECTED;
  if (children.Size() > 0 || includeLeaf) {
    const bool excluded =
        excludedReference && KRVComCmp(ReferenceOf(occurrence).get(), excludedReference);
    if (!excluded) {
      KRVBaseUnknown_var object(occurrence);
      if (!KRVDfuCheckHandler(object)) return E_UNEXPECTED;
      AddShowNoShowRequest(object.get(), attribute, 0);
    }
  }
  // Exclusion skips only the occurrence's own request, so its children are still visited. They are
  // called with no leaves and no exclusion: for a product P holding a sub-product S that holds a
  // representation R, P and S can get requests but R, having no children, does not. A failing
  // child does not stop its siblings or change the result.
  if (recursive)
    for (const KRVBaseUnknown_var& child : children)
      KRVDfuCheckBool(SUCCEEDED(ShowOccurrenceTree(child.get(), attribute, false, true, nullptr)));
  return S_OK;
}

// Resolves a descriptor in two stages: find the occurrence of its root reference on the capture's
// path, then follow its instances downward through child occurrences. The output is cleared at the
// start and filled only on success, so a failure never leaves a partial match in it.
HRESULT KRVTPSCaptureServicesBase::FindDescriptorOccurrence(KRVPathElement* capturePath,
                                                            KRVBaseUnknown* descriptor,
                                                            KRVBaseUnknown_var& occurrence) {
  occurrence = nullptr;
  if (!KRVDfuCheckPointer(capturePath) || !KRVDfuCheckPointer(descriptor)) return E_UNEXPECTED;
  PLMIOmbVirtualObjectDescriptor_var virtualObject(descriptor);
  if (!KRVDfuCheckHandler(virtualObject)) return E_UNEXPECTED;
  KRVBaseUnknown_var root;
  if (virtualObject->GetRootReference(root.GetAddress()) != S_OK) root = nullptr;
  if (!KRVDfuCheckHandler(root)) return E_UNEXPECTED;

  KRVBaseUnknown_var current;
  // Searches from the top of the path, so when the same reference occurs more than once the
  // outermost occurrence is the starting point.
  for (const KRVBaseUnknown_var& element : capturePath->Elements())
    if (IsOccurrence(element.get()) && KRVComCmp(ReferenceOf(element.get()).get(), root.get())) {
      current = element;
      break;
    }
  if (!KRVDfuCheckHandler(current)) return E_UNEXPECTED;

  KRVListValKRVBaseUnknown_var instances;
  virtualObject->GetInstances(instances);
  // Each instance takes the search one level down. For instances I1 and I2, the child made from I1
  // is found first, then the child of that one made from I2. If a level has no match, `current`
  // becomes null, the remaining levels see empty lists and the check after the loop fails. Without
  // instances, the root occurrence itself is the result.
  for (const KRVBaseUnknown_var& instance : instances) {
    KRVListValKRVBaseUnknown_var children;
    if (current) ChildrenOf(current.get(), children);
    current = nullptr;
    for (const KRVBaseUnknown_var& child : children)
      if (KRVComCmp(InstanceOf(child.get()).get(), instance.get())) {
        current = child;
        break;
      }
  }
  if (!KRVDfuCheckHandler(current)) return E_UNEXPECTED;
  occurrence = current;
  return S_OK;
}

// Handles the product context first and the listed geometry second. The geometry part also runs
// when the product context flag is off or cannot be read. `reserved` must be 0.
HRESULT KRVTPSCaptureServicesBase::ApplyCaptureProductContext(KRVPathElement* capturePath,
                                                              CaptureStatus& status,
                                                              unsigned char reserved) {
  if (!KRVDfuCheckBool(reserved == 0)) return E_UNEXPECTED;
  if (!KRVDfuCheckPointer(capturePath)) return E_UNEXPECTED;
  status = NoProblem;
  KRVIMBXCapture_var capture(capturePath->GetLeaf());
  if (!KRVDfuCheckHandler(capture)) return E_UNEXPECTED;
  KRVITPSLightObject_var light(capture);
  if (!KRVDfuCheckHandler(light)) return E_UNEXPECTED;

  bool productContext = false;
  if (SUCCEEDED(light->GetProductContextFlag(productContext)) && productContext) {
    KRVBaseUnknown* pathOccurrence = capturePath->SearchObject(KRVIPLMNavOccurrence::Iid().Name());
    if (!KRVDfuCheckPointer(pathOccurrence)) return E_UNEXPECTED;
    // This call comes before the linked components so that their show requests follow whatever it
    // requests. Its result is not tested; the caller learns of a context problem through `status`.
    PutPartInstAndBodyInNoShow(capturePath, status);
    bool representations = false;
    if (FAILED(capture->GetRepresentationContextFlag(representations))) representations = false;
    KRVIMBXCaptureCompExtLinks_var links(capture);
    if (!KRVDfuCheckHandler(links)) return E_UNEXPECTED;
    KRVListValKRVBaseUnknown_var components;
    links->GetLinkedComponents(components);
    for (int i = components.Size(); i >= 1; --i) {
      KRVBaseUnknown* component = components[i].get();
      if (PLMIOmbVirtualObjectDescriptor_var{component}) {
        KRVBaseUnknown_var occurrence;
        if (KRVDfuCheckBool(
                SUCCEEDED(FindDescriptorOccurrence(capturePath, component, occurrence))))
          ShowOccurrenceTree(occurrence.get(), KRVShowAttr, representations, false, nullptr);
      } else if (KRVIPLMNavInstance_var instance{component}) {
        KRVListValKRVBaseUnknown_var occurrences;
        // Full mode limits the lookup by passing the product occurrence found on the path; light
        // mode passes null for it.
        instance->GetOccurrences(_lightMode ? nullptr : pathOccurrence, occurrences);
        for (int j = occurrences.Size(); j >= 1; --j)
          ShowOccurrenceTree(occurrences[j].get(), KRVShowAttr, representations, false, nullptr);
      } else {
        KRVIPLMNavRepInstance_var repInstance(component);
        // The type check stands first so that it runs even when representations are not wanted;
        // the request itself needs both conditions.
        if (KRVDfuCheckHandler(repInstance) && representations)
          AddShowNoShowRequest(component, KRVShowAttr, 0);
      }
    }
  }

  std::vector<const KRVRawCollint*> hidden, shown;
  light->GetHiddenGeometry(hidden);
  light->GetShownGeometry(shown);
  // Leaving early avoids fetching or building a document when the capture lists no geometry.
  if (hidden.empty() && shown.empty()) return S_OK;
  KRVBaseUnknown_var root = GeometryRoot(capturePath, capture.get());
  if (!KRVDfuCheckHandler(root)) return E_UNEXPECTED;
  // Hidden lists are processed before shown ones, so geometry named in both ends up shown. A list
  // that yields no path is skipped and the rest go on.
  for (const auto& [lists, isShown] : {std::pair{&hidden, false}, std::pair{&shown, true}})
    for (auto it = lists->rbegin(); it != lists->rend(); ++it) {
      if (!KRVDfuCheckPointer(*it)) continue;
      auto path = KRVPathElement_var::Adopt(new KRVPathElement);
      if (SUCCEEDED(BuildPathFromIDs(*it, root.get(), path.get())))
        KRVDfuCheckBool(SUCCEEDED(SetRepNoShow(path.get(), isShown)));
    }
  return S_OK;
}

// Returns the representation at the top of the geometry document, or an empty handle when a step
// fails. Full mode goes from the representation occurrence on the path to its reference and that
// reference's document. Light mode starts from the owner of the capture's set and does not use the
// path.
KRVBaseUnknown_var KRVTPSCaptureServicesBase::GeometryRoot(KRVPathElement* capturePath,
                                                           KRVIMBXCapture* capture) {
  KRVIStreamUnstreamServices_var streams;
  KRVInstantiateComponent("KRVETPSStreamUnstreamServices", streams.GetAddress());
  KRVBaseUnknown_var document;
  if (!_lightMode) {
    KRVIPLMNavRepOccurrence_var repOccurrence(
        capturePath->SearchObject(KRVIPLMNavRepOccurrence::Iid().Name()));
    if (!KRVDfuCheckHandler(repOccurrence)) return {};
    KRVBaseUnknown_var reference = ReferenceOf(repOccurrence.get());
    if (!KRVDfuCheckHandler(reference) || !KRVDfuCheckHandler(streams)) return {};
    if (streams->GetReferenceDocument(reference.get(), document.GetAddress()) != S_OK)
      document = nullptr;
    if (!KRVDfuCheckHandler(KRVICGRDocument_var(document))) return {};
  } else {
    KRVITPSSet_var rawSet;
    if (FAILED(capture->GetSet(rawSet.GetAddress()))) rawSet = nullptr;
    KRVITPSLightSet_var set(rawSet);
    KRVBaseUnknown_var owner;
    if (set && set->GetOwner(owner.GetAddress()) != S_OK) owner = nullptr;
    if (!KRVDfuCheckHandler(owner)) return {};
    KRVIPLMNavSwitchServices_var switches;
    KRVInstantiateComponent("KRVPLMNavSwitchServices", switches.GetAddress());
    KRVIPLMNavProvider_var provider(owner);
    int load = 1;
    if (switches && provider &&
        switches->GetTessellatedDocument(provider.get(), document.GetAddress(), load) != S_OK)
      document = nullptr;
    // Also reached when the switch services or the provider could not be obtained, since
    // `document` is then still null. If the stream fails too, it stays null, the cast below gives
    // no visualization interface and the result is empty.
    if (!document) {
      // Built from the set's stream instead.
      KRVIMBXPLMServices_var plm;
      KRVMBXInstantiateComponentBase(KRVMBXPLMServicesComponent, plm.GetAddress());
      KRVBaseUnknown_var stream;
      if (plm && plm->GetSetStream(rawSet.get(), stream) == S_OK && stream && streams &&
          streams->ReadStream(stream.get(), document.GetAddress()) != S_OK)
        document = nullptr;
    }
  }
  KRVI3DGeoVisu_var visu(document);
  KRVBaseUnknown_var rep;
  if (visu && FAILED(visu->GetRep(rep.GetAddress()))) rep = nullptr;
  return rep;
}

// Rejects null arguments and an empty identifier list with E_FAIL, which
// ApplyCaptureProductContext takes as a reason to skip that entry.
HRESULT KRVTPSCaptureServicesBase::BuildPathFromIDs(const KRVRawCollint* identifiers,
                                                    KRVBaseUnknown* rootRep, KRVPathElement* path) {
  if (!identifiers || !rootRep || !path || identifiers->Size() == 0) return E_FAIL;
  return KRVCreatePathElementFromIDs(rootRep, *identifiers, *path);
}

HRESULT KRVTPSCaptureServicesBase::SetRepNoShow(KRVPathElement* path, bool shown) {
  KRVModelForRep3D_var model(path ? path->GetLeaf() : nullptr);
  if (!model) return E_FAIL;
  // The model's flag has the opposite sense: shown = true becomes no-show = false.
  return model->SetRepNoShow(!shown);
}
