#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "KRVDbrClipping.h"
#include "KRVDbrFilter.h"
#include "KRVStandInObject.h"

// The review module's clipping and filter as the shell shows them: what an `ask` answers and
// what the report shows a window has applied.
namespace KRVHostReviewDescription {

// A path as the names of its objects from the top, joined by "/".
inline nlohmann::json PathOf(const KRVPathElement* path) {
  if (!path) return nullptr;
  std::string text;
  for (const KRVBaseUnknown_var& element : path->Elements()) {
    const KRVStandInObject* object = KRVStandInObject::From(element.get());
    text += (text.empty() ? "" : "/") + (object ? object->Name() : std::string(element->IsA()));
  }
  return text;
}

// {class, root, origin, normal, contour, sectionType, capping {setting, context} or
// cappingRep}.
inline nlohmann::json Describe(const KRVDbrClipping& clipping) {
  using json = nlohmann::json;
  const KRVMathPlane& plane = clipping.GetPlane();
  const KRVMathPoint& o = plane.GetOrigin();
  const KRVMathVector n = plane.GetNormal();
  json contour = json::array();
  for (const KRVMathPoint2D& point : clipping.GetContour())
    contour.push_back(json::array({point._X, point._Y}));
  json described = {{"class", clipping.IsA()},
                    {"root", PathOf(clipping.GetRootPath())},
                    {"origin", json::array({o.GetX(), o.GetY(), o.GetZ()})},
                    {"normal", json::array({n._X, n._Y, n._Z})},
                    {"contour", std::move(contour)},
                    {"sectionType", clipping.GetSectionType()}};
  if (const KRVDriCappingParameters* parameters = clipping.GetCappingParameters())
    described["capping"] = {{"setting", parameters->GetSetting()},
                            {"context", PathOf(parameters->GetContext())}};
  else
    described["cappingRep"] =
        clipping.GetCappingRep() ? json(clipping.GetCappingRep()->IsA()) : json(nullptr);
  return described;
}

// {class, type, root, components: [{information, paths: [[paths]]}]}.
inline nlohmann::json Describe(const KRVDbrFilter& filter) {
  using json = nlohmann::json;
  json components = json::array();
  for (const KRVVar<KRVDbrFilterComponent>& component : filter.GetComponents()) {
    json information = json::object();
    for (const auto& [type, value] : component->GetInformation())
      information[std::to_string(type)] = value;
    json lists = json::array();
    for (const std::vector<KRVPathElement_var>& list : component->GetPathLists()) {
      json paths = json::array();
      for (const KRVPathElement_var& path : list) paths.push_back(PathOf(path.get()));
      lists.push_back(std::move(paths));
    }
    components.push_back({{"information", std::move(information)}, {"paths", std::move(lists)}});
  }
  return {{"class", filter.IsA()},
          {"type", filter.GetType()},
          {"root", PathOf(filter.GetRootPath())},
          {"components", std::move(components)}};
}

// Either, for an object that is one; null otherwise.
inline nlohmann::json Describe(KRVBaseUnknown* object) {
  if (const auto* clipping = dynamic_cast<const KRVDbrClipping*>(object))
    return Describe(*clipping);
  if (const auto* filter = dynamic_cast<const KRVDbrFilter*>(object)) return Describe(*filter);
  return nullptr;
}

}  // namespace KRVHostReviewDescription
