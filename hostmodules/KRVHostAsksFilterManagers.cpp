/*
 * Lets asks by name create, question and remove two managers that are reached through static
 * functions. Work on an existing manager goes through OfUpdateManager or OfViewsManager, which
 * look the instance up, answer whether it is there and run the row's operation only if it is. No
 * pointer to a manager is kept between asks, because an ask in between may remove it.
 * GetDataForCancel has to precede UpdateVisuAfterCancel, with the same update manager alive
 * throughout, since the manager holds what is to be restored.
 */
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVICamera.h"
#include "KRVITPSUIServices.h"
#include "KRVTPSUpdateManager.h"
#include "KRVTPSViewsManager.h"

// What the host's modules ask the two managers of the filtering: the annotation services and
// the browser command create and remove them, the filter dialog saves and restores the
// visibility, the views manager is told that the product changed.
namespace {

using Type = KRVHostAskRow::Argument::Type;
using json = nlohmann::json;

// An operation of the update manager's instance; E_UNEXPECTED when there is none.
template <class Operation>
HRESULT OfUpdateManager(KRVHostAskCall& call, Operation operation) {
  // Only looks the instance up, so a question never brings a manager into being; that is left to
  // the CreateUpdateManager row.
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager();
  // Answered before the operation runs, so that a missing manager is reported along with
  // E_UNEXPECTED and can be told from an operation that failed by itself.
  call.Answer("manager", manager != nullptr);
  return manager ? operation(*manager) : E_UNEXPECTED;
}

template <class Operation>
HRESULT OfViewsManager(KRVHostAskCall& call, Operation operation) {
  // The same steps as OfUpdateManager, with the presence of this manager tested on its own.
  KRVTPSViewsManager* manager = KRVTPSViewsManager::GetViewsManager();
  call.Answer("manager", manager != nullptr);
  return manager ? operation(*manager) : E_UNEXPECTED;
}

// The cameras' names, in order; "" for a camera without one.
json CameraNames(const KRVListValKRVBaseUnknown_var& cameras) {
  // Made an array from the start, so that an empty list is answered as [] and not as null.
  json names = json::array();
  for (const KRVBaseUnknown_var& camera : cameras) {
    // Building the holder queries the camera interface. An entry that does not offer it still gets
    // a name below, the empty one, so that positions match: a camera "A" followed by such an entry
    // gives ["A", ""].
    KRVICamera_var named(camera.get());
    KRVUnicodeString name;
    if (named) named->GetName(name);
    names.push_back(name.Std());
  }
  return names;
}

// The argument list is fixed as empty because no operation of the update manager takes any.
// ViewsManagerRow has a parameter for it, as GetTPSAssociated needs the name of a camera.
KRVHostAskRow UpdateManagerRow(const char* operation, const char* doc,
                               HRESULT (*call)(KRVHostAskCall&)) {
  return KRVHostAskRow::OfClass("KRVTPSUpdateManager", operation, {}, doc, call);
}

KRVHostAskRow ViewsManagerRow(const char* operation, std::vector<KRVHostAskRow::Argument> arguments,
                              const char* doc, HRESULT (*call)(KRVHostAskCall&)) {
  return KRVHostAskRow::OfClass("KRVTPSViewsManager", operation, std::move(arguments), doc, call);
}

const std::vector<KRVHostAskRow> kRows = {
    UpdateManagerRow("CreateUpdateManager",
                     "the update manager, created when there is none; answers created (whether "
                     "this call made it) and sets (the annotation sets it keeps)",
                     [](KRVHostAskCall& call) {
                       // Has to be read before the creation, since a manager comes back whether it
                       // is new or not. On a first ask existed is false and created is answered as
                       // true; on a second, existed is true and created false.
                       const bool existed = KRVTPSUpdateManager::GetUpdateManager() != nullptr;
                       KRVTPSUpdateManager* manager = KRVTPSUpdateManager::CreateUpdateManager();
                       // Answers false both for a manager that was already there and for a
                       // creation that failed; the E_FAIL that follows sets the second case apart.
                       call.Answer("created", !existed && manager);
                       if (!manager) return E_FAIL;
                       KRVListValKRVBaseUnknown_var sets;
                       manager->GetTolSetList(&sets);
                       call.Answer("sets", sets);
                       return S_OK;
                     }),
    UpdateManagerRow("RemoveUpdateManager",
                     "removes the update manager; answers manager (whether there was one)",
                     [](KRVHostAskCall& call) {
                       // Read before the removal, after which the instance could no longer be
                       // found. The ask ends with S_OK even if there was nothing to remove.
                       call.Answer("manager", KRVTPSUpdateManager::GetUpdateManager() != nullptr);
                       KRVTPSUpdateManager::RemoveUpdateManager();
                       return S_OK;
                     }),
    UpdateManagerRow("ForceUpdate",
                     "the update manager lists the sets, annotations and views again; answers "
                     "manager (E_UNEXPECTED without one)",
                     [](KRVHostAskCall& call) {
                       return OfUpdateManager(
                           call, [](KRVTPSUpdateManager& m) { return m.ForceUpdate(); });
                     }),
    UpdateManagerRow("GetTPSList",
                     "the annotations the update manager shows and hides; answers manager and "
                     "objects",
                     [](KRVHostAskCall& call) {
                       // Capturing call by reference holds because OfUpdateManager runs the lambda
                       // before it returns; the lambda must not be stored for later.
                       return OfUpdateManager(call, [&call](KRVTPSUpdateManager& m) {
                         KRVListValKRVBaseUnknown_var list;
                         const HRESULT hr = m.GetTPSList(&list);
                         call.Answer("objects", list);
                         return hr;
                       });
                     }),
    UpdateManagerRow("GetTolSetList",
                     "the annotation sets the update manager keeps; answers manager and sets",
                     [](KRVHostAskCall& call) {
                       return OfUpdateManager(call, [&call](KRVTPSUpdateManager& m) {
                         KRVListValKRVBaseUnknown_var list;
                         const HRESULT hr = m.GetTolSetList(&list);
                         call.Answer("sets", list);
                         return hr;
                       });
                     }),
    UpdateManagerRow("GetUIServ",
                     "whether the update manager hands out the annotation UI services; answers "
                     "manager and services (bool)",
                     [](KRVHostAskCall& call) {
                       return OfUpdateManager(call, [&call](KRVTPSUpdateManager& m) {
                         KRVITPSUIServices* services = nullptr;
                         const HRESULT hr = m.GetUIServ(&services);
                         call.Answer("services", services != nullptr);
                         // The pointer was handed out as a plain one, so its reference is given
                         // back by hand; otherwise each ask would leave the services with one more
                         // holder. The test covers a manager that hands out none.
                         if (services) services->Release();
                         return hr;
                       });
                     }),
    UpdateManagerRow("GetDataForCancel",
                     "the update manager saves the show attribute of every annotation for a "
                     "cancel (the filter dialog's Apply); answers manager",
                     [](KRVHostAskCall& call) {
                       return OfUpdateManager(
                           call, [](KRVTPSUpdateManager& m) { return m.GetDataForCancel(); });
                     }),
    UpdateManagerRow("UpdateVisuAfterCancel",
                     "the update manager restores what GetDataForCancel saved, by position (the "
                     "filter dialog's Cancel); answers manager",
                     [](KRVHostAskCall& call) {
                       // Restoring by position supposes that the annotations stand in the order in
                       // which they were saved: the third saved attribute goes to the third
                       // annotation, whichever that is by now.
                       return OfUpdateManager(
                           call, [](KRVTPSUpdateManager& m) { return m.UpdateVisuAfterCancel(); });
                     }),

    ViewsManagerRow("CreateViewsManager", {},
                    "the views manager, created when there is none; answers manager and cameras "
                    "(the names of the cameras it keeps)",
                    [](KRVHostAskCall& call) {
                      // Whether this worked is judged by the lookup that follows: if there is
                      // still no manager, the ask answers manager as false and returns
                      // E_UNEXPECTED.
                      KRVTPSViewsManager::CreateViewsManager();
                      return OfViewsManager(call, [&call](KRVTPSViewsManager& m) {
                        call.Answer("cameras", CameraNames(m.GetViewsList()));
                        return S_OK;
                      });
                    }),
    ViewsManagerRow("DeleteViewsManager", {},
                    "deletes the views manager; answers manager (whether there was one)",
                    [](KRVHostAskCall& call) {
                      // Read first for the same reason as in RemoveUpdateManager: after the
                      // deletion the answer would be lost.
                      call.Answer("manager", KRVTPSViewsManager::GetViewsManager() != nullptr);
                      KRVTPSViewsManager::DeleteViewsManager();
                      return S_OK;
                    }),
    ViewsManagerRow("ModifProduct", {},
                    "the product changed: the views manager, if any, lists the cameras again; "
                    "answers manager and cameras",
                    [](KRVHostAskCall& call) {
                      // Comes before the lookup so that the names answered are those listed after
                      // the change. It is called even when there is no manager, and the ask then
                      // ends with E_UNEXPECTED.
                      KRVTPSViewsManager::ModifProduct();
                      return OfViewsManager(call, [&call](KRVTPSViewsManager& m) {
                        call.Answer("cameras", CameraNames(m.GetViewsList()));
                        return S_OK;
                      });
                    }),
    ViewsManagerRow(
        "GetTPSAssociated", {{"camera", Type::Text, "the name of one of the manager's cameras"}},
        "the annotations associated with that camera; answers manager, objects and others (the "
        "camera's second list); an unknown name asks with no camera",
        [](KRVHostAskCall& call) {
          return OfViewsManager(call, [&call](KRVTPSViewsManager& m) {
            // Stays null unless a name matches, and is passed on in that state, so a misspelt name
            // is not reported as an error here.
            KRVICamera_var camera;
            const std::string wanted = call.Text("camera");
            for (const KRVBaseUnknown_var& candidate : m.GetViewsList()) {
              KRVICamera_var named(candidate.get());
              KRVUnicodeString name;
              // The first match wins, so of two cameras with the same name only the earlier can be
              // reached. Entries without the camera interface, or whose GetName fails, are passed
              // over even when the wanted name is empty, although CameraNames gives every entry a
              // place.
              if (named && SUCCEEDED(named->GetName(name)) && name.Std() == wanted) {
                camera = named;
                break;
              }
            }
            KRVListValKRVBaseUnknown_var others;
            // Returns the first list and fills others in the same call, so others can be answered
            // only after this line.
            call.Answer("objects", m.GetTPSAssociated(camera, &others));
            call.Answer("others", others);
            return S_OK;
          });
        }),
};

// Receives the finished table: the helpers that build its rows have all run by the time this
// definition is reached.
const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
