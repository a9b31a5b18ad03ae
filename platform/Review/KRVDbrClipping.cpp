/*
 * Stores what defines a clipping and journals each setter as it is called. The setters are
 * independent and may come in any order; a repeated call replaces the earlier value.
 */
#include "KRVDbrClipping.h"

#include <cstdio>
#include <string>

#include "KRVJournal.h"

const KRVMetaObject& KRVDbrClipping::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDbrClipping", KRVBaseUnknown::MetaObject(), "KRVReview");
  return meta;
}

KRVDbrClipping::~KRVDbrClipping() = default;

void KRVDbrClipping::SetCuttingDefinition(const KRVMathPlane& plane,
                                          const std::vector<KRVMathPoint2D>& contour,
                                          int sectionType) {
  _Plane = plane;
  _Contour = contour;
  _SectionType = sectionType;
  const KRVMathPoint& o = plane.GetOrigin();
  const KRVMathVector n = plane.GetNormal();
  // Large enough for the longest text: 33 fixed characters, six %g values of up to 13, 20 digits
  // for the count and 11 for the type make 142 plus the terminator.
  char text[160];
  std::snprintf(text, sizeof text, "origin=%g,%g,%g normal=%g,%g,%g points=%zu type=%d", o.GetX(),
                o.GetY(), o.GetZ(), n._X, n._Y, n._Z, contour.size(), sectionType);
  KRVJournal::Record("SetCutting", "Clipping", text);
}

void KRVDbrClipping::SetCappingParameters(const KRVDriCappingParameters& parameters) {
  _Parameters = parameters;
  // Lets GetCappingParameters tell parameters that were set from the default-constructed member,
  // for which it answers null.
  _HasParameters = true;
  // Parameters without a context are journaled with size 0.
  KRVJournal::Record(
      "SetCappingParameters", "Clipping",
      std::to_string(parameters.GetSetting()) + "," +
          std::to_string(parameters.GetContext() ? parameters.GetContext()->GetSize() : 0));
}

void KRVDbrClipping::SetCappingRep(KRVBaseUnknown* rep) {
  // Null drops the representation held so far and is journaled as "-".
  _pCappingRep = KRVBaseUnknown_var(rep);
  KRVJournal::Record("SetCappingRep", "Clipping", rep ? rep->IsA() : "-");
}
