/*
 * Runs a scene from text to exit status: read the scene, swap in a separate script if one is
 * given, build the session, check the steps, then play them. A stage that fails prints its error
 * to `err` and ends the run with KRVHostExitBadInput.
 */
#include "KRVHostRunner.h"

#include <algorithm>
#include <ostream>

#include "KRVHostPlayer.h"
#include "KRVHostSceneReader.h"
#include "KRVHostSession.h"

namespace {

int Report(std::ostream& err, const KRVHostError& error) {
  err << "krvhost: " << error.Format() << "\n";
  return KRVHostExitBadInput;
}

}  // namespace

int KRVHostPlay(KRVHostScene& scene, const KRVHostRunOptions& options, std::ostream& out,
                std::ostream& err) {
  KRVHostError error;
  KRVHostSession session;
  if (!session.Build(scene, options._LibraryPath, error, options._ModulesPath))
    return Report(err, error);
  // Build needs the nodes, so the model goes only after it; the steps point into the script part
  // of the document and stay usable.
  scene.ReleaseModel();
  KRVHostPlayer player(scene._Script, session, options, out, err);
  if (!player.Check(error)) return Report(err, error);
  int status = player.Play(error);
  if (status == KRVHostExitBadInput) return Report(err, error);
  return status;
}

int KRVHostRunText(std::string_view sceneText, const std::string& sceneFile,
                   const std::string* scriptText, const std::string& scriptFile,
                   const KRVHostRunOptions& options, std::ostream& out, std::ostream& err) {
  KRVHostError error;
  KRVHostScene scene;
  if (!KRVHostSceneReader::ReadScene(sceneText, sceneFile, scene, error)) return Report(err, error);
  if (scriptText) {
    KRVHostScript script;
    if (!KRVHostSceneReader::ReadScript(*scriptText, scriptFile, script, error))
      return Report(err, error);
    scene._Script = std::move(script);
  }
  return KRVHostPlay(scene, options, out, err);
}
