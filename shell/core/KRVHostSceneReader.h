#pragma once

#include <string>
#include <string_view>

#include "KRVHostError.h"
#include "KRVHostScene.h"

// Reads scene and script files strictly: a malformed document, an unknown key or step, a
// value of the wrong type or a missing key is one error naming the file, the JSON pointer
// (with line and column) and what was expected. Nothing is half read: on failure the output
// must not be used.
class KRVHostSceneReader {
 public:
  // A scene document; `file` names it in messages.
  static bool ReadScene(std::string_view text, const std::string& file, KRVHostScene& scene,
                        KRVHostError& error);
  // A script document: an object with the one key "script", an array of steps.
  static bool ReadScript(std::string_view text, const std::string& file, KRVHostScript& script,
                         KRVHostError& error);
  // Reads a whole file; false with an error naming it when it cannot be read.
  static bool ReadFile(const std::string& path, std::string& text, KRVHostError& error);
};
