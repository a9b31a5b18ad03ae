/*
 * Builds a bar view with its model and controller, places it at an anchor taken from a path or
 * from the light, and flips the show state of the registered annotations when the controller sends
 * its teach notification. The constructor registers the light before it runs Refresh, because the
 * anchor may have to be read from the light's representation. Refresh leaves the bar hidden, and
 * SetVisibility changes that afterwards. The callback held in _TeachCB ties the controller to
 * OnTeach for the manager's life.
 */
#include "KRVTPSBubbleBarManager.h"

#include "KRVBarView.h"
#include "KRVComponentBase.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVFrmLayout.h"
#include "KRVGraphicElementIntersection.h"
#include "KRVIRepresentation.h"
#include "KRVITPSLight.h"
#include "KRVITPSLightVIDAvailability.h"
#include "KRVITPSViewAxis.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVIVisProperties.h"
#include "KRVTPSBarViewController.h"
#include "KRVTPSBarViewModel.h"
#include "KRVTPSTeachBubbleBarNotif.h"
#include "KRVViewer.h"

namespace {
const char* const kBarName = "TPSBubbleBar";
// Where the bar is drawn from its anchor, in pixels.
const KRVMathPoint2Df kBarOffset(50.0f, 50.0f);

// The visualization viewer of the current window's viewer, or null.
KRVVizViewer* CurrentContainer() {
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  KRVFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  KRVViewer* viewer = window ? window->GetFrameViewer() : nullptr;
  return viewer ? viewer->GetVizViewer() : nullptr;
}

// The show attribute of an object; 0 when it has no visual properties.
int ShowAttributeOf(KRVBaseUnknown* object) {
  // Stays 0 when the properties are absent or the read fails, so OnTeach treats such an object
  // like one whose attribute is 0.
  int show = 0;
  KRVIVisProperties_var properties(object);
  KRVVisPropertiesValues values;
  if (properties &&
      SUCCEEDED(properties->GetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0)))
    values.GetShow(show);
  return show;
}
}  // namespace

const KRVMetaObject& KRVTPSBubbleBarManager::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSBubbleBarManager", KRVEventSubscriber::MetaObject());
  return meta;
}

KRVTPSBubbleBarManager::KRVTPSBubbleBarManager(KRVITPSLightVIDAvailability* availability,
                                               KRVPathElement* path) {
  if (availability) {
    KRVQuery(availability, &_piLight);
    AddLightAnnotation(_piLight);
  }
  Refresh(path);
}

KRVTPSBubbleBarManager::~KRVTPSBubbleBarManager() {
  // The callback has to go while the controller still exists, so this comes before the releases. A
  // _TeachCB of 0 means that nothing is subscribed.
  if (_TeachCB != 0 && _pController) RemoveCallback(_pController, _TeachCB);
  _TeachCB = 0;
  if (_pBarView) std::exchange(_pBarView, nullptr)->Release();
  if (_pModel) std::exchange(_pModel, nullptr)->Release();
  if (_pController) std::exchange(_pController, nullptr)->Release();
  if (_piLight) std::exchange(_piLight, nullptr)->Release();
  // The container belongs to the window's viewer, so the pointer is cleared and not released.
  _pContainer = nullptr;
  _LightAnnotations.RemoveAll();
}

void KRVTPSBubbleBarManager::AddLightAnnotation(KRVITPSLight* light) {
  if (!light) return;
  KRVBaseUnknown_var base(static_cast<KRVBaseUnknown*>(light));
  if (base) _LightAnnotations.Append(base);
}

void KRVTPSBubbleBarManager::SetVisibility(int visibility) {
  if (_pBarView) _pBarView->SetVisibility(visibility);
}

void KRVTPSBubbleBarManager::Refresh(KRVPathElement* path) {
  if (_pModel) std::exchange(_pModel, nullptr)->Release();
  if (!_pBarView) {
    _pContainer = CurrentContainer();
    _pBarView = KRVDfcCreate<KRVBarView>(kBarName);
    // With no bar view there is nothing to hide or connect. _pBarView stays null, so the next
    // Refresh tries the creation again.
    if (!_pBarView) return;
    _pBarView->SetParentContainer(_pContainer);

    _pModel = KRVDfcCreate<KRVTPSBarViewModel>();
    KRVIBarViewModel_var model(static_cast<KRVBaseUnknown*>(_pModel));
    _pBarView->SetModel(model);
    _pController = KRVDfcCreate<KRVTPSBarViewController>();
    KRVIBarViewController_var controller(static_cast<KRVBaseUnknown*>(_pController));
    _pBarView->SetController(controller);

    _AnchorPoint = ComputeAnchor(path);
    if (model) {
      model->SetBarAnchorPoint(KRVMathPointf(_AnchorPoint));
      model->SetBarOffset(kBarOffset);
    }
    // The test on _TeachCB keeps OnTeach from being subscribed twice, which would flip each
    // annotation and flip it straight back.
    if (_TeachCB == 0 && _pController)
      _TeachCB = AddCallback(_pController, KRVTPSTeachBubbleBarNotif::MetaObject().ClassName(),
                             KRVSubscriberMethodOf(&KRVTPSBubbleBarManager::OnTeach));
  }
  _pBarView->SetVisibility(0);
}

KRVMathPoint KRVTPSBubbleBarManager::ComputeAnchor(KRVPathElement* path) const {
  // An intersection found on the path takes priority. The light's representation is used only when
  // there is none, and the default point when neither gives a position.
  KRVVar<KRVGraphicElementIntersection> intersection(
      path ? path->SearchObject(KRVGraphicElementIntersection::Iid().Name()) : nullptr);
  if (intersection) {
    KRVITPSViewAxis* axis = nullptr;
    KRVMathTransformation transformation, inverse;
    HRESULT hr = KRVTPSInstantiateComponentBase(KRVTPSViewAxisComponent, &axis);
    if (SUCCEEDED(hr) && axis) {
      hr = axis->GetTransformation(transformation);
      axis->Release();
    }
    // The inverse takes the point from the space the axis transformation leads to back into the
    // axis's own space. If the transformation moves by (10, 0, 0), an intersection at (12, 0, 0)
    // gives the anchor (2, 0, 0).
    if (SUCCEEDED(hr) && SUCCEEDED(transformation.GetInverse(inverse)))
      return inverse * intersection->GetIntersectionPoint();
    return KRVMathPoint();
  }
  KRVIRepresentation_var represented(static_cast<KRVBaseUnknown*>(_piLight));
  KRV3DRep_var rep;
  if (represented && SUCCEEDED(represented->GetRep(rep.GetAddress())) && rep) {
    const KRVMathPointf& centre = rep->GetBoundingElement()->_Centre;
    return KRVMathPoint(centre.GetX(), centre.GetY(), centre.GetZ());
  }
  return KRVMathPoint();
}

void KRVTPSBubbleBarManager::OnTeach(KRVCallbackManager*, KRVNotification*, void*) {
  for (const KRVBaseUnknown_var& light : _LightAnnotations) {
    const int show = ShowAttributeOf(light.get());
    KRVITPSVisuUpdate_var visu(light.get());
    // A true argument asks for no-show. An attribute of 0 therefore hides the light, and any other
    // value shows it again.
    if (visu) visu->ShowNoShow(show == 0);
  }
}
