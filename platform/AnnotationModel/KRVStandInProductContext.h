#pragma once

#include <memory>
#include <vector>

#include "KRVRawColl.h"
#include "KRVStandInObject.h"

// What a light capture records of its product context (KRVITPSLightObject, KRVIMBXCapture,
// KRVIMBXCaptureCompExtLinks): whether it has one, its context mode (2: only the linked
// objects are hidden), whether representations take part, whether it has a favorite context and
// external links, and the geometry it hides and shows (lists of cell identifiers; a null entry
// stands for a broken one). The objects it names are relations (KRVStandInRoles.h).
struct KRVStandInProductContext {
  static constexpr const char* StateKey = "KRVStandInProductContext";
  bool _ProductContext = false;
  int _Mode = 0;
  bool _RepresentationContext = false;
  bool _FavoriteContext = false;
  bool _ExternalLinks = false;
  std::vector<std::shared_ptr<KRVRawCollint>> _HiddenGeometry;
  std::vector<std::shared_ptr<KRVRawCollint>> _ShownGeometry;

  // What the object records; none recorded reads as no product context.
  static const KRVStandInProductContext& Of(const KRVStandInObject& object) {
    static const KRVStandInProductContext none;
    const KRVStandInProductContext* context = object.FindState<KRVStandInProductContext>();
    return context ? *context : none;
  }
};
