#pragma once

#include "KRVIPLMComponent.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVRawColl.h"
#include "KRVString.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVTypes.h"
#include "KRVUnicodeString.h"

class KRVBaseUnknown;
class KRVIMBXNameServices;
class KRVIMBXSet;
class KRVITPSList;
class KRVITPSUIServices;

// The criterion of a filter. The values are fixed: the filter dialog maps its lines to them in
// this order and the evaluation switches on them.
enum KRVTPSFilterChoice : int {
  ChoiceAll = 0,      // every annotation
  ChoiceNone = 1,     // none
  ChoiceType = 2,     // type name equals _Detail ("By sub-type" in the dialog)
  ChoiceSType = 3,    // supertype name equals _Detail ("By type" in the dialog)
  ChoiceValue = 4,    // value compared with _Value by the operator in _Detail
  ChoiceDefTole = 5,  // default tolerances
  ChoiceFeat = 6,     // annotations related to _Features
  ChoiceView = 7,     // annotations of the view whose alias text is _Detail
  ChoiceCapture = 8,  // annotations of the capture whose alias text is _Detail
};

// The keys of the filter dialog's choice lines, one per choice, in the order of the choices.
extern KRV_DFC_API const KRVString KeyTypeAll;
extern KRV_DFC_API const KRVString KeyTypeNone;
extern KRV_DFC_API const KRVString KeyTypeType;
extern KRV_DFC_API const KRVString KeyTypeSType;
extern KRV_DFC_API const KRVString KeyTypeValue;
extern KRV_DFC_API const KRVString KeyTypeDefTole;
extern KRV_DFC_API const KRVString KeyTypeFeat;
extern KRV_DFC_API const KRVString KeyTypeView;
extern KRV_DFC_API const KRVString KeyTypeCapture;

// How a filter combines with the filters before it in a chain.
enum KRVTPSFilterMode : int {
  FilterModeNone = 0,    // replaces the chain when added from the dialog
  FilterModeRefine = 1,  // applies to the result of the filters before it
  FilterModeUnion = 2,   // applies to all annotations; its result is added to theirs
};

// The record of one annotation filter: its criterion and parameters, how it combines with the
// filters before it, whether it also brings in the annotations grouped with those it keeps,
// and an optional related colour.
//
// The class also keeps the process-wide bookkeeping of filters: the registry of every live
// filter (in order of construction; it does not own them), the current chain (it owns its
// filters: whoever empties it deletes them) and the serial counter that names filters
// "filtre.<n>", never reusing a number. A third list, the committed chain, is held by the name
// services component (MBX 59).
class KRV_DFC_API KRVTPSFilter {
 public:
  // The filter as the dialog builds it. `color` is null or points to red, green and blue.
  KRVTPSFilter(const KRVTPSFilterChoice& choice, const KRVUnicodeString& detail,
               const double& value, KRVListValKRVBaseUnknown_var features, const int& group,
               unsigned int* color, const int& mode);
  // A registered copy of `source` under a new name. From a null source, an unnamed and
  // unregistered filter that keeps nothing.
  explicit KRVTPSFilter(KRVTPSFilter* source);
  // A registered copy under a new name, with references of its own on the components.
  KRVTPSFilter(const KRVTPSFilter& other);
  // Copies the criterion, parameters, mode, group and colour; the name, the registration and
  // the component references stay this filter's.
  KRVTPSFilter& operator=(const KRVTPSFilter& other);
  ~KRVTPSFilter();

  // 1 when both filters select the same thing, else 0. View and capture filters are never
  // equal; value filters compare their working values exactly.
  int operator==(const KRVTPSFilter& other) const;

  // Deletes every registered filter, the registry and the current chain list, and empties the
  // committed chain held by the name services, which must not keep the deleted filters.
  static void DeleteAllFilters();
  // Makes sure the registry exists.
  static void DumpFilters();
  void Dump() const {}

  // The annotations of `annotations` that pass the filter, in the order its choice gives
  // (mostly from the last entry to the first). `views` must be given; it is neither read nor
  // written, and without it nothing passes. A view or capture filter also brings its view or
  // capture into the current window.
  KRVListValKRVBaseUnknown_var FilterTPSList(KRVListValKRVBaseUnknown_var annotations,
                                             KRVListValKRVBaseUnknown_var* views);

  // One-line description of the filter for the user.
  KRVUnicodeString GetAssociatedMessage();
  // E_FAIL when `group` is null; else writes _Group.
  HRESULT GetFilterGroup(int* group);
  HRESULT GetFilterMode(int& mode);
  // E_FAIL when a pointer is null or the filter has no colour (a component 0xFFFFFFFF).
  HRESULT GetRelatedColor(unsigned int* red, unsigned int* green, unsigned int* blue);

  // The registry of live filters (KRVTPSFilter*), or null; created on first need.
  static KRVRawCollPV* LISTE_DE_FILTRES;
  // The current chain (KRVTPSFilter*, owned), or null.
  static KRVRawCollPV* LISTE_DE_FILTRES_COURANT;
  // Filters ever registered; the last serial number given.
  static int NB_DE_FILTRES_TOTAL;

  KRVTPSFilterChoice _Choice;
  // Choice 2: type name; 3: supertype name; 4: the operator (">", "<", "=", ">=", "<=");
  // 7, 8: the alias text of the view or capture.
  KRVUnicodeString _Detail;
  // Choice 4: the working comparison value; each evaluation replaces it by _LengthValue or
  // _AngleValue as the annotation at hand requires.
  double _Value;
  // Choice 6: the selected objects.
  KRVListValKRVBaseUnknown_var _Features;
  KRVUnicodeString _Name;
  int _Group;
  int _Mode;
  unsigned int _Red, _Green, _Blue;
  // The given value converted as a length by the services component.
  double _LengthValue;
  // The given value unchanged, for angular dimensions.
  double _AngleValue;
  KRVIMBXNameServices* _piNameServices;
  KRVBaseUnknown* _piSetServices;
  KRVITPSUIServices* _piUIServ;

 private:
  // The dialog lists views and captures by the text this filter finds them by.
  friend class KRVTPSWndFilter;

  static constexpr unsigned int NoColor = 0xFFFFFFFF;

  // The annotations related to the filter's features.
  KRVListValKRVBaseUnknown_var GetTolerancesToFeature(KRVListValKRVBaseUnknown_var annotations);
  // Appends to `result` the entries of `annotations` (last to first) that the TTRS services link
  // to `geometry`; E_FAIL for a missing argument or current editor, or when they cannot tell.
  // The annotations linked to a geometric feature, appended to `collected`.
  void CollectLinkedToGeometry(KRVBaseUnknown* feature, KRVListValKRVBaseUnknown_var& annotations,
                               KRVListValKRVBaseUnknown_var& collected);
  HRESULT GetTPSLinkedToGeom(KRVBaseUnknown_var& geometry,
                             KRVListValKRVBaseUnknown_var* annotations,
                             KRVListValKRVBaseUnknown_var* result);
  // Every view, or every capture, of the session's sets, in order; E_FAIL and an empty list
  // when a set is not listed or its views or captures cannot be read.
  HRESULT GetViewsList(KRVListValKRVBaseUnknown_var& list);
  HRESULT GetCaptureList(KRVListValKRVBaseUnknown_var& list);
  // Appends to `result` the entries of `annotations` (last to first) that are in `list`.
  HRESULT IntersectTPSList(KRVITPSList* list, KRVListValKRVBaseUnknown_var& annotations,
                           KRVListValKRVBaseUnknown_var& result);
  // The alias text of a view or capture: its alias, then the alias of the representation that
  // holds its set in parentheses, blanks removed at both ends.
  static HRESULT GetGlobalAliasFromFeat(KRVBaseUnknown* object, KRVIMBXSet* set,
                                        KRVUnicodeString& referenceAlias, KRVUnicodeString& alias);
  // The reference alias of a product-structure object: the alias of the reference of an
  // occurrence, of a representation instance (itself when it gives none) or of an instance, else
  // its own; empty when that object has no alias. Always S_OK.
  static HRESULT GetReferenceRepAliasFromPLMComponent(KRVIPLMComponent_var component,
                                                      KRVUnicodeString& alias);
  // The alias text of a view (`view` true) or a capture, built from its annotation set; empty
  // when it has none. The filter dialog names its detail lines with it.
  static KRVUnicodeString AliasTextOf(KRVBaseUnknown* object, bool view);
  // The view or capture whose alias text is _Detail among `candidates`, or null.
  KRVBaseUnknown_var FindByAlias(const KRVListValKRVBaseUnknown_var& candidates, bool views);

  // Obtains the three components; a missing one stays null.
  void AcquireComponents();
  // Takes the next serial number, names the filter after it and registers it.
  void Register();
};
