#pragma once

#include "KRVIPLMNavOccurrence.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPathElement.h"
#include "KRVRawColl.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVUnicodeString.h"

class KRVRepPath;

// Which annotations belong to a picked object: those related to a picked geometry through the
// TTRS services, those grouped with a picked annotation, the tooltip item providers and the
// tooltip text of a pick; and the display step of showing related annotations.
//
// Lists are 1-based and appended to. A null argument or a missing host object is reported by
// the library's diagnostic and answers E_UNEXPECTED; a failing element of a walk is reported
// and skipped.
class KRV_DFC_API KRVDfuRelatedObjectsToolbox {
 public:
  // Appends the annotations linked to the picked object (the path's leaf). S_OK with nothing
  // appended when the path stands for no PLM object with an annotation set.
  static HRESULT GetRelatedAnnotations(KRVPathElement* path,
                                       KRVListValKRVBaseUnknown_var& annotations);
  // Appends the annotations grouped with a picked annotation; nothing for any other leaf.
  static HRESULT GetAttachedAnnotations(KRVPathElement* path,
                                        KRVListValKRVBaseUnknown_var& annotations);
  // Appends the tooltip item providers of the pick: an element of the path that is one, else,
  // for a pick in a viewer, the providers the TTRS services link to the picked representation.
  static HRESULT GetTooltipMessage(KRVPathElement* path, KRVListValKRVBaseUnknown_var& providers);
  // Appends the tooltip text of the pick to `text`: the non-empty titles (each with its link
  // text) and comments of the providers' items, one per line.
  static HRESULT GetTooltipMessage(KRVPathElement* path, KRVUnicodeString& text);
  // Shows the related annotations and their sets, then hides every other annotation of the
  // visible sets below `root`.
  static HRESULT DisplayAnnotSetAndAnnotForRelatedAnnot(
      KRVBaseUnknown_var& root, KRVListValKRVBaseUnknown_var& relatedAnnotations);
  // S_OK when at least one annotation of the list, or its set, is not displayed; else S_FALSE.
  static HRESULT IsThereAtLeastAnAnnotSetOrAnnotToDisplay(
      KRVListValKRVBaseUnknown_var& annotations);

 private:
  // S_OK when the path's PLM object has a light annotation set first, S_FALSE when its first
  // set is an ordinary one, E_INVALIDARG when it has no PLM object or no set.
  static HRESULT IsMBXLightContext(KRVPathElement* path);
  static KRVIPLMNavOccurrence_var GetNavOccurrence(KRVPathElement* path);
  // A new list of the identifiers of the path's representations; `*ids` must be null on entry
  // and stays null on failure (a representation missing).
  static HRESULT GenerateIdList(KRVRepPath& repPath, KRVRawCollint** ids);
};
