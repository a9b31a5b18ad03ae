#pragma once

#include "KRVFrmEditor.h"
#include "KRVIMBXCapture.h"
#include "KRVITPSView.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPathElement.h"
#include "KRVTPSBrowserUIBase.h"

class KRVDfuFacetFilterData;

// The display services: whether annotation sets, views, captures and annotations are displayed,
// and changing it; what kind of object a selection is; which annotation sets hang under a
// product; which PLM object a selection path stands for; which view holds an annotation.
//
// An annotation set is *display enabled* through its display switch; any other object is
// *shown* through its show attribute (0 shown, 1 hidden, 2 counts as shown). Lists are walked
// from the last element to the first unless said otherwise. A failed check is reported by the
// library's diagnostic and answers E_UNEXPECTED (false for a bool, nothing for a void).
class KRV_DFC_API KRVDfuFacetServices {
 public:
  // IsDisplayEnabled's answer for a view or capture whose contents disagree with its own state.
  static constexpr HRESULT S_DISPLAY_MIXED = 0x00040202;

  // Releases every non-null pointer of the list, last first; the list itself is left as is.
  static void ApplyRelease(KRVListPtrKRVBaseUnknown& list);

  // Enables or disables each element, last first; a failing element is reported and the walk
  // goes on. Always S_OK.
  static HRESULT EnableDisableDisplay(KRVListValKRVBaseUnknown_var& list, bool enable,
                                      KRVDfuFacetFilterData* filter);
  // Enables or disables one object: an annotation set through its display switch, a capture or
  // a view with all its contents, an annotation through its show attribute. Enabling through a
  // filter (may be null) hides the annotations that fail it.
  static HRESULT EnableDisableDisplay(const KRVBaseUnknown_var& object, bool enable,
                                      KRVDfuFacetFilterData* filter);
  // Shows or hides the captures and views of the list themselves, without their contents; any
  // other element is reported. Always S_OK.
  static HRESULT EnableDisableViewFrames(KRVListValKRVBaseUnknown_var& list, bool enable);

  // The objects a display command acts on for one selected path: the leaf when it is a view, a
  // capture or an annotation component, else the annotation sets directly under the path's PLM
  // object. Leaves `objects` alone when the path stands for no PLM object.
  static HRESULT GetObjectsToEnableOrDisableDisplay(KRVPathElement* path, bool setOption,
                                                    KRVBaseUnknown_var& plmObject,
                                                    KRVListValKRVBaseUnknown_var& objects);

  // The PLM object (representation occurrence, product occurrence or PLM component) a path
  // stands for: S_OK when found, S_FALSE when not. The editor form works on a copy of the
  // editor's UI-active path.
  static HRESULT GetPLMObject(KRVFrmEditor* editor, KRVBaseUnknown_var& plmObject);
  static HRESULT GetPLMObject(KRVPathElement* path, KRVBaseUnknown_var& plmObject);
  // The top PLM object of the editor's UI-active path: S_OK when found, S_FALSE when not.
  static HRESULT GetRootPLMObject(KRVFrmEditor* editor, KRVBaseUnknown_var& plmObject);

  // The first view of the annotation's set that holds the annotation; S_OK with `view` null
  // when none does.
  static HRESULT GetViewOfAnnotation(const KRVBaseUnknown_var& annotation,
                                     KRVBaseUnknown_var& view);

  // The part of the UI-active path a display or highlight command works in: cut at the part,
  // else the representation occurrence, else the product occurrence, else the single object of
  // a DMU validation. S_OK also when `*path` stays null; the caller releases the path.
  static HRESULT GetWorkingUIActivePath(KRVFrmEditor* editor, KRVPathElement** path);

  // An annotation component that is neither a container, an attribute, a restricted area, a
  // non-displayed object, a dimension visualization nor a geometry.
  static bool IsAnnotation(const KRVBaseUnknown_var& object);
  static bool IsDefaultAnnotation(const KRVBaseUnknown_var& object);

  // S_OK when displayed, S_FALSE when not, S_DISPLAY_MIXED for a view or capture whose contents
  // disagree with its own state, E_UNEXPECTED on failure.
  static HRESULT IsDisplayEnabled(const KRVBaseUnknown_var& object);

  // Whether the refinement behaviour is active: decided on first use from the environment and
  // the host mode, and kept for the life of the process.
  static bool IsRefinementDevActive();

  // The view holds at least one element.
  static bool IsThereAnyAnnotUnderView(KRVITPSView_var& view);

  // Replace `sets` by the annotation sets of `root`: all below it, or those it holds directly.
  // A null root gives an empty list and S_OK.
  static HRESULT ListAllSets(KRVBaseUnknown* root, KRVListValKRVBaseUnknown_var& sets,
                             bool setOption);
  static HRESULT ListDirectSets(KRVBaseUnknown* root, KRVListValKRVBaseUnknown_var& sets,
                                bool setOption);

  // Appends the annotations and constructed geometries of the display-enabled sets below
  // `root`, then removes duplicates from the whole list (the first occurrence stays).
  static HRESULT ListAnnotationsOfVisibleSets(KRVBaseUnknown* root,
                                              KRVListValKRVBaseUnknown_var& annotations);
  // Appends the captures and then the views of each display-enabled set below `root`.
  static HRESULT ListCapturesAndViewsOfVisibleSets(KRVBaseUnknown* root,
                                                   KRVListValKRVBaseUnknown_var& objects);

 private:
  static HRESULT EnableDisableVisPropShow(const KRVBaseUnknown_var& object, bool enable);
  static HRESULT IsVisPropShow(const KRVBaseUnknown_var& object, bool& shown);
  static void GetCaptureElements(const KRVIMBXCapture_var& capture,
                                 KRVListValKRVBaseUnknown_var& list);
  static void GetViewElements(const KRVITPSView_var& view, KRVListValKRVBaseUnknown_var& list);
  // Appends the elements of a capture or a view; false when the object is neither.
  static bool GetElementsOfCaptureOrView(const KRVBaseUnknown_var& object,
                                         KRVListValKRVBaseUnknown_var& elements);
  static bool ToBeConsideredInAnnotationFacet(const KRVBaseUnknown_var& object);
};
