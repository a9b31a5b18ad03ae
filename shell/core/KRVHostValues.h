#pragma once

#include <string>
#include <vector>

#include "KRV3DViewpoint.h"
#include "KRVHostJson.h"
#include "KRVHostScene.h"

// Readers of the values that several places of a scene or a script hold.

// {"origin", "sight", "up", "zoom", "angle"}; directions not zero, zoom above 0.
bool KRVHostReadCamera(KRVHostReader& reader, const nlohmann::json& value, KRVHostCamera& camera);
// [x, y], pixels from 0 to 100000.
bool KRVHostReadPoint(KRVHostReader& reader, const nlohmann::json& value, int& x, int& y);
// An int, a double, a bool or a string.
bool KRVHostReadSetting(KRVHostReader& reader, const nlohmann::json& value,
                        KRVHostSettingValue& out);
// One path as a string, or an array of them; none empty.
bool KRVHostReadPaths(KRVHostReader& reader, const nlohmann::json& value,
                      std::vector<std::string>& out);
// A name: not empty, no "/" (it joins the names of a path).
bool KRVHostReadName(KRVHostReader& reader, const nlohmann::json& value, std::string& name);

KRV3DViewpoint KRVHostViewpointOf(const KRVHostCamera& camera);
