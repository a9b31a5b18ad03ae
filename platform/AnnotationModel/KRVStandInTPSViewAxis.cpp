/*
 * Answers view-axis queries from two file-level variables, so all instances share one
 * transformation and one root object. The static setters and Reset write those variables and the
 * two getters read them. BuildViewAxis uses neither: it journals its request and fills the
 * caller's bag.
 */
#include "KRVStandInTPSViewAxis.h"

#include <string>

#include "KRVITPSView.h"
#include "KRVJournal.h"
#include "KRVStandInAnswers.h"

namespace {
KRVMathTransformation g_Transformation;
KRVBaseUnknown_var g_RootSpecObject;
}  // namespace

const KRVMetaObject& KRVStandInTPSViewAxis::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInTPSViewAxis", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInTPSViewAxis::Create() {
  return new KRVStandInTPSViewAxis;
}

void KRVStandInTPSViewAxis::SetTransformation(const KRVMathTransformation& transformation) {
  g_Transformation = transformation;
}

void KRVStandInTPSViewAxis::SetRootSpecObject(KRVBaseUnknown* root) {
  g_RootSpecObject = KRVBaseUnknown_var(root);
}

void KRVStandInTPSViewAxis::Reset() {
  SetTransformation(KRVMathTransformation());
  SetRootSpecObject(nullptr);
}

HRESULT KRVStandInTPSViewAxis::GetTransformation(KRVMathTransformation& transformation) {
  transformation = g_Transformation;
  return S_OK;
}

HRESULT KRVStandInTPSViewAxis::BuildViewAxis(KRVITPSView* view, KRV3DBagRep* bag, int option1,
                                             int option2, int option3, int option4,
                                             KRVPathElement* path) {
  std::string names;
  if (path)
    for (const KRVBaseUnknown_var& element : path->Elements())
      names += (names.empty() ? "" : "/") + KRVStandInAnswers::NameOf(element.get());
  // Recorded before the arguments are checked, so a rejected call still leaves an entry. Options
  // 1, 2, 3, 4 with a path of A then B give "1,2,3,4;A/B"; a null path leaves nothing after the
  // semicolon.
  KRVJournal::Record("BuildViewAxis", KRVStandInAnswers::NameOf(view),
                     std::to_string(option1) + "," + std::to_string(option2) + "," +
                         std::to_string(option3) + "," + std::to_string(option4) + ";" + names);
  if (!view || !bag || !path) return E_INVALIDARG;
  bag->SetContent("ViewAxis", view);
  return S_OK;
}

HRESULT KRVStandInTPSViewAxis::GetRootSpecObject(KRVBaseUnknown** root) {
  if (!root) return E_INVALIDARG;
  *root = g_RootSpecObject.get();
  // With no root set, the output stays null; otherwise the reference added below is the caller's
  // to release.
  if (!*root) return S_FALSE;
  (*root)->AddRef();
  return S_OK;
}
