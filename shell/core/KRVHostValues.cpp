/*
 * Turns JSON values into the typed values of the host, checking shape and limits on the way. The
 * readers return false at the first problem, and where a check of their own refuses a value, they
 * hand the reader the offending JSON node and the reason. An output may already be partly written
 * by then, so callers should use it only after true. A camera read here is then carried over to a
 * viewpoint by KRVHostViewpointOf, which checks nothing again.
 */
#include "KRVHostValues.h"

#include <limits>

using json = nlohmann::json;
using Object = KRVHostReader::Object;

bool KRVHostReadCamera(KRVHostReader& reader, const json& value, KRVHostCamera& camera) {
  Object o(reader, value);
  if (!o.Valid() || !o.Note() || !o.Get("origin", camera._Origin)) return false;
  for (auto [key, out] : {std::pair{"sight", &camera._Sight}, std::pair{"up", &camera._Up}}) {
    if (!o.Get(key, *out)) return false;
    // Only all three components at zero are refused: [0, 0, 1] passes.
    if ((*out)[0] == 0 && (*out)[1] == 0 && (*out)[2] == 0)
      return reader.Fail(*KRVHostMember(value, key), "a direction cannot be [0, 0, 0]");
  }
  if (!o.Get("zoom", camera._Zoom)) return false;
  // The negated comparison also refuses NaN, which "<= 0" would let through.
  if (!(camera._Zoom > 0))
    return reader.Fail(*KRVHostMember(value, "zoom"), "expected a zoom greater than 0");
  return o.Get("angle", camera._Angle) && o.Finish();
}

bool KRVHostReadPoint(KRVHostReader& reader, const json& value, int& x, int& y) {
  if (!reader.Array(value)) return false;
  if (value.size() != 2)
    return reader.Fail(
        value, "expected two integers [x, y], found " + std::to_string(value.size()) + " values");
  // Both numbers go through locals, so [5, -1] fails on the second and leaves x and y as they
  // were.
  int vx = 0, vy = 0;
  if (!reader.Read(value[0], vx, 0, 100000) || !reader.Read(value[1], vy, 0, 100000)) return false;
  x = vx;
  y = vy;
  return true;
}

bool KRVHostReadSetting(KRVHostReader& reader, const json& value, KRVHostSettingValue& out) {
  // Keeps the address of the JSON node, not a copy: the document must outlive any use of _pAt.
  out._pAt = &value;
  if (value.is_boolean()) {
    out._Value = value.get<bool>();
  } else if (value.is_number_integer()) {
    // A whole number such as 3000000000 lands here too and is held to the int limits; it does not
    // fall through to double, while 3.0 does go there.
    int v = 0;
    if (!reader.Read(value, v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
      return false;
    out._Value = v;
  } else if (value.is_number_float()) {
    double v = 0;
    if (!reader.Read(value, v)) return false;
    out._Value = v;
  } else if (value.is_string()) {
    out._Value = value.get<std::string>();
  } else {
    return reader.Fail(value, std::string("expected an integer, a number, true or false, or a "
                                          "string, found ") +
                                  KRVHostTypeName(value));
  }
  return true;
}

bool KRVHostReadPaths(KRVHostReader& reader, const json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    out = {value.get<std::string>()};
    if (out.front().empty()) return reader.Fail(value, "expected a path, found \"\"");
    return true;
  }
  if (!reader.Read(value, out)) return false;
  // out[i] comes from value[i], so the refusal points at the empty element itself and not at the
  // array.
  for (size_t i = 0; i < out.size(); ++i)
    if (out[i].empty()) return reader.Fail(value[i], "expected a path, found \"\"");
  return true;
}

bool KRVHostReadName(KRVHostReader& reader, const json& value, std::string& name) {
  if (!reader.Read(value, name)) return false;
  if (name.empty()) return reader.Fail(value, "expected a name, found \"\"");
  if (name.find('/') != std::string::npos)
    return reader.Fail(
        value, "a name cannot hold \"/\" (it joins the names of a path): " + KRVHostQuote(name));
  return true;
}

KRV3DViewpoint KRVHostViewpointOf(const KRVHostCamera& camera) {
  KRV3DViewpoint viewpoint;
  viewpoint.SetOrigin(camera._Origin);
  viewpoint.SetSightDirection(camera._Sight);
  viewpoint.SetUpDirection(camera._Up);
  viewpoint.SetZoom(camera._Zoom);
  viewpoint.SetViewAngle(camera._Angle);
  return viewpoint;
}
