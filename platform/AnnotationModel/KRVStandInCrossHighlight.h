#pragma once

#include "KRVIMBXAssociativeHighlight.h"
#include "KRVIMBXCrossHighlightMngt.h"

// The stand-in cross-highlight managers, one class under both component names: for a selected
// path they answer the leaf's CrossHighlight relation, a model object by its path from the root
// and anything else as it is. Journal: "GetObjectsToHighlight" (component name, leaf). Both
// also answer the associative highlight: the objects associated with a path are the leaf's
// Associations relation, model objects by their path from the root (journal
// "GetAssociatedObjects", component name, leaf).
class KRV_PLATFORM_API KRVStandInCrossHighlight
    : public KRVImplements<KRVIMBXCrossHighlightMngt, KRVIMBXAssociativeHighlight> {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* AnnotationManagerName = "KRVTPSMBXCrossHighlight";
  static constexpr const char* BiDiManagerName = "KRVTerMBXBiDiHighlight";
  static KRVBaseUnknown* CreateAnnotationManager();
  static KRVBaseUnknown* CreateBiDiManager();

  // KRVIMBXCrossHighlightMngt
  HRESULT GetObjectsToHighlight(KRVPathElement* selected, KRVPathElement* uiActive,
                                KRVListValKRVBaseUnknown_var& objects) override;

  // KRVIMBXAssociativeHighlight
  HRESULT GetAssociatedObjects(KRVPathElement* path, KRVSO** objects) override;

 private:
  explicit KRVStandInCrossHighlight(const char* name) : _Name(name) {}
  const char* _Name;
};
