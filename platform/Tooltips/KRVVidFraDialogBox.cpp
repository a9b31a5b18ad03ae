/*
 * Creates floating boxes, holds them in one shared list and takes them out again when they are
 * destroyed. KRVVidCreateDialog builds a box, places it if the layout carries a constraint, then
 * adds it to the list, whose reference keeps it alive. A destruction request, the viewer's own
 * notice and Reset all end in Destroy, which does its work once per box. Steps along the way are
 * written to the journal under the box's title.
 */
#include "KRVVidFraDialogBox.h"

#include <algorithm>
#include <cstdio>

#include "KRVFrmDelayedDestruction.h"
#include "KRVJournal.h"
#include "KRVVidFraLayoutData.h"

namespace {
std::vector<KRVVidFraDialogBox_var>& Live() {
  static std::vector<KRVVidFraDialogBox_var> boxes;
  return boxes;
}
bool g_CreationFails = false;
}  // namespace

const KRVMetaObject& KRVVidFraDialogBox::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVVidFraDialogBox", KRVBaseUnknown::MetaObject(), "KRVTooltips");
  return meta;
}

KRVVidFraDialogBox::KRVVidFraDialogBox(KRVVidCtl* widget, KRVVidFraBoxProperties* properties,
                                       KRVVizViewer* viewer)
    : _pWidget(widget), _pProperties(properties), _pViewer(viewer) {
  _pWidget->SetVizViewer(viewer);
  // The default applies only when both sides are missing: 0 by 0 becomes 200 by 80, while 0 by 30
  // is kept.
  if (_pWidget->GetDimension()._Width <= 0.0 && _pWidget->GetDimension()._Height <= 0.0)
    _pWidget->SetDimension(DefaultSize);
  _ViewerDestroyedCB = viewer->GetPublisher().AddCallback(KRVVizViewer::VIEWER_DESTROYED, this,
                                                          &KRVVidFraDialogBox::OnViewerDestroyed);
}

KRVVidFraDialogBox::~KRVVidFraDialogBox() {
  // After Destroy the viewer is already null, so the callback is not removed a second time.
  if (_pViewer && _ViewerDestroyedCB) _pViewer->GetPublisher().RemoveCallback(_ViewerDestroyedCB);
}

HRESULT KRVVidFraDialogBox::SetFloatConstraint(KRVVidLaySideAttachConstraints* constraints) {
  if (!constraints) return E_INVALIDARG;
  _pFloat = KRVVidLaySideAttachConstraints_var(constraints);
  // The offsets are copied to the widget here. Changing the constraints object later alters what
  // GetPosition answers, but the widget moves only on another call.
  const KRVVidPoint position = GetPosition();
  _pWidget->SetPosition(position);
  char text[48];
  std::snprintf(text, sizeof text, "%g,%g", position._X, position._Y);
  KRVJournal::Record("SetFloatConstraint", _pProperties->GetTitle(), text);
  return S_OK;
}

KRVVidPoint KRVVidFraDialogBox::GetPosition() const {
  if (!_pFloat) return {};
  using Axis = KRVVidLaySideAttachConstraints::Axis;
  return {static_cast<double>(_pFloat->GetAttachment(Axis::Horizontal)._Offset),
          static_cast<double>(_pFloat->GetAttachment(Axis::Vertical)._Offset)};
}

HRESULT KRVVidFraDialogBox::SetVisibleFlag(bool visible) {
  if (_Destroyed) return E_FAIL;
  _Visible = visible;
  KRVJournal::Record("SetVisibleFlag", _pProperties->GetTitle(), visible ? "true" : "false");
  return S_OK;
}

HRESULT KRVVidFraDialogBox::RequestDestruction() {
  // A second request stops here, so a box is not queued twice.
  if (_Destroyed) return S_FALSE;
  _Visible = false;
  // Taken before Destroy, which drops the list's reference and could otherwise free a box that is
  // still queued.
  AddRef();  // the queue's reference
  KRVFrmDelayedDestruction::Enqueue(this);
  Destroy();
  return S_OK;
}

void KRVVidFraDialogBox::Destroy() {
  if (_Destroyed) return;
  // Set before anything is released, so a nested call returns at once.
  _Destroyed = true;
  _Visible = false;
  KRVJournal::Record("DestroyDialog", _pProperties->GetTitle());
  // Needs the viewer, so it comes before the pointer is cleared.
  if (_pViewer && _ViewerDestroyedCB) _pViewer->GetPublisher().RemoveCallback(_ViewerDestroyedCB);
  _ViewerDestroyedCB = 0;
  _pViewer = nullptr;
  // The host lets go of it: it dies when its last holder releases it.
  auto& boxes = Live();
  auto it = std::find_if(boxes.begin(), boxes.end(),
                         [this](const KRVVidFraDialogBox_var& b) { return b.get() == this; });
  if (it != boxes.end()) {
    KRVVidFraDialogBox_var keep = *it;  // not destroyed inside its own erase
    boxes.erase(it);
  }
}

void KRVVidFraDialogBox::OnViewerDestroyed(KRVBaseUnknown* client, const char*, KRVNotification*,
                                           void*, int) {
  if (auto* box = dynamic_cast<KRVVidFraDialogBox*>(client)) box->Destroy();
}

std::vector<KRVVidFraDialogBox_var> KRVVidFraDialogBox::Boxes() {
  return Live();
}

void KRVVidFraDialogBox::SetCreationFails(bool fails) {
  g_CreationFails = fails;
}

bool KRVVidFraDialogBox::CreationFails() {
  return g_CreationFails;
}

void KRVVidFraDialogBox::Reset() {
  // Boxes returns a copy, since Destroy erases from the live list and would upset a loop running
  // over it.
  for (const KRVVidFraDialogBox_var& box : Boxes()) box->Destroy();
  g_CreationFails = false;
}

KRVVidFraDialogBox* KRVVidCreateDialog(KRVVidCtl* widget, KRVVidFraBoxProperties* properties,
                                       KRVBaseUnknown* layoutData, KRVVizViewer* viewer, int) {
  if (!widget || !properties || !viewer || g_CreationFails) return nullptr;
  auto* box = new KRVVidFraDialogBox(widget, properties, viewer);
  char text[160];
  std::snprintf(text, sizeof text, "%s style 0x%X type %d life %d", viewer->GetName().c_str(),
                properties->GetStyle(), properties->GetDialogType(),
                properties->GetDialogLifeCycle());
  KRVJournal::Record("CreateDialog", properties->GetTitle(), text);
  if (KRVVar<KRVVidFraLayoutData> layout(layoutData); layout && layout->GetFloatConstraint())
    box->SetFloatConstraint(layout->GetFloatConstraint());
  // Joins the list last, once the box is journaled and placed. The list takes its own reference
  // and the caller gets the one from construction.
  Live().emplace_back(box);
  return box;
}
